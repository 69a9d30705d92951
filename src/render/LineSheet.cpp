/*
 * Holds lines already drawn on an image surface that sits at a whole-pixel place on the device.
 * reach() creates or enlarges that surface, so it has to return true before context() is used for
 * drawing; paint() then composites the result at the same place. Growing swaps in a new surface,
 * so a context taken earlier would go on drawing on the old one.
 */
#include "LineSheet.h"

#include <algorithm>
#include <cmath>

namespace render {

namespace {

constexpr int kGrowth = 48;  // pixels added around the lines when the sheet grows, so it rarely grows

rt::Box intersect(const rt::Box& a, const rt::Box& b) {
    if (!a.intersects(b)) return {};
    return {std::max(a.minX, b.minX), std::max(a.minY, b.minY), std::min(a.maxX, b.maxX), std::min(a.maxY, b.maxY), true};
}

}  // namespace

bool LineSheet::reach(const rt::Box& lines, const rt::Box& stage) {
    const rt::Box needed = intersect(lines, stage);
    if (!needed.valid) return false;
    const bool inside = surface_ && needed.minX >= x_ && needed.minY >= y_ && needed.maxX <= x_ + width_ &&
                        needed.maxY <= y_ + height_;
    if (inside) return true;
    // The margin and the old area are added before the cut to the stage. On a wide stage, lines
    // over x 100 to 200 give a sheet from 52 to 248; a later line reaching 300 widens it to 348
    // and the old pixels stay at offset 0.
    rt::Box area = needed.grown(kGrowth);
    if (surface_) area.add(rt::Box::of(x_, y_, width_, height_));
    area = intersect(area, stage);
    const int x = static_cast<int>(std::floor(area.minX)), y = static_cast<int>(std::floor(area.minY));
    const int w = std::max(1, static_cast<int>(std::ceil(area.maxX)) - x);
    const int h = std::max(1, static_cast<int>(std::ceil(area.maxY)) - y);
    SurfacePtr grown(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    if (surface_) {
        ContextPtr copy(cairo_create(grown.get()));
        cairo_set_source_surface(copy.get(), surface_.get(), x_ - x, y_ - y);
        cairo_set_operator(copy.get(), CAIRO_OPERATOR_SOURCE);
        cairo_paint(copy.get());
    }
    surface_ = std::move(grown);
    x_ = x;
    y_ = y;
    width_ = w;
    height_ = h;
    return true;
}

ContextPtr LineSheet::context() const {
    ContextPtr cr(cairo_create(surface_.get()));
    cairo_translate(cr.get(), -x_, -y_);
    return cr;
}

void LineSheet::paint(cairo_t* cr, double alpha) const {
    if (!surface_ || alpha <= 0) return;
    cairo_surface_flush(surface_.get());
    cairo_save(cr);
    // The sheet is already in device pixels, so the caller's transform must not apply a second
    // time.
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, surface_.get(), x_, y_);
    if (alpha >= 1) cairo_paint(cr); else cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

std::size_t LineSheet::bytes() const {
    return surface_ ? static_cast<std::size_t>(cairo_image_surface_get_stride(surface_.get())) * height_ : 0;
}

}  // namespace render
