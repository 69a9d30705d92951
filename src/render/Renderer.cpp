/*
 * Draws an element tree with Cairo, over the whole surface or only inside the boxes that changed.
 * A changed stage is first surveyed for damage, then the damaged area is clipped, whitened and
 * drawn again from the root. Each drawing pass counts one frame, which the caches take as the age
 * of their entries. The walk down the tree hands on a State, copied wherever an element needs
 * another alpha, context or placement. Transform, mask, fading and kept rasters are settled per
 * element before its content is drawn, and the content leads back to the same step for the
 * children.
 */
#include "Renderer.h"

#include <algorithm>
#include <cmath>

#include "Fonts.h"
#include "Reach.h"
#include "ShapePath.h"
#include "TreeLooks.h"

namespace render {

namespace {

constexpr std::uint64_t kSweepEvery = 256;   // frames between cache clean-ups
constexpr std::uint64_t kKeepFrames = 512;   // an entry unused this long goes
// Pictures stay eight times as long as the other entries, 4096 frames against 512.
constexpr std::uint64_t kKeepPictures = 4096;

// Cairo's fields run xx, yx, xy, yy, x0, y0, which match a, b, c, d, tx, ty in that order;
// fromCairo depends on the same order.
cairo_matrix_t toCairo(const rt::Matrix& m) { return {m.a, m.b, m.c, m.d, m.tx, m.ty}; }
rt::Matrix fromCairo(const cairo_matrix_t& m) { return {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0}; }

// True when drawing the parts one by one at a shared alpha looks the same as fading them as a
// whole: nothing the element draws overlaps anything else it draws.
bool single(const rt::Element& e) {
    switch (e.kind()) {
        case rt::ElementKind::Picture:
        case rt::ElementKind::Text: return true;
        case rt::ElementKind::Shape: {
            const auto& items = static_cast<const rt::Shape&>(e).def().items;
            // With both a fill and a stroke, the inner half of the stroke lies over the fill, so
            // at alpha 0.5 the fill would show through it.
            return items.size() == 1 && !(items[0].fill && items[0].stroke);
        }
        case rt::ElementKind::Button: {
            const rt::Element* look = static_cast<const rt::Button&>(e).shownLook();
            return !look || single(*look);
        }
        default: break;
    }
    const rt::Container* c = asContainer(e);
    if (!c) return true;
    // A layer's own lines count as one part, so lines and a single drawn child already make two.
    // Positions are not compared: two drawn children count as overlapping even when they lie
    // apart.
    const bool lines = e.kind() == rt::ElementKind::Layer && !static_cast<const rt::Layer&>(e).segments().empty();
    const rt::Element* only = nullptr;
    for (const auto& child : c->children()) {
        if (!drawn(*child)) continue;
        if (only || lines) return false;
        only = child.get();
    }
    return !only || single(*only);
}

// Adds the shape of a mask as shown to the path, in device space.
void appendMaskPath(cairo_t* cr, const rt::Element& e, const rt::Matrix& device, bool top) {
    // The mask itself serves even when it is invisible, but hidden elements inside it add nothing.
    // A singular matrix must not reach cairo_set_matrix, which would put the context into a
    // lasting error.
    if ((!top && !e.visible()) || singular(device)) return;
    const cairo_matrix_t m = toCairo(device);
    // Cairo maps points to device space as they are added, so changing the matrix for the next
    // element leaves the parts already in the path where they are.
    cairo_set_matrix(cr, &m);
    switch (e.kind()) {
        case rt::ElementKind::Shape:
            for (const auto& item : static_cast<const rt::Shape&>(e).def().items) {
                // Only the outline goes in: the width of a stroke does not widen the mask.
                if (item.fill || item.stroke) appendItemPath(cr, item);
            }
            return;
        case rt::ElementKind::Picture:
        case rt::ElementKind::Text: {
            const rt::Box box = e.localBounds();
            // A picture or text masks by its whole box, not by its pixels or glyphs.
            if (box.width() > 0 && box.height() > 0) cairo_rectangle(cr, box.minX, box.minY, box.width(), box.height());
            return;
        }
        case rt::ElementKind::Button:
            if (const rt::Element* look = static_cast<const rt::Button&>(e).shownLook())
                appendMaskPath(cr, *look, device * look->localMatrix(), false);
            return;
        default: break;
    }
    if (const rt::Container* c = asContainer(e)) {
        for (const auto& child : c->children()) appendMaskPath(cr, *child, device * child->localMatrix(), false);
    }
}

// Compares the control blocks without locking, so it also works when `a` has expired. A new
// document at an old one's address is not taken for the old one.
bool sameOwner(const std::weak_ptr<const rt::ScreenDocument>& a, const std::shared_ptr<const rt::ScreenDocument>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

// An empty list gives false, so "no restriction" has to be told apart by the caller; State::only
// does it with null.
bool meetsAny(const rt::Box& box, const std::vector<rt::Box>& boxes) {
    for (const auto& b : boxes) {
        if (box.intersects(b)) return true;
    }
    return false;
}

// The size is kept within 1 to 16384: a height of 0 becomes 1, a width of 20000 becomes 16384. The
// surface and rasters_ get the clamped values because width_ and height_ are declared, and so
// initialized, before them.
Renderer::Renderer(int width, int height)
    : width_(std::clamp(width, 1, 16384)),
      height_(std::clamp(height, 1, 16384)),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_)),
      rasters_(width_, height_) {}

bool Renderer::renderIfChanged(rt::Stage& stage) {
    if (drawnOnce_ && stage.revision() == drawnRevision_) return false;
    const LogSink toStage = [&stage](const std::string& line) { stage.log().line(line); };
    const bool ownLog = static_cast<bool>(log_);
    if (!ownLog) log_ = toStage;

    const TextExtent textExtent = [this](const rt::StaticText& text) { return this->textExtent(text); };
    const rt::Box whole = rt::Box::of(0, 0, width_, height_);
    DamageTracker::Damage damage = damage_.survey(stage.root(), whole, textExtent);
    if (!damage.everything) {
        rasters_.addChanged(damage.boxes);
        DamageTracker::tidy(damage, whole);
    }
    // A font that arrived changes how texts look everywhere.
    if (!drawnOnce_ || drawnFonts_ != fontGeneration()) damage.everything = true;
    // Taken before painting: should the generation move on while texts are drawn, the values
    // differ at the next changed revision and everything is drawn again.
    drawnFonts_ = fontGeneration();

    bool drew = true;
    if (damage.everything) {
        // To paint, an empty list means the whole surface. That is why damage without boxes needs
        // its own branch below and must not be passed on.
        paint(stage.root(), {});
        drawnArea_ = whole;
    } else if (!damage.boxes.empty()) {
        paint(stage.root(), damage.boxes);
        drawnArea_ = {};
        for (const auto& b : damage.boxes) drawnArea_.add(b);
    } else {
        drew = false;  // what changed shows nowhere
        drawnArea_ = {};
    }
    // The borrowed sink refers to the caller's stage, so it must not stay behind after this call.
    if (!ownLog) log_ = nullptr;
    // Recorded even when nothing was drawn, so the same revision is not surveyed twice.
    drawnRevision_ = stage.revision();
    drawnOnce_ = true;
    return drew;
}

void Renderer::render(const rt::Element& root) {
    damage_.forget();
    paint(root, {});
}

void Renderer::paint(const rt::Element& root, const std::vector<rt::Box>& only) {
    ContextPtr cr(cairo_create(surface_.get()));
    if (!only.empty()) {
        // All boxes form one path, clipped under Cairo's default winding rule, so pixels where
        // boxes overlap stay inside the clip.
        for (const auto& b : only) cairo_rectangle(cr.get(), b.minX, b.minY, b.width(), b.height());
        cairo_clip(cr.get());
    }
    // SOURCE replaces the old pixels instead of blending with them, and the clip keeps this to the
    // damaged boxes.
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgb(cr.get(), 1, 1, 1);
    cairo_paint(cr.get());
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_OVER);
    drawClipped(root, cr.get(), only.empty() ? nullptr : &only);
    cairo_surface_flush(surface_.get());
}

