#pragma once
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>

#include "CairoHandles.h"
#include "runtime/Element.h"

namespace render {

// Outer glows. Blurring is slow, so each element keeps its glow mask for as long as its look, its
// glow and the linear part of its transform stay the same; moving it only moves the mask.
class GlowCache {
public:
    // Draws the element's content onto an alpha-only context whose transform is already set;
    // (dx, dy) is the shift from the real device to that context's device.
    using DrawContent = std::function<void(cairo_t* cr, double dx, double dy)>;

    // Paints the glow beneath the element at cr's current transform. `look` identifies what the
    // element draws; `stage` is the visible area in device pixels.
    void draw(cairo_t* cr, const rt::Element& element, const rt::Glow& glow, double alpha, std::uint64_t look,
              const rt::Box& stage, std::uint64_t frame, const DrawContent& content);
    void sweep(std::uint64_t before);
    std::size_t size() const { return entries_.size(); }
    // How far a glow reaches past the element's box, in device pixels along x and y.
    static std::pair<int, int> reach(const rt::Glow& glow);
    // How many glow masks were blurred, for tests that check the cache.
    std::uint64_t blurs() const { return blurs_; }

private:
    struct Entry {
        std::weak_ptr<const rt::Element> element;
        std::uint64_t look = 0;
        rt::Glow glow;
        double xx = 0, yx = 0, xy = 0, yy = 0;
        bool pinned = false;  // cut to the stage: valid only at the same place
        double pinX = 0, pinY = 0;
        SurfacePtr mask;  // A8
        int dx = 0, dy = 0;  // the mask's top left, from the element's rounded device origin
        std::uint64_t lastUsed = 0;
    };
    std::unordered_map<const rt::Element*, Entry> entries_;
    std::uint64_t blurs_ = 0;
};

}  // namespace render
