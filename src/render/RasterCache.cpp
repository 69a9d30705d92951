/*
 * Keeps settled subtrees as device-pixel images and composites those instead of drawing the
 * content again. draw() tracks each element's content revision and transform: a change releases
 * the raster and restarts the wait, and a false result tells the caller to draw the element
 * itself. bytes_ is the running total checked against the budget, so a raster is released through
 * drop(), or all together in clear(). addChanged() compares the revisions draw() stored with the
 * current ones, so it has to run before draw() sees the change.
 */
#include "RasterCache.h"

#include <cmath>

#include "TreeLooks.h"
#include "runtime/Container.h"
#include "runtime/Layer.h"

namespace render {

namespace {

constexpr std::size_t kMaxElements = 2048;  // a larger subtree is left to its parts

// A subtree can be kept when what it draws follows from itself alone: no mask inside (a mask
// lies elsewhere and moves on its own) and no drawing layer's pen lines (they grow while drawn).
bool keepable(const rt::Element& e, std::size_t& budget, bool top) {
    if (budget == 0) return false;
    // The budget is shared by reference across the whole walk, so it limits the total number of
    // elements and not the depth.
    --budget;
    if (e.mask() && !top) return false;  // the kept element's own mask clips the raster as it is painted
    if (e.kind() == rt::ElementKind::Layer && !static_cast<const rt::Layer&>(e).segments().empty()) return false;
    if (e.kind() == rt::ElementKind::Button) {
        const rt::Element* look = static_cast<const rt::Button&>(e).shownLook();
        return !look || keepable(*look, budget, false);
    }
    if (const rt::Container* c = asContainer(e)) {
        for (const auto& child : c->children()) {
            if (!keepable(*child, budget, false)) return false;
        }
    }
    return true;
}

bool whole(double v) { return v == std::floor(v); }

}  // namespace

// One raster may cover at most a quarter of the stage: 1024 by 768 allows 196608 pixels.
RasterCache::RasterCache(int stageWidth, int stageHeight) : maxArea_(stageWidth * static_cast<double>(stageHeight) / 4) {}

bool RasterCache::worthKeeping(const rt::Element& e, cairo_t* cr) {
    switch (e.kind()) {
        case rt::ElementKind::Text: return true;
        case rt::ElementKind::Clip:
        case rt::ElementKind::Layer: return e.parent() && static_cast<const rt::Container&>(e).childCount() > 0;
        case rt::ElementKind::Picture: {
            // A picture drawn at its own size is a copy already; a scaled or turned one is filtered.
            cairo_matrix_t m;
            cairo_get_matrix(cr, &m);
            return !(m.xy == 0 && m.yx == 0 && m.xx == 1 && m.yy == 1);
        }
        default: return false;
    }
}

void RasterCache::drop(Entry& e) {
    // The size is worked out from the raster and the entry's height, so this must run before
    // either is reset or overwritten.
    if (e.raster) bytes_ -= static_cast<std::size_t>(cairo_image_surface_get_stride(e.raster.get())) * e.height;
    e.raster.reset();
}

bool RasterCache::draw(cairo_t* cr, const rt::Element& element, double alpha, std::uint64_t frame,
                       const std::vector<rt::Box>* only, const Reach& reach, const Content& content) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    Entry& e = entries_[&element];
    // The map is keyed by address, and a new element may be created where a dead one was. The weak
    // pointer tells them apart, so an old raster is not shown for the new element.
    if (e.element.lock().get() != &element) {
        drop(e);
        e = Entry{};
        e.element = element.weak_from_this();
        e.revision = element.contentRevision();
        e.since = frame;
    }
    e.lastUsed = frame;
    if (e.revision != element.contentRevision()) {
        drop(e);
        e.revision = element.contentRevision();
        e.since = frame;
        e.refused = false;
    }
    if (e.raster) {
        const double dx = m.x0 - e.matrix.x0, dy = m.y0 - e.matrix.y0;
        const bool same = m.xx == e.matrix.xx && m.yx == e.matrix.yx && m.xy == e.matrix.xy && m.yy == e.matrix.yy;
        // Moved by (3, -2) the pixels can be copied as they are; moved by half a pixel they would
        // be resampled and blur. The matrix stays the one the raster was made at, so the shift is
        // measured from there each time and does not add up.
        if (!same || !whole(dx) || !whole(dy)) {
            drop(e);
            e.since = frame;
            return false;
        }
        // Recorded even when the paint is skipped, since addChanged() needs the current place.
        e.shown = rt::Box::of(e.x + dx, e.y + dy, e.width, e.height);
        if (only && !meetsAny(e.shown, *only)) return true;
        cairo_save(cr);
        cairo_identity_matrix(cr);
        cairo_set_source_surface(cr, e.raster.get(), e.x + dx, e.y + dy);
        if (alpha >= 1) cairo_paint(cr); else cairo_paint_with_alpha(cr, alpha);
        cairo_restore(cr);
        return true;
    }
    // An element first seen in frame 10 is drawn by the caller in frames 10 and 11 and can get its
    // raster in frame 12.
    if (e.refused || frame - e.since < kSettleFrames) return false;
    std::size_t elements = kMaxElements;
    if (!keepable(element, elements, true)) {
        e.refused = true;
        return false;
    }
    const rt::Box box = reach(rt::Matrix{m.xx, m.yx, m.xy, m.yy, m.x0, m.y0}).grown(2);
    if (!box.valid) {
        e.refused = true;
        return false;
    }
    const int x0 = static_cast<int>(std::floor(box.minX)), y0 = static_cast<int>(std::floor(box.minY));
    const int w = static_cast<int>(std::ceil(box.maxX)) - x0, h = static_cast<int>(std::ceil(box.maxY)) - y0;
    const double area = static_cast<double>(w) * h;
    // Four bytes a pixel: 300 by 200 needs 240000 bytes. The budget is checked with this before
    // the surface is created, and a refusal stands while the entry lives and its content revision
    // is unchanged.
    const std::size_t bytes = area > 0 ? static_cast<std::size_t>(area) * 4 : 0;
    if (w <= 0 || h <= 0 || area > maxArea_ || bytes_ + bytes > kBudget) {
        e.refused = true;
        return false;
    }
    SurfacePtr raster(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    {
        ContextPtr rc(cairo_create(raster.get()));
        cairo_translate(rc.get(), -x0, -y0);
        // Points go through the element's transform first and are then shifted by the raster's
        // corner, so the raster's pixels line up with the device's and can be copied one to one.
        cairo_transform(rc.get(), &m);
        // The content is drawn without the alpha, which is applied only when the raster is
        // painted, so a fade needs no new raster.
        content(rc.get());
    }
    cairo_surface_flush(raster.get());
    e.raster = std::move(raster);
    e.matrix = m;
    e.x = x0;
    e.y = y0;
    e.width = w;
    e.height = h;
    bytes_ += static_cast<std::size_t>(cairo_image_surface_get_stride(e.raster.get())) * h;
    ++made_;
    e.shown = rt::Box::of(x0, y0, w, h);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, e.raster.get(), x0, y0);
    if (alpha >= 1) cairo_paint(cr); else cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
    return true;
}

void RasterCache::addChanged(std::vector<rt::Box>& boxes) const {
    for (const auto& [element, e] : entries_) {
        if (!e.raster || !e.shown.valid) continue;
        const auto alive = e.element.lock();
        // An element that has died is skipped, as there is no current revision to compare with.
        if (alive && alive->contentRevision() != e.revision) boxes.push_back(e.shown);
    }
}

void RasterCache::sweep(std::uint64_t before) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.lastUsed < before || it->second.element.expired()) {
            // Erasing the entry alone would free the surface but leave its bytes in the total, and
            // later rasters would be refused too early.
            drop(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void RasterCache::clear() {
    entries_.clear();
    bytes_ = 0;
}

}  // namespace render
