#include "DamageTracker.h"

#include <algorithm>
#include <cmath>

#include "GlowCache.h"
#include "LineCache.h"
#include "TreeLooks.h"

namespace render {

namespace {

constexpr std::size_t kMaxBoxes = 24;  // more boxes than this are drawn as their common box

// Every point a shape item's outline can reach: a curve stays inside its control points.
rt::Box itemBox(const rt::ShapeItem& item) {
    rt::Box box;
    switch (item.type) {
        case rt::ShapeItem::Type::Rect:
        case rt::ShapeItem::Type::Ellipse:
            box.add(rt::Point{item.x, item.y});
            box.add(rt::Point{item.x + item.w, item.y + item.h});
            break;
        case rt::ShapeItem::Type::Polygon:
            for (const auto& p : item.points) box.add(p);
            break;
        case rt::ShapeItem::Type::Path:
            for (const auto& c : item.path) {
                const int n = c.op == rt::PathCommand::Op::Quad ? 2 : c.op == rt::PathCommand::Op::Cubic ? 3
                              : c.op == rt::PathCommand::Op::Close ? 0 : 1;
                for (int i = 0; i < n; ++i) box.add(c.p[i]);
            }
            break;
    }
    return item.stroke ? box.grown(item.strokeWidth / 2 + 1) : box;
}

}  // namespace

void DamageTracker::damage(const rt::Box& box) {
    if (!box.valid || found_.everything) return;
    const rt::Box b = box.grown(2);
    if (!b.intersects(stage_)) return;
    const double x0 = std::floor(std::max(b.minX, stage_.minX)), y0 = std::floor(std::max(b.minY, stage_.minY));
    const double x1 = std::ceil(std::min(b.maxX, stage_.maxX)), y1 = std::ceil(std::min(b.maxY, stage_.maxY));
    if (x1 <= x0 || y1 <= y0) return;
    found_.boxes.push_back({x0, y0, x1, y1, true});
}

void DamageTracker::record(const Key& key, std::uint64_t signature, const rt::Box& box) {
    next_[key] = Record{signature, box, 0, 0};
    const auto prev = records_.find(key);
    if (prev == records_.end()) {
        damage(box);
    } else if (prev->second.signature != signature) {
        damage(prev->second.box);
        damage(box);
    }
}

void DamageTracker::visitLines(const rt::Layer& layer, const rt::Matrix& device, std::uint64_t signature) {
    const auto& segments = layer.segments();
    const Key key{&layer, Part::Lines};
    const cairo_matrix_t m{device.a, device.b, device.c, device.d, device.tx, device.ty};
    Record now{signature, {}, layer.clearCount(), segments.size()};
    const auto prev = records_.find(key);
    if (prev != records_.end() && prev->second.signature == signature && prev->second.clears == now.clears &&
        prev->second.count <= now.count) {
        const rt::Box fresh = LineCache::deviceBox(m, segments, prev->second.count, now.count);
        now.box = prev->second.box;
        now.box.add(fresh);
        damage(fresh);
    } else {
        now.box = LineCache::deviceBox(m, segments, 0, segments.size());
        if (prev != records_.end()) damage(prev->second.box);
        damage(now.box);
    }
    next_[key] = now;
}

void DamageTracker::visit(const rt::Element& e, const rt::Matrix& parentDevice, std::uint64_t context, std::size_t index) {
    if (!drawn(e)) return;
    const rt::Matrix local = e.localMatrix();
    if (singular(local)) return;
    const rt::Matrix device = parentDevice * local;
    // The pixels of an element follow from its definition, its device transform, the alphas on
    // its way up (each may fade a group), its place among its siblings (raising it changes what
    // covers what) and any mask as the mask is now. The revisions of its ancestors do not enter:
    // adding an element on top of a screen redraws only that element's box.
    std::uint64_t own = mix(mix(mix(context, idOf(&e)), bitsOf(e.alpha())), index);
    if (const auto mask = e.mask())
        own = mix(mix(mix(mix(own, idOf(mask.get())), mask->revision()), lookOf(*mask)), mask->matrixToStage());
    const std::uint64_t placed = mix(own, device);

    if (const auto& glow = e.glow(); glow && !glow->inner && !glow->knockout) {
        const auto [padX, padY] = GlowCache::reach(*glow);
        const rt::Box box = device.apply(e.localBounds());
        std::uint64_t sig = mix(placed, lookOf(e));
        for (double v : {glow->alpha, glow->blurX, glow->blurY, glow->strength}) sig = mix(sig, bitsOf(v));
        sig = mix(mix(sig, glow->color), static_cast<std::uint64_t>(glow->quality));
        if (box.valid) record({&e, Part::Glow}, sig, {box.minX - padX, box.minY - padY, box.maxX + padX, box.maxY + padY, true});
    }
    switch (e.kind()) {
        case rt::ElementKind::Shape: {
            const auto& def = static_cast<const rt::Shape&>(e).def();
            rt::Box box;
            for (const auto& item : def.items) box.add(itemBox(item));
            record({&e, Part::Content}, mix(placed, idOf(&def)), device.apply(box));
            return;
        }
        case rt::ElementKind::Picture: {
            const auto& def = static_cast<const rt::Picture&>(e).def();
            record({&e, Part::Content}, mix(placed, idOf(&def)), device.apply(rt::Box::of(0, 0, def.width, def.height)));
            return;
        }
        case rt::ElementKind::Text: {
            const auto& text = static_cast<const rt::StaticText&>(e);
            record({&e, Part::Content}, mix(placed, idOf(&text.def())), device.apply((*textExtent_)(text)));
            return;
        }
        case rt::ElementKind::Button:
            if (const rt::Element* look = static_cast<const rt::Button&>(e).shownLook()) visit(*look, device, own, 0);
            return;
        case rt::ElementKind::Layer: {
            const auto& layer = static_cast<const rt::Layer&>(e);
            if (!layer.segments().empty()) visitLines(layer, device, placed);
            break;
        }
        default: break;
    }
    if (const rt::Container* c = asContainer(e)) {
        std::size_t i = 0;
        for (const auto& child : c->children()) visit(*child, device, own, i++);
    }
}

DamageTracker::Damage DamageTracker::survey(const rt::Element& root, const rt::Box& stage, const TextExtent& textExtent) {
    found_ = Damage{};
    found_.everything = !known_;
    stage_ = stage;
    textExtent_ = &textExtent;
    next_.clear();
    visit(root, rt::Matrix{}, 0, 0);
    for (const auto& [key, prev] : records_) {
        if (!next_.contains(key)) damage(prev.box);
    }
    records_.swap(next_);
    next_.clear();
    known_ = true;
    textExtent_ = nullptr;

    if (found_.boxes.size() > kMaxBoxes) {
        rt::Box all;
        for (const auto& b : found_.boxes) all.add(b);
        found_.boxes = {all};
    }
    double area = 0;
    for (const auto& b : found_.boxes) area += b.width() * b.height();
    if (area > 0.6 * stage.width() * stage.height()) found_.everything = true;
    if (found_.everything) found_.boxes.clear();
    return std::move(found_);
}

}  // namespace render
