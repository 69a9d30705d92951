/*
 * Carries the state of one node of the display tree: its place, change stamps, mask and handlers.
 * Setters that alter the picture end in touch(), which stamps the element and its ancestors and
 * tells the stage at the root. No matrix, stage or screen is cached here; each is found by walking
 * up the parent links when asked, so moving an element needs no update below it. Handlers are
 * stored together with a scope and run with the scopes of the stage, if there is one.
 */
#include "Element.h"

#include <cmath>

#include "Clip.h"
#include "Container.h"
#include "Stage.h"

namespace rt {

namespace {
bool finite(double v) { return std::isfinite(v); }
bool holdsChildren(ElementKind k) { return k == ElementKind::Clip || k == ElementKind::Layer || k == ElementKind::Slot; }
// The display tree lives on one thread.
std::uint64_t lastStamp = 1;
}  // namespace

// A new element takes a fresh stamp: it must never look like one that a reader saw before.
Element::Element(ElementKind kind)
    : kind_(kind), revision_(++lastStamp), treeRevision_(revision_), contentRevision_(revision_) {}

// Change::Place leaves this element's own contentRevision_ alone, but every ancestor gets a new
// one, since a moved child alters what they draw. With the counter at 40, moving a button puts 41
// in its revision_ and treeRevision_, and in the treeRevision_ and contentRevision_ of each
// ancestor, whose revision_ stays.
void Element::touch(Change change) {
    const std::uint64_t stamp = ++lastStamp;
    revision_ = treeRevision_ = stamp;
    if (change == Change::Content) contentRevision_ = stamp;
    // Every ancestor learns that something inside it changed, and each container which child.
    Element* e = this;
    for (Element* p = parent_; p; e = p, p = p->parent_) {
        p->treeRevision_ = p->contentRevision_ = stamp;
        if (holdsChildren(p->kind_)) static_cast<Container*>(p)->noteChildChange(*e, stamp);
    }
    // The loop leaves e at the root, the one element that can hold a stage.
    if (e->stage_) e->stage_->markChanged();
}

void Element::setPosition(Point p) {
    if (!finite(p.x) || !finite(p.y)) return;
    // Set before the equality test, so code that sets the position the element already has still
    // counts as moving it.
    movedByCode_ = true;
    if (p.x == x_ && p.y == y_) return;
    x_ = p.x;
    y_ = p.y;
    touch(Change::Place);
}

void Element::setScale(double sx, double sy) {
    if (!finite(sx) || !finite(sy)) return;
    movedByCode_ = true;
    scaleX_ = sx;
    scaleY_ = sy;
    touch(Change::Place);
}

void Element::setRotation(double degrees) {
    if (!finite(degrees)) return;
    movedByCode_ = true;
    rotation_ = degrees;
    touch(Change::Place);
}

void Element::setAlpha(double a) {
    if (!finite(a)) return;
    alpha_ = std::clamp(a, 0.0, 1.0);
    touch(Change::Place);
}

void Element::setVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    touch(Change::Place);
}

void Element::setAuthoredTransform(const Key& key) {
    x_ = key.x;
    y_ = key.y;
    scaleX_ = key.scaleX;
    scaleY_ = key.scaleY;
    rotation_ = key.rotation;
    alpha_ = key.alpha;
    touch(Change::Place);
}

void Element::setPointerHits(bool on) {
    if (pointerHits_ == on) return;
    pointerHits_ = on;
    if (Stage* s = stage(); s && !on) s->pointerLeft(*this);
}

void Element::setGlow(const Glow& g) {
    glow_ = g;
    touch();
}

void Element::clearFilters() {
    if (!glow_) return;
    glow_.reset();
    touch();
}

void Element::setMask(const std::shared_ptr<Element>& m) {
    // An expired mask has no count left to lower. Setting the same mask again lowers and then
    // raises its count, which ends unchanged.
    if (auto old = mask_.lock()) {
        --old->maskUsers_;
        old->touch();
    }
    mask_ = m;
    if (m) {
        ++m->maskUsers_;
        m->touch();
    }
    touch();
}

Container* Element::parentContainer() const { return dynamic_cast<Container*>(parent_); }

Stage* Element::stage() const {
    const Element* e = this;
    while (e->parent_) e = e->parent_;
    return e->stage_;
}

Clip* Element::screen() {
    for (Element* e = this; e; e = e->parent_) {
        if (e->kind_ == ElementKind::Clip) {
            auto* c = static_cast<Clip*>(e);
            if (c->isScreen()) return c;
        }
    }
    return nullptr;
}

Matrix Element::localMatrix() const { return Matrix::compose(x_, y_, scaleX_, scaleY_, rotation_); }

Matrix Element::matrixToStage() const {
    Matrix m = localMatrix();
    for (const Element* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
    return m;
}

Box Element::bounds(const Element* space) const {
    const Matrix toStage = matrixToStage();
    // Goes up to the root, then down into space, so both must share a root. With space at (100, 0)
    // and this element at (130, 0), both unscaled and directly under an untransformed root, the
    // own origin lands on (30, 0).
    const Matrix m = space ? space->matrixToStage().inverted() * toStage : toStage;
    return m.apply(localBounds());
}

HandlerList<const PointerEvent&>& Element::handlers(PointerEventType t) {
    switch (t) {
        case PointerEventType::Press: return press_;
        case PointerEventType::Release: return release_;
        case PointerEventType::Move: return move_;
        case PointerEventType::Click: break;
    }
    return click_;
}

const HandlerList<const PointerEvent&>& Element::handlers(PointerEventType t) const {
    return const_cast<Element*>(this)->handlers(t);
}

ScopePtr Element::attachScope() {
    // Code of one screen may attach to an element of another, and the handler then follows the
    // running code. A detached element has no stage to ask and falls back to its enclosing screen,
    // or to null.
    if (Stage* s = stage()) {
        if (ScopePtr running = s->scopes().current()) return running;
    }
    Clip* own = screen();
    return own ? own->scope() : nullptr;
}

bool Element::on(PointerEventType type, std::string handler, PointerHandler fn) {
    if (disposed_) return false;
    return handlers(type).add(std::move(handler), std::move(fn), attachScope());
}

bool Element::off(PointerEventType type, std::string_view handler) { return handlers(type).remove(handler); }

bool Element::hasHandler(PointerEventType type, std::string_view handler) const { return handlers(type).has(handler); }

void Element::dispatch(const PointerEvent& e) const {
    Stage* s = stage();
    handlers(e.type).run(s ? &s->scopes() : nullptr, e);
}

bool Element::onFrame(std::string handler, std::function<void()> fn) {
    if (disposed_) return false;
    if (!frameHandlers_.add(std::move(handler), std::move(fn), attachScope())) return false;
    if (Stage* s = stage()) s->listForTicks(*this);
    return true;
}

void Element::runFrameHandlers() const {
    Stage* s = stage();
    frameHandlers_.run(s ? &s->scopes() : nullptr);
}

bool Element::offFrame(std::string_view handler) { return frameHandlers_.remove(handler); }

void Element::dispose() {
    // From here on() and onFrame() refuse new handlers, so the lists cleared below stay empty.
    disposed_ = true;
    press_.clear();
    release_.clear();
    move_.clear();
    click_.clear();
    frameHandlers_.clear();
}

}  // namespace rt
