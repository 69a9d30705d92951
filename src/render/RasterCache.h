#pragma once
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "CairoHandles.h"
#include "runtime/Element.h"
#include "runtime/Geometry.h"

namespace render {

// True when the box meets one of the boxes.
bool meetsAny(const rt::Box& box, const std::vector<rt::Box>& boxes);

// Retained drawing. An element whose subtree has not changed for a few frames is kept as a raster
// of device pixels at its transform and composited instead of drawn again: texts are not laid out
// and set again, cards not filled and stroked again, scaled pictures not filtered again. Any change
// inside the subtree or to its transform, other than a move by whole pixels, lets the raster go.
class RasterCache {
public:
    static constexpr std::uint64_t kSettleFrames = 2;  // unchanged this long before it is kept
    static constexpr std::size_t kBudget = 48u << 20;  // bytes of rasters kept at most

    // Draws the element's glow and content onto a context whose transform is set.
    using Content = std::function<void(cairo_t* cr)>;
    // Where the element's drawing reaches at a device transform.
    using Reach = std::function<rt::Box(const rt::Matrix& device)>;

    explicit RasterCache(int stageWidth = 1024, int stageHeight = 768);
    // Whether an element of this kind, drawn at cr's transform, is worth keeping as a raster.
    static bool worthKeeping(const rt::Element& e, cairo_t* cr);
    // Paints the element from its raster under cr's current transform at `alpha`, making the
    // raster first when it has settled; false when the caller must draw it itself. A raster that
    // meets none of `only` (device boxes; null: all) is not painted at all.
    bool draw(cairo_t* cr, const rt::Element& e, double alpha, std::uint64_t frame, const std::vector<rt::Box>* only,
              const Reach& reach, const Content& content);
    // Adds where the kept rasters of changed subtrees were last painted: the subtree is drawn there
    // whole again, so no part of it is drawn cut by the edge of a redrawn area (Cairo covers a path
    // cut by a clip a little differently from the whole path).
    void addChanged(std::vector<rt::Box>& boxes) const;
    void sweep(std::uint64_t before);
    void clear();
    std::size_t size() const { return entries_.size(); }
    std::size_t keptBytes() const { return bytes_; }
    // How many rasters were made, for tests.
    std::uint64_t made() const { return made_; }

private:
    struct Entry {
        std::weak_ptr<const rt::Element> element;
        std::uint64_t revision = 0;  // the subtree's content revision when it was last seen
        std::uint64_t since = 0;     // the frame since which it is unchanged
        bool refused = false;        // not worth it or not possible, until it changes
        cairo_matrix_t matrix{};
        SurfacePtr raster;
        int x = 0, y = 0, width = 0, height = 0;  // the raster's place in device pixels at `matrix`
        rt::Box shown;  // where it was painted last
        std::uint64_t lastUsed = 0;
    };
    void drop(Entry& e);

    double maxArea_;
    std::unordered_map<const rt::Element*, Entry> entries_;
    std::size_t bytes_ = 0;
    std::uint64_t made_ = 0;
};

}  // namespace render
