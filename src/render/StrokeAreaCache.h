#pragma once
#include <cairo.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "LineSheet.h"
#include "runtime/Layer.h"

namespace render {

class LineCache;

// A drawing area holds a layer per stroke. Its finished strokes (every child layer but the top
// one, which may still be growing) are kept together on one sheet, so a frame neither walks nor
// strokes them again, and the memory kept is one sheet however many strokes there are. A finished
// stroke is drawn onto the sheet once, whole; a change to one of them (an undo, clearing all, a
// move of the area) draws the sheet again once. The top stroke is drawn whole onto a sheet of its
// own each time it changes: a stroke drawn straight onto the stage under a redraw's clip comes out
// a little different from the same stroke drawn unclipped, since Cairo leaves out the parts of a
// path outside the clip and covers the pixel rows it shares with them differently.
class StrokeAreaCache {
public:
    // An area of fewer children is drawn child by child.
    static constexpr std::size_t kMinStrokes = 8;

    // Paints the area's strokes under cr's current transform and returns how many children that
    // covers (all, or all but a top child that is not a stroke): the caller draws the rest. 0 when the area does not
    // qualify: its finished children must be layers of lines alone, fully opaque, unmasked,
    // without glow. `stage` is the visible area in device pixels.
    std::size_t draw(cairo_t* cr, const rt::Layer& area, double alpha, const rt::Box& stage, std::uint64_t frame,
                     LineCache& lines);
    void sweep(std::uint64_t before);
    std::size_t size() const { return entries_.size(); }
    std::size_t keptBytes() const;
    // How many times a sheet was drawn again from all its strokes, for tests.
    std::uint64_t rebuilds() const { return rebuilds_; }

private:
    struct Entry {
        std::weak_ptr<const rt::Element> area;
        std::uint64_t seen = 0;  // the area's tree revision when the sheet was last brought up to date
        cairo_matrix_t matrix{};
        rt::Box stage;
        std::vector<const rt::Element*> finished;  // the children on the sheet, in order
        bool refused = false;  // some child cannot go on a sheet
        LineSheet sheet;
        const rt::Element* top = nullptr;  // the stroke on `live`, as it was at tree revision topSeen
        std::uint64_t topSeen = 0;
        LineSheet live;
        std::uint64_t lastUsed = 0;
    };
    bool upToDate(const Entry& e, const rt::Layer& area) const;
    bool add(Entry& e, LineSheet& sheet, const rt::Layer& area, std::size_t from, std::size_t to) const;

    std::unordered_map<const rt::Layer*, Entry> entries_;
    std::uint64_t rebuilds_ = 0;
};

}  // namespace render
