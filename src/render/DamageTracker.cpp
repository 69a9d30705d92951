#include "DamageTracker.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "LineCache.h"
#include "Reach.h"
#include "TreeLooks.h"

namespace render {

namespace {

constexpr std::size_t kMaxBoxes = 24;  // more boxes than this are joined

const rt::Glow* outerGlow(const rt::Element& e) {
    const auto& g = e.glow();
    return g && !g->inner && !g->knockout ? &*g : nullptr;
}

// What an element's own pixels follow from apart from its place: its kind, alpha, glow, mask and
// what it shows. Its children are looked at one by one.
std::uint64_t ownSignature(const rt::Element& e) {
    std::uint64_t h = mix(mix(0, static_cast<std::uint64_t>(e.kind()) + 1), bitsOf(e.alpha()));
    if (const rt::Glow* g = outerGlow(e)) {
        for (double v : {g->alpha, g->blurX, g->blurY, g->strength}) h = mix(h, bitsOf(v));
        h = mix(mix(h, g->color), static_cast<std::uint64_t>(g->quality));
    }
    h = mix(h, idOf(e.mask().get()));
    switch (e.kind()) {
        case rt::ElementKind::Shape: return mix(h, idOf(&static_cast<const rt::Shape&>(e).def()));
        case rt::ElementKind::Picture: return mix(h, idOf(&static_cast<const rt::Picture&>(e).def()));
        case rt::ElementKind::Text: return mix(h, idOf(&static_cast<const rt::StaticText&>(e).def()));
        case rt::ElementKind::Button: return mix(h, idOf(static_cast<const rt::Button&>(e).shownLook()));
        default: return h;
    }
}

std::uint64_t maskSignature(const rt::Element& mask) {
    return mix(mix(idOf(&mask), mask.treeRevision()), mask.matrixToStage());
}

rt::Box unite(const rt::Box& a, const rt::Box& b) {
    rt::Box u = a;
    u.add(b);
    return u;
}

double areaOf(const rt::Box& b) { return b.width() * b.height(); }

// Boxes that overlap become one (a moved element's old and new place mostly do), then the pairs
// that add the least area when joined, until few enough are left to draw.
void mergeBoxes(std::vector<rt::Box>& boxes) {
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                const rt::Box u = unite(boxes[i], boxes[j]);
                if (!boxes[i].intersects(boxes[j]) && areaOf(u) > areaOf(boxes[i]) + areaOf(boxes[j])) continue;
                boxes[i] = u;
                boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
                --j;
            }
        }
    }
    while (boxes.size() > kMaxBoxes) {
        std::size_t bi = 0, bj = 1;
        double least = -1;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                const double added = areaOf(unite(boxes[i], boxes[j])) - areaOf(boxes[i]) - areaOf(boxes[j]);
                if (least < 0 || added < least) {
                    least = added;
                    bi = i;
                    bj = j;
                }
            }
        }
        boxes[bi] = unite(boxes[bi], boxes[bj]);
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(bj));
    }
}

}  // namespace

// What one element drew at the last survey.
struct DamageTracker::Node {
    const rt::Element* element = nullptr;
    std::weak_ptr<const rt::Element> ref;  // tells a live element from a new one at a freed address
    bool drawn = false;
    std::uint64_t seen = 0;  // the element's tree revision then
    rt::Matrix device;
    std::uint64_t sig = 0;
    rt::Box box;    // everything it and its insides drew, glow included (it may be larger)
    rt::Box lines;  // a layer's pen lines
    std::size_t segments = 0;
    std::uint64_t clears = 0;
    std::uint64_t maskSig = 0;
    std::vector<std::unique_ptr<Node>> kids;  // the children in order; a button's shown look
    std::vector<const rt::Element*> order;    // the same as identities, to search
    DamageTracker* maskedIn = nullptr;

    bool same(const rt::Element& e) const { return element == &e && !ref.expired(); }
    ~Node() {
        if (maskedIn) maskedIn->masked_.erase(this);
    }
};

DamageTracker::DamageTracker() = default;
DamageTracker::~DamageTracker() = default;

void DamageTracker::forget() {
    root_.reset();
    known_ = false;
}

void DamageTracker::damage(const rt::Box& box) {
    if (!box.valid || found_.everything) return;
    const rt::Box b = box.grown(2);
    if (!b.intersects(stage_)) return;
    const double x0 = std::floor(std::max(b.minX, stage_.minX)), y0 = std::floor(std::max(b.minY, stage_.minY));
    const double x1 = std::ceil(std::min(b.maxX, stage_.maxX)), y1 = std::ceil(std::min(b.maxY, stage_.maxY));
    if (x1 <= x0 || y1 <= y0) return;
    found_.boxes.push_back({x0, y0, x1, y1, true});
}

