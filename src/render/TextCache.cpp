/*
 * Keeps one Pango layout per text definition and paints static texts from it. draw() asks
 * layoutFor() for the layout, which is built on the first request and reused while the font
 * generation and the owning document stay the same. Both stamp the entry with the caller's frame
 * number, and sweep() drops entries by that stamp.
 */
#include "TextCache.h"

#include "Color.h"
#include "Fonts.h"

namespace render {

namespace {

// Compares control blocks, so it also works once the document has expired. Entries are keyed by a
// bare address that a later document's definition may reuse; this check exposes such a stale
// layout.
bool sameOwner(const std::weak_ptr<const rt::ScreenDocument>& a, const std::shared_ptr<const rt::ScreenDocument>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

PangoAlignment alignmentOf(rt::TextAlign a) {
    switch (a) {
        case rt::TextAlign::Center: return PANGO_ALIGN_CENTER;
        case rt::TextAlign::Right: return PANGO_ALIGN_RIGHT;
        case rt::TextAlign::Left: break;
    }
    return PANGO_ALIGN_LEFT;
}

}  // namespace

TextCache::TextCache() { resetContext(); }

void TextCache::resetContext() {
    // The old layouts were made from the context replaced below, so they go with it.
    entries_.clear();
    fontGeneration_ = fontGeneration();
    context_.reset(pango_font_map_create_context(pango_cairo_font_map_get_default()));
    // Unhinted metrics keep a layout valid under any scale or rotation, so one layout serves every frame.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context_.get(), options);
    cairo_font_options_destroy(options);
    // Chinese characters then come from a Chinese font, and the pinyin's tone marks keep their shapes.
    pango_context_set_language(context_.get(), pango_language_from_string("zh-cn"));
}

PangoLayout* TextCache::layoutFor(const rt::StaticText& text, std::uint64_t frame) {
    if (fontGeneration_ != fontGeneration()) resetContext();
    const rt::TextDef& def = text.def();
    const auto document = text.document();
    // A miss inserts an entry with a null layout, which the test below sends on to be built. The
    // cache owns the returned pointer: a sweep or rebuild may free it.
    Entry& e = entries_[&def];
    e.lastUsed = frame;
    if (e.layout && sameOwner(e.document, document)) return e.layout.get();

    e.document = document;
    e.layout.reset(pango_layout_new(context_.get()));
    PangoLayout* layout = e.layout.get();
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, def.font.empty() ? "Sans" : def.font.c_str());
    // Pango counts in 1/1024 units, so size 12.5 becomes 12800; sizes below 1 are raised to 1.
    pango_font_description_set_absolute_size(font, std::max(1.0, def.size) * PANGO_SCALE);
    pango_font_description_set_weight(font, def.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    if (def.width > 0) {
        pango_layout_set_width(layout, static_cast<int>(def.width * PANGO_SCALE));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    }
    pango_layout_set_alignment(layout, alignmentOf(def.align));
    pango_layout_set_text(layout, def.text.c_str(), static_cast<int>(def.text.size()));
    return layout;
}

void TextCache::draw(cairo_t* cr, const rt::StaticText& text, double alpha, std::uint64_t frame) {
    const rt::TextDef& def = text.def();
    if (def.text.empty() || alpha * def.color.alpha <= 0) return;
    PangoLayout* layout = layoutFor(text, frame);
    setSourceColor(cr, def.color.value, def.color.alpha * alpha);
    cairo_move_to(cr, 0, 0);
    pango_cairo_show_layout(cr, layout);
    cairo_new_path(cr);
}

void TextCache::sweep(std::uint64_t before) {
    // The comparison is strict: sweep(10) drops an entry last used in frame 9 and keeps one from
    // frame 10.
    std::erase_if(entries_, [&](const auto& kv) { return kv.second.lastUsed < before; });
}

}  // namespace render
