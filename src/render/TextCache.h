#pragma once
#include <pango/pangocairo.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "CairoHandles.h"
#include "runtime/Leaves.h"

namespace render {

// Laid-out static texts. A layout is made once per text definition: making one and setting its
// text are the costly parts of drawing a text.
class TextCache {
public:
    TextCache();

    // The text's layout, made again after a font was registered.
    PangoLayout* layoutFor(const rt::StaticText& text, std::uint64_t frame);
    // Draws the text in its box, its first line at the top.
    void draw(cairo_t* cr, const rt::StaticText& text, double alpha, std::uint64_t frame);
    void sweep(std::uint64_t before);
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<const rt::ScreenDocument> document;  // the definition lives as long as its document
        GObjectPtr<PangoLayout> layout;
        std::uint64_t lastUsed = 0;
    };
    void resetContext();

    GObjectPtr<PangoContext> context_;
    std::uint64_t fontGeneration_ = 0;
    std::unordered_map<const rt::TextDef*, Entry> entries_;
};

}  // namespace render
