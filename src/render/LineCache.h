#pragma once
#include <cairo.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "CairoHandles.h"
#include "LineSheet.h"
#include "runtime/Layer.h"

namespace render {

// Draws the pen lines of drawing layers. A layer with many lines keeps the lines drawn so far on a
// surface of its own and adds only the new ones, so a frame costs the same however many strokes a
// child has made. The surface covers the lines' box on the stage, not the whole stage.
class LineCache {
public:
    // Layers with fewer lines than this are drawn line by line every frame.
    static constexpr std::size_t kDirectLimit = 64;

    // Draws the layer's lines under cr's current transform. `stage` is the visible area in device pixels.
    void draw(cairo_t* cr, const rt::Layer& layer, double alpha, const rt::Box& stage, std::uint64_t frame);
    // Strokes segments [from, to): round caps and joins, a line that continues the last one with the
    // same style joins it in one path.
    static void drawDirect(cairo_t* cr, const std::vector<rt::Segment>& segments, std::size_t from, std::size_t to,
                           double alpha);
    // The device box that segments [from, to) can touch, round ends and antialiasing included.
    static rt::Box deviceBox(const cairo_matrix_t& m, const std::vector<rt::Segment>& segments, std::size_t from,
                             std::size_t to);
    void sweep(std::uint64_t before);
    // Lets go of what is kept for the layer (its lines are kept elsewhere now).
    void forget(const rt::Layer& layer) { entries_.erase(&layer); }
    std::size_t size() const { return entries_.size(); }
    // Bytes of the surfaces that keep drawn lines.
    std::size_t keptBytes() const;

private:
    struct Entry {
        std::weak_ptr<const rt::Element> layer;
        std::uint64_t clearCount = 0;
        cairo_matrix_t matrix{};
        rt::Box stage;
        std::size_t committed = 0;  // segments already on the sheet
        LineSheet sheet;            // empty until a committed line reached the stage
        std::uint64_t lastUsed = 0;
    };
    static void commit(Entry& e, const std::vector<rt::Segment>& segments, std::size_t to);

    std::unordered_map<const rt::Layer*, Entry> entries_;
};

}  // namespace render
