/*
 * Builds shapes, pictures and static texts from their definitions and decides whether a point hits
 * what a shape draws. Curves and ellipses are first flattened by outline() into polygons, and hit
 * tests then work on straight edges only: an even-odd test for fills and a distance test for
 * strokes. The outline is computed anew on each call and not cached.
 */
#include "Leaves.h"

#include <cmath>

namespace rt {

namespace {

constexpr int kCurveSteps = 12;

// Appends 12 points of the curve, at t = 1/12 up to 1. The start point p0 is left out because the
// caller's polygon normally ends with it already, and the last point is exactly p3.
void addCubic(std::vector<Point>& out, Point p0, Point c1, Point c2, Point p3) {
    for (int i = 1; i <= kCurveSteps; ++i) {
        const double t = double(i) / kCurveSteps, u = 1 - t;
        out.push_back({u * u * u * p0.x + 3 * u * u * t * c1.x + 3 * u * t * t * c2.x + t * t * t * p3.x,
                       u * u * u * p0.y + 3 * u * u * t * c1.y + 3 * u * t * t * c2.y + t * t * t * p3.y});
    }
}

double distanceToSegment(Point p, Point a, Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    // t is the place along the segment nearest to p, 0 at a and 1 at b. For a segment of no length
    // t stays 0, which gives the distance to a and avoids a division by zero.
    double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
    // Past either end the end point itself is the nearest. From 13,4 to the segment 0,0 to 10,0, t
    // is cut from 1.3 to 1 and the distance is 5.
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

}  // namespace

std::vector<std::vector<Point>> outline(const ShapeItem& item) {
    std::vector<std::vector<Point>> polys;
    switch (item.type) {
        case ShapeItem::Type::Rect:
            polys.push_back({{item.x, item.y}, {item.x + item.w, item.y}, {item.x + item.w, item.y + item.h}, {item.x, item.y + item.h}});
            break;
        case ShapeItem::Type::Ellipse: {
            std::vector<Point> poly;
            const double cx = item.x + item.w / 2, cy = item.y + item.h / 2;
            for (int i = 0; i < 48; ++i) {
                const double a = i * 2 * 3.14159265358979323846 / 48;
                poly.push_back({cx + std::cos(a) * item.w / 2, cy + std::sin(a) * item.h / 2});
            }
            polys.push_back(std::move(poly));
            break;
        }
        case ShapeItem::Type::Polygon: polys.push_back(item.points); break;
        case ShapeItem::Type::Path: {
            std::vector<Point> poly;
            Point pen, start;
            for (const auto& c : item.path) {
                switch (c.op) {
                    case PathCommand::Op::Move:
                        // A move ends the current polygon and starts another. A lone point from a
                        // move with nothing drawn after it is dropped.
                        if (poly.size() > 1) polys.push_back(poly);
                        poly.clear();
                        pen = start = c.p[0];
                        poly.push_back(pen);
                        break;
                    case PathCommand::Op::Line: pen = c.p[0]; poly.push_back(pen); break;
                    case PathCommand::Op::Quad: {
                        // A quadratic curve is the same as a cubic whose control points lie two
                        // thirds of the way from each end to the single control point. With x from
                        // 0 over 3 to 6, they fall at 2 and 4.
                        const Point c1{pen.x + 2.0 / 3 * (c.p[0].x - pen.x), pen.y + 2.0 / 3 * (c.p[0].y - pen.y)};
                        const Point c2{c.p[1].x + 2.0 / 3 * (c.p[0].x - c.p[1].x), c.p[1].y + 2.0 / 3 * (c.p[0].y - c.p[1].y)};
                        addCubic(poly, pen, c1, c2, c.p[1]);
                        pen = c.p[1];
                        break;
                    }
                    case PathCommand::Op::Cubic: addCubic(poly, pen, c.p[0], c.p[1], c.p[2]); pen = c.p[2]; break;
                    case PathCommand::Op::Close: pen = start; break;
                }
            }
            if (poly.size() > 1) polys.push_back(std::move(poly));
            break;
        }
    }
    return polys;
}

// Counts the edges that a ray from p towards larger x crosses; an odd number means inside. For 5,5
// in a square from 0 to 10 only the edge at x = 10 counts. An empty polygon returns false: size()
// - 1 wraps around, but the loop never runs and j is not used.
bool pointInPolygon(const std::vector<Point>& poly, Point p) {
    bool inside = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Point& a = poly[i];
        const Point& b = poly[j];
        // One end counts as above only when strictly greater, so a corner shared by two edges is
        // not counted twice. The test also ensures that a.y and b.y differ before the division.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

std::shared_ptr<Shape> Shape::create(DocumentPtr doc, const ShapeDef& def) {
    std::shared_ptr<Shape> s(new Shape());
    s->setDocument(std::move(doc));
    // Keeps the address of the definition, not a copy, so the definition must outlive the shape.
    // It is set before the shape is handed out, because def() and the bounds read it without a
    // null check.
    s->def_ = &def;
    return s;
}

bool Shape::hitsDrawn(Point local) const {
    // Cheap rejection before any outline is built, with a margin of one unit around the stored
    // bounds.
    if (!def_->bounds.grown(1).contains(local)) return false;
    for (const auto& item : def_->items) {
        if (!item.fill && !item.stroke) continue;
        if (item.type == ShapeItem::Type::Rect && item.fill) {
            if (Box::of(item.x, item.y, item.w, item.h).contains(local)) return true;
            continue;
        }
        for (const auto& poly : outline(item)) {
            if (poly.size() < 2) continue;
            if (item.fill && poly.size() > 2 && pointInPolygon(poly, local)) return true;
            if (item.stroke) {
                const bool closed = item.type != ShapeItem::Type::Path;
                // For a closed outline the loop takes one step more and the modulo leads back to
                // the first point: a rectangle's 4 points give edges 0-1, 1-2, 2-3 and 3-0.
                for (std::size_t i = 1; i < poly.size() + (closed ? 1 : 0); ++i) {
                    if (distanceToSegment(local, poly[i - 1], poly[i % poly.size()]) <= item.strokeWidth / 2) return true;
                }
            }
        }
    }
    return false;
}

std::shared_ptr<Picture> Picture::create(DocumentPtr doc, const PictureDef& def) {
    std::shared_ptr<Picture> p(new Picture());
    p->setDocument(std::move(doc));
    p->def_ = &def;
    return p;
}

std::shared_ptr<StaticText> StaticText::create(DocumentPtr doc, const TextDef& def) {
    std::shared_ptr<StaticText> t(new StaticText());
    t->setDocument(std::move(doc));
    t->def_ = &def;
    return t;
}

}  // namespace rt