void DamageTracker::drop(Node& n) {
    n.kids.clear();
    n.order.clear();
    n.drawn = false;
    n.box = {};
    n.lines = {};
    if (n.maskedIn) {
        masked_.erase(&n);
        n.maskedIn = nullptr;
    }
}

// The element's own content: a leaf's box, a layer's lines.
void DamageTracker::content(Node& n, const rt::Element& e) {
    const rt::Box box = ownReach(e, n.device, *textExtent_);
    if (e.kind() == rt::ElementKind::Layer) {
        const auto& layer = static_cast<const rt::Layer&>(e);
        n.segments = layer.segments().size();
        n.clears = layer.clearCount();
        n.lines = box;
    }
    n.box.add(box);
}

// Records the element and everything inside it afresh, without reporting damage.
void DamageTracker::rebuild(Node& n, const rt::Element& e, const rt::Matrix& device, std::uint64_t sig) {
    n.element = &e;
    n.ref = e.weak_from_this();
    n.drawn = true;
    n.seen = e.treeRevision();
    n.device = device;
    n.sig = sig;
    n.box = {};
    content(n, e);
    const auto adopt = [&](const rt::Element& child) {
        auto kid = std::make_unique<Node>();
        const rt::Matrix local = child.localMatrix();
        if (drawn(child) && !singular(local)) rebuild(*kid, child, device * local, ownSignature(child));
        kid->element = &child;
        kid->ref = child.weak_from_this();
        kid->seen = child.treeRevision();
        n.box.add(kid->box);
        n.order.push_back(&child);
        n.kids.push_back(std::move(kid));
    };
    if (e.kind() == rt::ElementKind::Button) {
        if (const rt::Element* look = static_cast<const rt::Button&>(e).shownLook()) adopt(*look);
    } else if (const rt::Container* c = asContainer(e)) {
        n.kids.reserve(c->childCount());
        n.order.reserve(c->childCount());
        for (const auto& child : c->children()) adopt(*child);
    }
    if (const rt::Glow* g = outerGlow(e)) n.box.add(glowReach(e, *g, device));
    if (const auto mask = e.mask()) {
        n.maskSig = maskSignature(*mask);
        n.maskedIn = this;
        masked_.insert(&n);
    }
}

void DamageTracker::visit(Node& n, const rt::Element& e, const rt::Matrix& parentDevice) {
    const rt::Matrix local = e.localMatrix();
    if (!drawn(e) || singular(local)) {
        if (n.drawn) damage(n.box);
        drop(n);
        n.element = &e;
        n.ref = e.weak_from_this();
        n.seen = e.treeRevision();
        return;
    }
    const rt::Matrix device = parentDevice * local;
    const std::uint64_t sig = ownSignature(e);
    if (!n.drawn || !n.same(e) || !(device == n.device) || sig != n.sig) {
        if (n.drawn) damage(n.box);
        drop(n);
        rebuild(n, e, device, sig);
        damage(n.box);
        return;
    }
    if (e.treeRevision() == n.seen) return;
    update(n, e);
}

// The element itself looks as before; something inside it may not.
void DamageTracker::update(Node& n, const rt::Element& e) {
    const rt::Glow* glow = outerGlow(e);
    if (glow) damage(n.box);  // a glow follows everything inside
    switch (e.kind()) {
        case rt::ElementKind::Layer: {
            const auto& layer = static_cast<const rt::Layer&>(e);
            const auto& segments = layer.segments();
            const cairo_matrix_t m{n.device.a, n.device.b, n.device.c, n.device.d, n.device.tx, n.device.ty};
            if (layer.clearCount() == n.clears && segments.size() >= n.segments) {
                const rt::Box fresh = LineCache::deviceBox(m, segments, n.segments, segments.size());
                n.lines.add(fresh);
                // Lines that continue a path are drawn with it as one, and Cairo's coverage of a
                // pixel row follows every edge of the path in that row: the rows of the new
                // lines may change across the whole path.
                if (fresh.valid) damage({n.lines.minX, fresh.minY, n.lines.maxX, fresh.maxY, true});
            } else {
                damage(n.lines);
                n.lines = LineCache::deviceBox(m, segments, 0, segments.size());
                damage(n.lines);
            }
            n.box.add(n.lines);
            n.segments = segments.size();
            n.clears = layer.clearCount();
            break;
        }
        case rt::ElementKind::Button:
            if (const rt::Element* look = static_cast<const rt::Button&>(e).shownLook(); look && n.kids.size() == 1) {
                visit(*n.kids[0], *look, n.device);
                n.box.add(n.kids[0]->box);
            }
            break;
        default: break;
    }
    if (const rt::Container* c = asContainer(e)) updateChildren(n, *c);
    if (glow) {
        n.box.add(glowReach(e, *glow, n.device));
        damage(n.box);
    }
    n.seen = e.treeRevision();
}

