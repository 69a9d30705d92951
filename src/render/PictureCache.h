#pragma once
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "CairoHandles.h"
#include "LogSink.h"
#include "runtime/ScreenDocument.h"

namespace render {

// The pictures of the install folder, read once per file. PNG files are kept as read; SVG files
// keep their parsed document and one drawn surface per pixel size.
class PictureCache {
public:
    // Draws the picture stretched into its box (0,0 to width,height). A file that cannot be read
    // is reported once and draws nothing.
    void draw(cairo_t* cr, const rt::PictureDef& def, double alpha, const LogSink& log, std::uint64_t frame);
    // Forgets drawn pictures unused since `before`; files that failed stay remembered.
    void sweep(std::uint64_t before);
    std::size_t size() const { return sources_.size(); }

private:
    struct Source {
        bool failed = false;
        SurfacePtr png;
        GObjectPtr<RsvgHandle> svg;
        double svgWidth = 0, svgHeight = 0;  // the document's own size, to stretch it to the box
        std::map<std::pair<int, int>, SurfacePtr> drawn;
        std::uint64_t lastUsed = 0;
    };
    Source& load(const rt::PictureDef& def, const LogSink& log);
    cairo_surface_t* svgAt(Source& s, const rt::PictureDef& def, int width, int height, const LogSink& log);

    std::unordered_map<std::string, Source> sources_;
};

}  // namespace render
