/*
 * Holds a button's four looks and switches between three of them. The shown look gives the bounds,
 * while the hit look alone answers hit tests. The looks are not container children, so the button
 * sets and clears their parent itself.
 */
#include "Button.h"

#include "Clip.h"

namespace rt {

std::shared_ptr<Button> Button::create(ElementPtr up, ElementPtr over, ElementPtr down, ElementPtr hit) {
    std::shared_ptr<Button> b(new Button());
    b->up_ = std::move(up);
    // up_ must be set first, since a missing look shares the up element.
    b->over_ = over ? std::move(over) : b->up_;
    b->down_ = down ? std::move(down) : b->up_;
    b->hit_ = hit ? std::move(hit) : b->up_;
    for (const auto& look : {b->up_, b->over_, b->down_, b->hit_}) b->adopt(look);
    return b;
}

Button::~Button() {
    for (const auto& look : {up_, over_, down_, hit_})
        if (look) look->parent_ = nullptr;
}

void Button::adopt(const ElementPtr& look) {
    if (look) look->parent_ = this;
}

void Button::start() {
    for (const auto& look : {up_, over_, down_, hit_}) {
        // A shared look comes up several times here; Clip::start() returns at once after the
        // first.
        if (look && look->kind() == ElementKind::Clip) static_cast<Clip&>(*look).start();
    }
}

void Button::setLook(Look l) {
    if (look_ == l) return;
    look_ = l;
    touch();
}

const Element* Button::shownLook() const {
    switch (look_) {
        case Look::Over: return over_.get();
        case Look::Down: return down_.get();
        case Look::Up: break;
    }
    return up_.get();
}

Box Button::localBounds() const {
    const Element* look = shownLook();
    return look ? look->localMatrix().apply(look->localBounds()) : Box{};
}

bool Button::hitsDrawn(Point local) const {
    return hit_ && hit_->hitsDrawn(hit_->localMatrix().inverted().apply(local));
}

void Button::dispose() {
    Element::dispose();
    for (const auto& look : {up_, over_, down_, hit_})
        if (look) look->dispose();
}

}  // namespace rt
