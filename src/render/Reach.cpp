/*
 * Bounds what an element draws with boxes. A shape item is measured in the shape's own
 * coordinates; an element's own content and its glow are measured and then mapped to the device.
 * The tree walk joins these and goes down through the children, multiplying each child's local
 * matrix onto the device matrix it was given. No state is kept between calls.
 */
#include "Reach.h"

#include "GlowCache.h"
#include "LineCache.h"
#include "TreeLooks.h"

namespace render {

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
                // Only the points that the op uses are read: Quad has a control point and an end,
                // Cubic two controls and an end, Close none.
                const int n = c.op == rt::PathCommand::Op::Quad ? 2 : c.op == rt::PathCommand::Op::Cubic ? 3
                              : c.op == rt::PathCommand::Op::Close ? 0 : 1;
                for (int i = 0; i < n; ++i) box.add(c.p[i]);
            }
            break;
    }
    // Half of a stroke lies outside the outline, and one more unit is margin: a width of 4 grows
    // the box by 3. Joins and caps are drawn round, so no corner sticks out further than half the
    // width.
    return item.stroke ? box.grown(item.strokeWidth / 2 + 1) : box;
}

rt::Box ownReach(const rt::Element& e, const rt::Matrix& device, const TextExtent& textExtent) {
    switch (e.kind()) {
        case rt::ElementKind::Shape: {
            rt::Box box;
            for (const auto& item : static_cast<const rt::Shape&>(e).def().items) box.add(itemBox(item));
            return device.apply(box);
        }
        case rt::ElementKind::Picture: {
            const auto& def = static_cast<const rt::Picture&>(e).def();
            return device.apply(rt::Box::of(0, 0, def.width, def.height));
        }
        case rt::ElementKind::Text: return device.apply(textExtent(static_cast<const rt::StaticText&>(e)));
        case rt::ElementKind::Layer: {
            const auto& segments = static_cast<const rt::Layer&>(e).segments();
            const cairo_matrix_t m{device.a, device.b, device.c, device.d, device.tx, device.ty};
            return LineCache::deviceBox(m, segments, 0, segments.size());
        }
        default: return {};
    }
}

rt::Box glowReach(const rt::Element& e, const rt::Glow& glow, const rt::Matrix& device) {
    const auto [padX, padY] = GlowCache::reach(glow);
    const rt::Box box = device.apply(e.localBounds());
    if (!box.valid) return {};
    return {box.minX - padX, box.minY - padY, box.maxX + padX, box.maxY + padY, true};
}

rt::Box treeReach(const rt::Element& e, const rt::Matrix& device, const TextExtent& textExtent) {
    rt::Box box = ownReach(e, device, textExtent);
    // The same test as in Renderer::drawElement: inner and knockout glows are not drawn there, so
    // they add no reach here.
    if (const auto& g = e.glow(); g && !g->inner && !g->knockout) box.add(glowReach(e, *g, device));
    const auto inner = [&](const rt::Element& child) {
        const rt::Matrix local = child.localMatrix();
        // Children that drawElement would pass over are passed over here too. The element given to
        // treeReach itself is not tested; that is left to the caller.
        if (drawn(child) && !singular(local)) box.add(treeReach(child, device * local, textExtent));
    };
    if (e.kind() == rt::ElementKind::Button) {
        if (const rt::Element* look = static_cast<const rt::Button&>(e).shownLook()) inner(*look);
    } else if (const rt::Container* c = asContainer(e)) {
        for (const auto& child : c->children()) inner(*child);
    }
    return box;
}

}  // namespace render