void Renderer::draw(const rt::Element& root, cairo_t* cr) { drawClipped(root, cr, nullptr); }

void Renderer::drawClipped(const rt::Element& root, cairo_t* cr, const std::vector<rt::Box>* only) {
    ++frame_;
    if (frame_ % kSweepEvery == 0) {
        // The counters are unsigned: at frame 256, 256 - 512 would wrap to a huge number and every
        // entry would look too old. The first sweep comes at frame 768 and drops what was last
        // used before frame 256.
        if (frame_ > kKeepFrames) {
            texts_.sweep(frame_ - kKeepFrames);
            lines_.sweep(frame_ - kKeepFrames);
            areas_.sweep(frame_ - kKeepFrames);
            rasters_.sweep(frame_ - kKeepFrames);
            glows_.sweep(frame_ - kKeepFrames);
        }
        if (frame_ > kKeepPictures) pictures_.sweep(frame_ - kKeepPictures);
        std::erase_if(fontDocuments_, [](const auto& d) { return d.expired(); });
    }
    // Texts kept as rasters were set in the fonts known then.
    if (rasterFonts_ != fontGeneration()) rasters_.clear();
    rasterFonts_ = fontGeneration();
    cairo_matrix_t entry;
    cairo_get_matrix(cr, &entry);
    State s;
    s.cr = cr;
    s.only = only;
    s.log = &log_;
    // Masks are placed through the stage, so map stage coordinates to this context's device.
    const rt::Matrix parentToStage = root.parent() ? root.parent()->matrixToStage() : rt::Matrix{};
    s.stageToDevice = fromCairo(entry) * parentToStage.inverted();
    s.stage = s.stageToDevice.apply(rt::Box::of(0, 0, width_, height_));
    cairo_save(cr);
    drawElement(root, s);
    cairo_restore(cr);
    // A Cairo error stays on its context and turns later drawing into nothing, so one check at the
    // end finds a failure from anywhere in the tree.
    if (const cairo_status_t st = cairo_status(cr); st != CAIRO_STATUS_SUCCESS && log_)
        log_(std::string("render: drawing failed: ") + cairo_status_to_string(st));
}

