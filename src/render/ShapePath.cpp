/*
 * Turns shape items into Cairo paths and paints them. The outline step only appends to the current
 * path, which lets masks collect many items before clipping, while drawShape starts a new path for
 * each item. Points pass through the context's matrix at the time they are added, so the caller
 * sets the transform first.
 */
#include "ShapePath.h"

#include <algorithm>
#include <cmath>

#include "Color.h"

namespace render {

namespace {

constexpr double kPi = 3.14159265358979323846;

void appendRect(cairo_t* cr, const rt::ShapeItem& item) {
    // The radius is at most half the shorter side: 10 by 4 with radius 5 gives 2. Sizes may be
    // negative, hence the absolute values; a negative radius becomes 0.
    const double r = std::clamp(item.radius, 0.0, std::min(std::abs(item.w), std::abs(item.h)) / 2);
    if (r <= 0) {
        cairo_rectangle(cr, item.x, item.y, item.w, item.h);
        return;
    }
    // The arcs need the true left, top, right and bottom: x = 10 with w = -4 gives x0 = 6 and x1 =
    // 10.
    const double x0 = std::min(item.x, item.x + item.w), y0 = std::min(item.y, item.y + item.h);
    const double x1 = std::max(item.x, item.x + item.w), y1 = std::max(item.y, item.y + item.h);
    // Without a new sub-path, Cairo would draw a line from the previous item's last point to the
    // first arc. Between the arcs those joining lines are wanted: they form the straight sides.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x1 - r, y0 + r, r, -kPi / 2, 0);
    cairo_arc(cr, x1 - r, y1 - r, r, 0, kPi / 2);
    cairo_arc(cr, x0 + r, y1 - r, r, kPi / 2, kPi);
    cairo_arc(cr, x0 + r, y0 + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void appendEllipse(cairo_t* cr, const rt::ShapeItem& item) {
    // A flat ellipse has no area, and a zero scale would break the context's matrix.
    if (std::abs(item.w) < 1e-9 || std::abs(item.h) < 1e-9) return;
    cairo_matrix_t saved;
    cairo_get_matrix(cr, &saved);
    cairo_translate(cr, item.x + item.w / 2, item.y + item.h / 2);
    // A unit circle is stretched to the ellipse: 20 by 10 scales by 10 and 5.
    cairo_scale(cr, item.w / 2, item.h / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    // The matrix goes back before anything is stroked, so the pen is not stretched with the
    // circle.
    cairo_set_matrix(cr, &saved);
}

void appendPath(cairo_t* cr, const std::vector<rt::PathCommand>& path) {
    using Op = rt::PathCommand::Op;
    for (const auto& c : path) {
        switch (c.op) {
            case Op::Move: cairo_move_to(cr, c.p[0].x, c.p[0].y); break;
            case Op::Line: cairo_line_to(cr, c.p[0].x, c.p[0].y); break;
            case Op::Quad: {
                // A curve needs a start; without a current point it begins at its control point.
                if (!cairo_has_current_point(cr)) cairo_move_to(cr, c.p[0].x, c.p[0].y);
                double x0 = 0, y0 = 0;
                cairo_get_current_point(cr, &x0, &y0);
                const rt::Point q = c.p[0], e = c.p[1];
                // Cairo has only cubic curves. The same curve results with the controls two thirds
                // of the way from each end to q: for start 0, q 3 and end 6 they are 2 and 4.
                cairo_curve_to(cr, x0 + 2.0 / 3 * (q.x - x0), y0 + 2.0 / 3 * (q.y - y0), e.x + 2.0 / 3 * (q.x - e.x),
                               e.y + 2.0 / 3 * (q.y - e.y), e.x, e.y);
                break;
            }
            case Op::Cubic:
                if (!cairo_has_current_point(cr)) cairo_move_to(cr, c.p[0].x, c.p[0].y);
                cairo_curve_to(cr, c.p[0].x, c.p[0].y, c.p[1].x, c.p[1].y, c.p[2].x, c.p[2].y);
                break;
            case Op::Close: cairo_close_path(cr); break;
        }
    }
}

}  // namespace

void appendItemPath(cairo_t* cr, const rt::ShapeItem& item) {
    switch (item.type) {
        case rt::ShapeItem::Type::Rect: appendRect(cr, item); break;
        case rt::ShapeItem::Type::Ellipse: appendEllipse(cr, item); break;
        case rt::ShapeItem::Type::Polygon:
            // One point makes no line, and an empty list has no points[0] to read.
            if (item.points.size() < 2) break;
            cairo_move_to(cr, item.points[0].x, item.points[0].y);
            for (std::size_t i = 1; i < item.points.size(); ++i) cairo_line_to(cr, item.points[i].x, item.points[i].y);
            cairo_close_path(cr);
            break;
        case rt::ShapeItem::Type::Path: appendPath(cr, item.path); break;
    }
}

void drawShape(cairo_t* cr, const rt::ShapeDef& shape, double alpha) {
    // Even-odd, as the runtime's hit test counts crossings: a hole in a path takes no hits and shows no paint.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const auto& item : shape.items) {
        const bool fill = item.fill && item.fill->alpha > 0;
        const bool stroke = item.stroke && item.stroke->alpha > 0 && item.strokeWidth > 0;
        if (!fill && !stroke) continue;
        cairo_new_path(cr);
        appendItemPath(cr, item);
        if (fill) {
            setSourceColor(cr, item.fill->value, item.fill->alpha * alpha);
            // cairo_fill clears the path, so it is preserved when the stroke still needs it.
            if (stroke) cairo_fill_preserve(cr); else cairo_fill(cr);
        }
        if (stroke) {
            setSourceColor(cr, item.stroke->value, item.stroke->alpha * alpha);
            cairo_set_line_width(cr, item.strokeWidth);
            cairo_stroke(cr);
        }
    }
    cairo_new_path(cr);
}

}  // namespace render
