#pragma once
#include <cairo.h>

#include <cstddef>

#include "CairoHandles.h"
#include "runtime/Geometry.h"

namespace render {

// A surface in device pixels that keeps lines already drawn. It covers the part of the stage its
// lines reach, not the whole stage, and grows, keeping what it holds, when new lines reach further.
inline bool sameMatrix(const cairo_matrix_t& a, const cairo_matrix_t& b) {
    return a.xx == b.xx && a.yx == b.yx && a.xy == b.xy && a.yy == b.yy && a.x0 == b.x0 && a.y0 == b.y0;
}
inline bool sameBox(const rt::Box& a, const rt::Box& b) {
    return a.valid == b.valid && a.minX == b.minX && a.minY == b.minY && a.maxX == b.maxX && a.maxY == b.maxY;
}

class LineSheet {
public:
    // Makes room for `needed` (device pixels), cut to `stage`; false when nothing of it shows.
    bool reach(const rt::Box& needed, const rt::Box& stage);
    // A context on the sheet whose transform maps device pixels onto it.
    ContextPtr context() const;
    // Paints what the sheet holds at its place, under cr's device.
    void paint(cairo_t* cr, double alpha) const;
    bool empty() const { return !surface_; }
    std::size_t bytes() const;

private:
    SurfacePtr surface_;
    int x_ = 0, y_ = 0, width_ = 0, height_ = 0;
};

}  // namespace render