void Renderer::drawElement(const rt::Element& e, const State& s) {
    if (!drawn(e)) return;
    const rt::Matrix local = e.localMatrix();
    // cairo_transform with a singular matrix would put the context into an error state and lose
    // everything drawn after it.
    if (singular(local)) return;
    cairo_t* cr = s.cr;
    cairo_save(cr);
    const cairo_matrix_t m = toCairo(local);
    cairo_transform(cr, &m);
    // The clip lasts until the matching cairo_restore, so it also bounds the glow, the group and
    // the children. When it leaves no area, the whole subtree is skipped.
    if (const auto mask = e.mask(); mask && !clipToMask(*mask, s)) {
        cairo_restore(cr);
        return;
    }
    const double alpha = s.alpha * e.alpha();
    // Alphas multiply on the way down until a group is needed. With 0.5 inherited and 0.5 of its
    // own, a single picture is drawn at 0.25; overlapping parts are drawn at 1 into a group that
    // is then painted once at 0.25.
    const bool group = alpha < 1 && !single(e);
    State inner = s;
    inner.alpha = group ? 1 : alpha;
    // A raster is faded as a whole, so it fits only full alpha or a case that would need a group.
    // Glow shapes and content already going onto a raster stay out.
    if (!s.plain && !s.retaining && (alpha >= 1 || group) && RasterCache::worthKeeping(e, cr)) {
        const auto reach = [&](const rt::Matrix& device) {
            return treeReach(e, device, [&](const rt::StaticText& t) { return textExtent(t); });
        };
        const bool kept = rasters_.draw(cr, e, alpha, frame_, s.only, reach, [&](cairo_t* rc) {
            cairo_matrix_t onRaster;
            cairo_get_matrix(rc, &onRaster);
            cairo_matrix_t here;
            cairo_get_matrix(cr, &here);
            State onto = inner;
            onto.cr = rc;
            // Masks are placed through the stage: the raster's device lies shifted from the stage's.
            onto.stageToDevice = rt::Matrix{1, 0, 0, 1, onRaster.x0 - here.x0, onRaster.y0 - here.y0} * s.stageToDevice;
            // The fading is not drawn into the raster: alpha is handed to rasters_.draw
            // separately.
            onto.alpha = 1;
            onto.retaining = true;
            // The raster must hold the whole element, not just the part inside this frame's damage
            // boxes.
            onto.only = nullptr;
            // Nothing inside is cut to the stage: the raster may move with its element.
            onto.stage = rt::Box{-16384, -16384, 32768, 32768, true};
            if (const auto& glow = e.glow(); glow && !glow->inner && !glow->knockout) drawGlow(e, *glow, onto);
            drawContent(e, onto);
        });
        // When no raster was used, the element is drawn directly below.
        if (kept) {
            cairo_restore(cr);
            return;
        }
    }
    if (group) cairo_push_group(cr);
    if (const auto& glow = e.glow(); glow && !s.plain && !glow->inner && !glow->knockout) drawGlow(e, *glow, inner);
    drawContent(e, inner);
    if (group) {
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, alpha);
    }
    cairo_restore(cr);
}

