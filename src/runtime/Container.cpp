/*
 * Keeps an ordered list of children, where a later index is higher in the display order, and the
 * bookkeeping that hangs on it. addChildAt() and removeChild() are the paths by which an element
 * enters or leaves: they keep the parent pointer and the hit counts of this container and its
 * ancestors in step, then tell the stage. The raise methods change only the order, so they leave
 * parent and counts alone. A shared pointer is held across each move, because the list may be the
 * element's last owner.
 */
#include "Container.h"

#include <algorithm>

#include "Stage.h"

namespace rt {

namespace {
// A container weighs as much as it holds, so an empty one adds 0; anything else, a button
// included, weighs 1.
std::size_t hitWeight(const Element& e) {
    if (const auto* c = dynamic_cast<const Container*>(&e)) return c->hitContent();
    return 1;
}
}  // namespace

void Container::addHitContent(std::size_t n, bool more) {
    if (n == 0) return;
    // Up through the containers; a clip inside a button's look stops at the button, which counts once.
    for (Container* c = this; c; c = c->parentContainer()) c->hitContent_ = more ? c->hitContent_ + n : c->hitContent_ - n;
}

void Container::noteChildChange(const Element& child, std::uint64_t stamp) {
    // A run of changes by the same child takes one record, with the newest stamp.
    if (!changes_.empty() && changes_.back().child == &child) {
        changes_.back().stamp = stamp;
        return;
    }
    if (changes_.size() == kKeptChanges) {
        // The dropped record's stamp is kept, marking how far back the list has lost changes.
        changesKeptFrom_ = changes_.front().stamp;
        changes_.erase(changes_.begin());
    }
    changes_.push_back({stamp, &child});
}

ElementPtr Container::child(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name() == name) return c;
    return nullptr;
}

int Container::indexOf(const Element& e) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == &e) return static_cast<int>(i);
    return -1;
}

// An element counts as containing itself.
bool Container::contains(const Element& e) const {
    for (const Element* p = &e; p; p = p->parent()) {
        if (p == this) return true;
    }
    return false;
}

void Container::addChildAt(const ElementPtr& e, std::size_t index) {
    if (!e || e.get() == this) return;
    // An element cannot hold one of its own ancestors.
    if (auto* asContainer = dynamic_cast<Container*>(e.get()); asContainer && asContainer->contains(*this)) return;
    ElementPtr keep = e;
    if (Container* old = e->parentContainer()) {
        const int at = old->indexOf(*e);
        if (old == this && at >= 0) {
            // A move within this container only changes the display order: a placed element stays
            // the timeline's, and leaves with its span.
            children_.erase(children_.begin() + at);
            // Taking the element out moves the later ones down by one. With three children,
            // addChild() on the first passes index 4, which becomes 3 and is then cut to 2, the
            // end.
            if (static_cast<std::size_t>(at) < index) --index;
            index = std::min(index, children_.size());
            children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), keep);
            touch();
            if (Stage* s = stage()) s->treeChanged();
            return;
        }
        // Leaving the old parent resets the placement to -1, so a moved element stops being the
        // timeline's. An element without a parent skips this and keeps the placement
        // Clip::syncPlacements() gave it.
        old->removeChild(*e);
    }
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), keep);
    keep->parent_ = this;
    addHitContent(hitWeight(*keep), true);
    touch();
    if (Stage* s = stage()) {
        s->treeChanged();
        s->listSubtreeForTicks(*keep);
    }
}

void Container::addChild(const ElementPtr& e) { addChildAt(e, children_.size() + 1); }

void Container::addChildBelow(const ElementPtr& e, const Element& other) {
    const int at = indexOf(other);
    if (at < 0) {
        addChild(e);
        return;
    }
    addChildAt(e, static_cast<std::size_t>(at));
}

void Container::raiseToTop(const Element& e) {
    const int at = indexOf(e);
    if (at < 0) return;
    ElementPtr keep = children_[static_cast<std::size_t>(at)];
    children_.erase(children_.begin() + at);
    children_.push_back(keep);
    touch();
    if (Stage* s = stage()) s->treeChanged();
}

void Container::raiseAbove(const Element& e, const Element& other) {
    const int at = indexOf(e);
    if (at < 0 || indexOf(other) < 0 || &e == &other) return;
    ElementPtr keep = children_[static_cast<std::size_t>(at)];
    children_.erase(children_.begin() + at);
    // Looked up again because the erase may have shifted it: raising A above C in A, B, C leaves
    // B, C, so C is at 1 and A goes in at 2.
    const int otherAt = indexOf(other);
    children_.insert(children_.begin() + otherAt + 1, keep);
    touch();
    if (Stage* s = stage()) s->treeChanged();
}

ElementPtr Container::removeChild(const Element& e) {
    const int at = indexOf(e);
    if (at < 0) return nullptr;
    ElementPtr out = children_[static_cast<std::size_t>(at)];
    children_.erase(children_.begin() + at);
    addHitContent(hitWeight(*out), false);
    touch();
    out->parent_ = nullptr;
    out->placement_ = -1;  // once removed, it is no longer the timeline's
    if (Stage* s = stage()) {
        s->treeChanged();
        s->retire(out);
    }
    return out;
}

Box Container::localBounds() const {
    Box box;
    // Hidden children and masks count towards the bounds, though hitsDrawn() skips them.
    for (const auto& c : children_) box.add(c->localMatrix().apply(c->localBounds()));
    return box;
}

bool Container::hitsDrawn(Point local) const {
    for (const auto& c : children_) {
        if (!c->visible() || c->isMask()) continue;
        // The point is taken into the child's own coordinates through the inverse of its matrix.
        if (c->hitsDrawn(c->localMatrix().inverted().apply(local))) return true;
    }
    return false;
}

Container::~Container() {
    for (const auto& c : children_) c->parent_ = nullptr;
}

void Container::dispose() {
    Element::dispose();
    // The copy keeps the loop valid, and the children alive, if disposing one changes the list.
    const auto snapshot = children_;
    for (const auto& c : snapshot) c->dispose();
}

std::size_t subtreeSize(const Element& e) {
    std::size_t n = 1;
    if (const auto* c = dynamic_cast<const Container*>(&e))
        for (const auto& child : c->children()) n += subtreeSize(*child);
    return n;
}

}  // namespace rt
