#include "LineCache.h"

#include <algorithm>
#include <cmath>

#include "Color.h"

namespace render {

rt::Box LineCache::deviceBox(const cairo_matrix_t& m, const std::vector<rt::Segment>& segments, std::size_t from, std::size_t to) {
    rt::Box box;
    const double spreadX = std::abs(m.xx) + std::abs(m.xy), spreadY = std::abs(m.yx) + std::abs(m.yy);
    for (std::size_t i = from; i < to; ++i) {
        const rt::Segment& s = segments[i];
        const double half = s.style.width / 2;
        for (const rt::Point& p : {s.from, s.to}) {
            const double x = m.xx * p.x + m.xy * p.y + m.x0, y = m.yx * p.x + m.yy * p.y + m.y0;
            box.add(rt::Box{x - half * spreadX - 1, y - half * spreadY - 1, x + half * spreadX + 1, y + half * spreadY + 1, true});
        }
    }
    return box;
}

void LineCache::drawDirect(cairo_t* cr, const std::vector<rt::Segment>& segments, std::size_t from, std::size_t to,
                           double alpha) {
    if (from >= to || alpha <= 0) return;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_new_path(cr);
    for (std::size_t i = from; i < to; ++i) {
        const rt::Segment& s = segments[i];
        if (!cairo_has_current_point(cr) || segments[i - 1].to != s.from) cairo_move_to(cr, s.from.x, s.from.y);
        cairo_line_to(cr, s.to.x, s.to.y);
        // One stroke per run of one style; see-through lines also end their path where they jump,
        // so two crossing strokes of a child darken where they cross as drawn separately.
        const bool last = i + 1 == to;
        const bool styleEnds = last || !(segments[i + 1].style == s.style);
        const bool breaks = !last && segments[i + 1].from != s.to;
        if (styleEnds || (breaks && s.style.alpha < 1)) {
            setSourceColor(cr, s.style.color, s.style.alpha * alpha);
            cairo_set_line_width(cr, s.style.width);
            cairo_stroke(cr);
        }
    }
    cairo_new_path(cr);
}

void LineCache::commit(Entry& e, const std::vector<rt::Segment>& segments, std::size_t to) {
    const std::size_t from = e.committed;
    e.committed = to;
    // Off the stage, nothing of them can show while the matrix and the stage stay.
    if (!e.sheet.reach(deviceBox(e.matrix, segments, from, to), e.stage)) return;
    ContextPtr cr = e.sheet.context();
    cairo_transform(cr.get(), &e.matrix);
    drawDirect(cr.get(), segments, from, to, 1);
}

void LineCache::draw(cairo_t* cr, const rt::Layer& layer, double alpha, const rt::Box& stage, std::uint64_t frame) {
    const auto& segments = layer.segments();
    if (segments.size() < kDirectLimit) {
        entries_.erase(&layer);
        drawDirect(cr, segments, 0, segments.size(), alpha);
        return;
    }
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    Entry& e = entries_[&layer];
    e.lastUsed = frame;
    const bool valid = e.layer.lock().get() == &layer && e.clearCount == layer.clearCount() && sameMatrix(e.matrix, m) &&
                       sameBox(e.stage, stage) && e.committed <= segments.size();
    if (!valid) {
        e = Entry{};
        e.layer = layer.weak_from_this();
        e.clearCount = layer.clearCount();
        e.matrix = m;
        e.stage = stage;
        e.lastUsed = frame;
    }
    // Opaque lines go onto the surface at once. See-through ones wait for a run of them, since two
    // lines drawn apart darken where their round ends overlap and one path does not.
    const std::size_t pending = segments.size() - e.committed;
    const bool opaque = std::all_of(segments.begin() + static_cast<std::ptrdiff_t>(e.committed), segments.end(),
                                    [](const rt::Segment& s) { return s.style.alpha >= 1; });
    if (pending >= kDirectLimit || (pending > 0 && opaque)) commit(e, segments, segments.size());

    e.sheet.paint(cr, alpha);
    drawDirect(cr, segments, e.committed, segments.size(), alpha);
}

void LineCache::sweep(std::uint64_t before) {
    std::erase_if(entries_, [&](const auto& kv) { return kv.second.lastUsed < before || kv.second.layer.expired(); });
}

std::size_t LineCache::keptBytes() const {
    std::size_t bytes = 0;
    for (const auto& [layer, e] : entries_) bytes += e.sheet.bytes();
    return bytes;
}

}  // namespace render