void Renderer::drawContent(const rt::Element& e, const State& s) {
    cairo_t* cr = s.cr;
    switch (e.kind()) {
        case rt::ElementKind::Shape: drawShape(cr, static_cast<const rt::Shape&>(e).def(), s.alpha); return;
        case rt::ElementKind::Picture:
            if (s.only) {
                const auto& def = static_cast<const rt::Picture&>(e).def();
                cairo_matrix_t m;
                cairo_get_matrix(cr, &m);
                // The clip would hide a picture outside the redrawn boxes anyway; leaving early
                // saves the work of drawing it.
                if (!meetsAny(fromCairo(m).apply(rt::Box::of(0, 0, def.width, def.height)), *s.only)) return;
            }
            pictures_.draw(cr, static_cast<const rt::Picture&>(e).def(), s.alpha, *s.log, frame_);
            return;
        case rt::ElementKind::Text:
            // The document's fonts must be registered before the text is laid out.
            useDocumentFonts(e, s.log);
            texts_.draw(cr, static_cast<const rt::StaticText&>(e), s.alpha, frame_);
            return;
        case rt::ElementKind::Button:
            if (const rt::Element* look = static_cast<const rt::Button&>(e).shownLook()) drawElement(*look, s);
            return;
        case rt::ElementKind::Layer: {
            const auto& layer = static_cast<const rt::Layer&>(e);
            if (s.plain) {
                LineCache::drawDirect(cr, layer.segments(), 0, layer.segments().size(), s.alpha);
                // Leaves the switch instead of returning, so that the children are still drawn by
                // the loop at the end.
                break;
            }
            lines_.draw(cr, layer, s.alpha, s.stage, frame_);
            const auto& children = layer.children();
            // areas_.draw returns how many children, counted from the bottom, it has painted. Of
            // 10 strokes it can cover 10, or 9 when the top child is no stroke; with 0 the loop
            // draws them all.
            for (std::size_t i = areas_.draw(cr, layer, s.alpha, s.stage, frame_, lines_); i < children.size(); ++i)
                drawElement(*children[i], s);
            return;
        }
        default: break;
    }
    if (const rt::Container* c = asContainer(e)) {
        for (const auto& child : c->children()) drawElement(*child, s);
    }
}

void Renderer::drawGlow(const rt::Element& e, const rt::Glow& glow, const State& s) {
    glows_.draw(s.cr, e, glow, s.alpha, lookOf(e), s.stage, frame_, [&](cairo_t* cr, double dx, double dy) {
        State shape = s;
        shape.cr = cr;
        shape.alpha = 1;
        shape.plain = true;
        // The glow's context is shifted by dx and dy, so mask placement and the visible area move
        // along: with dx = 5, a stage edge at 10 lies at 15.
        shape.stageToDevice = rt::Matrix{1, 0, 0, 1, dx, dy} * s.stageToDevice;
        shape.stage = rt::Box{s.stage.minX + dx, s.stage.minY + dy, s.stage.maxX + dx, s.stage.maxY + dy, s.stage.valid};
        // Calls drawContent, not drawElement, because the element's own transform, mask and alpha
        // are already in effect; they would be applied twice.
        drawContent(e, shape);
    });
}

bool Renderer::clipToMask(const rt::Element& mask, const State& s) {
    cairo_t* cr = s.cr;
    cairo_matrix_t saved;
    cairo_get_matrix(cr, &saved);
    // cairo_clip takes the whole current path, so leftovers from earlier drawing must go first.
    cairo_new_path(cr);
    appendMaskPath(cr, mask, s.stageToDevice * mask.matrixToStage(), true);
    cairo_set_matrix(cr, &saved);
    // Under the winding rule, overlapping parts with the same direction unite; under even-odd they
    // would cut holes into each other.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_clip(cr);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    // A mask that adds no path clips everything away; the extents are then empty and the caller
    // skips the element.
    return x2 > x1 && y2 > y1;
}

void Renderer::useDocumentFonts(const rt::Element& e, const LogSink* log) {
    const auto document = e.document();
    if (!document || document->fonts.empty()) return;
    for (const auto& known : fontDocuments_) {
        if (sameOwner(known, document)) return;
    }
    // Noted before registering, so each document's fonts are tried once, even if one of them
    // fails.
    fontDocuments_.push_back(document);
    for (const auto& font : document->fonts) registerFont(font, log ? *log : LogSink{});
}

rt::Box Renderer::textExtent(const rt::StaticText& text) {
    useDocumentFonts(text, &log_);
    PangoRectangle ink, logical;
    // Ink can stick out of the logical box, as with slanted letters, and the logical box can be
    // larger than the ink, so both are joined with the text's own bounds.
    pango_layout_get_pixel_extents(texts_.layoutFor(text, frame_), &ink, &logical);
    rt::Box box = text.localBounds();
    box.add(rt::Box::of(ink.x, ink.y, ink.width, ink.height));
    box.add(rt::Box::of(logical.x, logical.y, logical.width, logical.height));
    return box;
}

int Renderer::unknownGlyphs(const rt::StaticText& text) {
    // Without the document's fonts registered first, glyphs that they supply could be counted as
    // unknown.
    useDocumentFonts(text, &log_);
    return pango_layout_get_unknown_glyphs_count(texts_.layoutFor(text, frame_));
}

}  // namespace render
