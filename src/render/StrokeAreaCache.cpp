/*
 * Paints the strokes of a drawing area from two kept sheets, one for the finished strokes and one
 * for the top stroke. Each draw looks up the area's entry, starts it afresh if the transform,
 * visible area or a finished stroke changed, and otherwise adds only strokes that became finished
 * since. Tree revisions tell what is new. The return value tells the caller from which child on it
 * must draw itself.
 */
#include "StrokeAreaCache.h"

#include <algorithm>

#include "LineCache.h"
#include "TreeLooks.h"

namespace render {

namespace {

cairo_matrix_t toCairo(const rt::Matrix& m) { return {m.a, m.b, m.c, m.d, m.tx, m.ty}; }

// A child that goes on the sheet: nothing but opaque lines of its own.
bool strokeOnly(const rt::Element& e) {
    if (e.kind() != rt::ElementKind::Layer) return false;
    const auto& layer = static_cast<const rt::Layer&>(e);
    if (!drawn(e)) return true;  // it shows nothing; showing it again changes it
    return layer.childCount() == 0 && e.alpha() >= 1 && !e.glow() && !e.mask();
}

}  // namespace

// True when no finished stroke changed since the sheet was brought up to date; only the top child
// or the area's own lines did, if anything.
bool StrokeAreaCache::upToDate(const Entry& e, const rt::Layer& area) const {
    if (area.treeRevision() == e.seen) return true;
    const auto& children = area.children();
    const auto changed = [&](std::size_t i) { return children[i]->treeRevision() > e.seen; };
    // Normally there is one child more than finished strokes. With 9 finished and 11 children, the
    // 9 must still lead the list; after an undo down to 9 children, the top one is already on the
    // sheet and it has to be redrawn.
    if (area.revision() > e.seen || children.size() != e.finished.size() + 1) {
        // The list itself may have changed: the finished strokes must still lead it, unchanged.
        if (children.size() <= e.finished.size()) return false;
        for (std::size_t i = 0; i < e.finished.size(); ++i) {
            if (children[i].get() != e.finished[i] || changed(i)) return false;
        }
        return true;
    }
    // The recorded changes do not reach back to `seen`, so each finished stroke is checked
    // instead.
    if (area.changesKeptFrom() > e.seen) {
        for (std::size_t i = 0; i < e.finished.size(); ++i) {
            if (changed(i)) return false;
        }
        return true;
    }
    for (const auto& change : area.recentChanges()) {
        // Looks only at the recent changes, so a growing top stroke does not cost a walk over all
        // strokes.
        if (change.stamp > e.seen && change.child != children.back().get()) return false;
    }
    return true;
}

// Draws children [from, to) onto the sheet, each whole, as they would be drawn one by one.
bool StrokeAreaCache::add(Entry& e, LineSheet& sheet, const rt::Layer& area, std::size_t from, std::size_t to) const {
    const auto& children = area.children();
    // All children are checked before anything is drawn, so a refusal leaves the sheet as it was.
    for (std::size_t i = from; i < to; ++i) {
        if (!strokeOnly(*children[i])) return false;
    }
    rt::Box reach;
    for (std::size_t i = from; i < to; ++i) {
        const rt::Element& child = *children[i];
        if (!drawn(child) || singular(child.localMatrix())) continue;
        const auto& segments = static_cast<const rt::Layer&>(child).segments();
        cairo_matrix_t m = toCairo(child.localMatrix());
        // The first factor applies first: the child's own transform, then the area's.
        cairo_matrix_multiply(&m, &m, &e.matrix);
        reach.add(LineCache::deviceBox(m, segments, 0, segments.size()));
    }
    if (sheet.reach(reach, e.stage)) {
        ContextPtr cr = sheet.context();
        cairo_transform(cr.get(), &e.matrix);
        for (std::size_t i = from; i < to; ++i) {
            const rt::Element& child = *children[i];
            if (!drawn(child) || singular(child.localMatrix())) continue;
            const auto& segments = static_cast<const rt::Layer&>(child).segments();
            cairo_save(cr.get());
            const cairo_matrix_t local = toCairo(child.localMatrix());
            cairo_transform(cr.get(), &local);
            // Drawn at full alpha, since the area's alpha is applied when the sheet is painted.
            LineCache::drawDirect(cr.get(), segments, 0, segments.size(), 1);
            cairo_restore(cr.get());
        }
    }
    return true;
}

std::size_t StrokeAreaCache::draw(cairo_t* cr, const rt::Layer& area, double alpha, const rt::Box& stage,
                                  std::uint64_t frame, LineCache& lines) {
    const std::size_t count = area.childCount();
    if (count < kMinStrokes) {
        entries_.erase(&area);
        return 0;
    }
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    Entry& e = entries_[&area];
    e.lastUsed = frame;
    // The key is a bare address that a later layer may get again; the weak pointer shows whether
    // the entry still belongs to this layer. A new entry fails this test and so is set up below.
    const bool same = e.area.lock().get() == &area && sameMatrix(e.matrix, m) && sameBox(e.stage, stage);
    // A refusal holds until the tree changes, which saves checking the children each frame.
    if (same && e.refused && area.treeRevision() == e.seen) return 0;
    if (!same || e.refused || !upToDate(e, area)) {
        e = Entry{};
        e.area = area.weak_from_this();
        e.matrix = m;
        e.stage = stage;
        e.lastUsed = frame;
        ++rebuilds_;
    }
    const auto& children = area.children();
    // With 10 children and 7 finished, children 7 and 8 are added and child 9 stays the top
    // stroke.
    if (e.finished.size() + 1 < count) {
        const std::size_t from = e.finished.size();
        if (add(e, e.sheet, area, from, count - 1)) {
            for (std::size_t i = from; i + 1 < count; ++i) {
                e.finished.push_back(children[i].get());
                // The sheet now holds this stroke, so what lines_ keeps for it is no longer
                // needed.
                lines.forget(static_cast<const rt::Layer&>(*children[i]));
            }
        } else {
            e.finished.clear();
            e.sheet = LineSheet{};
            e.refused = true;
        }
    }
    // Set before the refused return, because the early exit above compares against it.
    e.seen = area.treeRevision();
    if (e.refused) return 0;
    e.sheet.paint(cr, alpha);

    const rt::Element& top = *children.back();
    if (!strokeOnly(top)) {
        e.top = nullptr;
        e.live = LineSheet{};
        // The top child is no plain stroke: the caller draws it, starting at this index.
        return e.finished.size();
    }
    // The address alone is not enough: a growing stroke stays the same element but gets a new tree
    // revision.
    if (e.top != &top || e.topSeen != top.treeRevision()) {
        e.top = &top;
        e.topSeen = top.treeRevision();
        e.live = LineSheet{};
        add(e, e.live, area, count - 1, count);
        lines.forget(static_cast<const rt::Layer&>(top));
    }
    e.live.paint(cr, alpha);
    return count;
}

void StrokeAreaCache::sweep(std::uint64_t before) {
    // Entries of destroyed areas go at once, however recently they were used.
    std::erase_if(entries_, [&](const auto& kv) { return kv.second.lastUsed < before || kv.second.area.expired(); });
}

std::size_t StrokeAreaCache::keptBytes() const {
    std::size_t bytes = 0;
    for (const auto& [area, e] : entries_) bytes += e.sheet.bytes();
    return bytes;
}

}  // namespace render