void DamageTracker::visitKid(Node& n, std::size_t i, const rt::Element& child) {
    Node& kid = *n.kids[i];
    if (child.treeRevision() == kid.seen && kid.same(child)) return;
    visit(kid, child, n.device);
    n.box.add(kid.box);
}

void DamageTracker::updateChildren(Node& n, const rt::Container& c) {
    const auto& children = c.children();
    if (c.revision() > n.seen || children.size() != n.kids.size()) {
        rematch(n, c);
        return;
    }
    if (c.changesKeptFrom() > n.seen) {
        for (std::size_t i = 0; i < children.size(); ++i) visitKid(n, i, *children[i]);
        return;
    }
    // Only these children changed since the last look; the list itself is as it was.
    for (const auto& change : c.recentChanges()) {
        if (change.stamp <= n.seen) continue;
        for (std::size_t i = n.order.size(); i-- > 0;) {
            if (n.order[i] != change.child) continue;
            if (children[i].get() == change.child) visitKid(n, i, *children[i]);
            break;
        }
    }
}

// The children list changed: old records go with the children they belong to, whatever their
// place now; a child that lost its place above another redraws where it lies.
void DamageTracker::rematch(Node& n, const rt::Container& c) {
    const auto& children = c.children();
    std::size_t common = 0;
    while (common < children.size() && common < n.order.size() && children[common].get() == n.order[common] &&
           n.kids[common]->same(*children[common]))
        ++common;
    std::vector<std::unique_ptr<Node>> kids;
    std::vector<const rt::Element*> order;
    kids.reserve(children.size());
    order.reserve(children.size());
    for (std::size_t i = 0; i < common; ++i) {
        visitKid(n, i, *children[i]);
        kids.push_back(std::move(n.kids[i]));
        order.push_back(children[i].get());
    }
    std::unordered_map<const rt::Element*, std::size_t> old;
    for (std::size_t i = common; i < n.order.size(); ++i) old.emplace(n.order[i], i);
    std::size_t highest = common;  // the highest old place among the children so far
    bool any = false;
    for (std::size_t j = common; j < children.size(); ++j) {
        const rt::Element& child = *children[j];
        std::unique_ptr<Node> kid;
        bool lower = false;
        if (const auto it = old.find(&child); it != old.end() && n.kids[it->second] && n.kids[it->second]->same(child)) {
            kid = std::move(n.kids[it->second]);
            lower = any && it->second < highest;
            if (!any || it->second > highest) highest = it->second;
            any = true;
        } else {
            kid = std::make_unique<Node>();
        }
        visit(*kid, child, n.device);
        if (lower && kid->drawn) damage(kid->box);
        n.box.add(kid->box);
        kids.push_back(std::move(kid));
        order.push_back(&child);
    }
    for (auto& gone : n.kids) {
        if (gone && gone->drawn) damage(gone->box);
    }
    n.kids = std::move(kids);
    n.order = std::move(order);
}

// A mask is drawn nowhere, so its users learn from here that it moved or changed.
void DamageTracker::checkMasks() {
    for (Node* n : masked_) {
        if (!n->drawn || n->ref.expired()) continue;
        const auto mask = n->element->mask();
        if (!mask) continue;
        const std::uint64_t sig = maskSignature(*mask);
        if (sig == n->maskSig) continue;
        n->maskSig = sig;
        damage(n->box);
    }
}

void DamageTracker::tidy(Damage& damage, const rt::Box& stage) {
    if (damage.everything) {
        damage.boxes.clear();
        return;
    }
    mergeBoxes(damage.boxes);
    double area = 0;
    for (const auto& b : damage.boxes) area += b.width() * b.height();
    if (area > 0.6 * stage.width() * stage.height()) damage.everything = true;
    if (damage.everything) damage.boxes.clear();
}

DamageTracker::Damage DamageTracker::survey(const rt::Element& root, const rt::Box& stage, const TextExtent& textExtent) {
    found_ = Damage{};
    found_.everything = !known_;
    stage_ = stage;
    textExtent_ = &textExtent;
    if (!root_) root_ = std::make_unique<Node>();
    visit(*root_, root, rt::Matrix{});
    checkMasks();
    known_ = true;
    textExtent_ = nullptr;

    tidy(found_, stage);
    return std::move(found_);
}

}  // namespace render
