/*
 * Plane geometry for the runtime: points, axis-aligned boxes and affine matrices, all plain values
 * that compare or copy freely. A box starts out invalid and becomes valid with its first point,
 * and its other methods test that flag before they use the edges. Matrices carry points and boxes
 * from one coordinate space to another; a box comes back as the upright box around its moved
 * corners, built through the same add() that grows any box.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace rt {

struct Point {
    double x = 0;
    double y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// An axis-aligned box; an empty box (nothing added yet) intersects and contains nothing.
struct Box {
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool valid = false;

    static Box of(double x, double y, double w, double h) { return {x, y, x + w, y + h, true}; }
    void add(Point p) {
        // The first point sets all four edges. Without this case the default zeros would count as
        // a point, and a box around 5,5 alone would stretch to 0,0.
        if (!valid) { minX = maxX = p.x; minY = maxY = p.y; valid = true; return; }
        minX = std::min(minX, p.x); maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y); maxY = std::max(maxY, p.y);
    }
    void add(const Box& b) {
        if (!b.valid) return;
        add(Point{b.minX, b.minY});
        add(Point{b.maxX, b.maxY});
    }
    Box grown(double d) const { return valid ? Box{minX - d, minY - d, maxX + d, maxY + d, true} : *this; }
    double width() const { return valid ? maxX - minX : 0; }
    double height() const { return valid ? maxY - minY : 0; }
    bool contains(Point p) const { return valid && p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY; }
    // Edges are inclusive: boxes 0..10 and 10..20 that only share the line at 10 still intersect.
    bool intersects(const Box& o) const {
        return valid && o.valid && minX <= o.maxX && o.minX <= maxX && minY <= o.maxY && o.minY <= maxY;
    }
};

// Affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // The transform of an element: scale, then rotate (degrees, clockwise on screen), then move.
    static Matrix compose(double x, double y, double sx, double sy, double rotationDeg) {
        const double r = rotationDeg * 3.14159265358979323846 / 180.0;
        const double cs = std::cos(r), sn = std::sin(r);
        // The determinant of this matrix is sx * sy, so a scale of 0 on either axis leaves it
        // without an inverse.
        return {cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
    }
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // (*this) applied after inner: result maps a point first through inner, then through this.
    Matrix operator*(const Matrix& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,
                a * inner.c + c * inner.d, b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    Matrix inverted() const {
        const double det = a * d - b * c;
        // A matrix that flattens the plane has no inverse; the all-zero result sends every point
        // to 0,0 instead of dividing by almost nothing.
        if (std::abs(det) < 1e-12) return {0, 0, 0, 0, 0, 0};
        const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        // The move is undone in the inverted axes. With scale 2 and tx 10, ia is 0.5 and the new
        // tx is -5, so 30 goes back to 10.
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // All four corners are needed, since a rotation can make any of them the outermost. Turned by
    // 90 degrees, the box 0,0 to 10,20 becomes -20,0 to 0,10.
    Box apply(const Box& box) const {
        Box out;
        if (!box.valid) return out;
        out.add(apply(Point{box.minX, box.minY}));
        out.add(apply(Point{box.maxX, box.minY}));
        out.add(apply(Point{box.minX, box.maxY}));
        out.add(apply(Point{box.maxX, box.maxY}));
        return out;
    }
    friend bool operator==(const Matrix&, const Matrix&) = default;
};

}  // namespace rt
