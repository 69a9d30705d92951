#pragma once
#include <cairo.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "CairoHandles.h"
#include "DamageTracker.h"
#include "GlowCache.h"
#include "LineCache.h"
#include "LogSink.h"
#include "PictureCache.h"
#include "RasterCache.h"
#include "StrokeAreaCache.h"
#include "TextCache.h"
#include "runtime/Stage.h"

namespace render {

// Draws a display tree onto an ARGB32 surface of the stage's size. It reads the tree and never
// changes it; what is costly to draw (pictures, laid-out texts, glows, many pen lines) is kept
// between frames.
class Renderer {
public:
    Renderer(int width, int height);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Where faults go (a missing picture, an unreadable font), one line each. Without one,
    // renderIfChanged reports to the stage's debug log.
    void setLog(LogSink log) { log_ = std::move(log); }

    // Draws the stage's tree when it changed since the last draw; returns whether it drew. Only
    // the parts of the stage whose picture changed are drawn again.
    bool renderIfChanged(rt::Stage& stage);
    // The stage area that the last renderIfChanged drew, in pixels; for uploading only that part.
    const rt::Box& drawnArea() const { return drawnArea_; }
    // The next renderIfChanged draws even when nothing changed (the window lost its picture).
    void invalidate() {
        drawnOnce_ = false;
        damage_.forget();
    }
    // Draws a whole tree onto the surface, over white. The next renderIfChanged draws everything.
    void render(const rt::Element& root);
    // Draws a tree onto any context, under the context's current transform.
    void draw(const rt::Element& root, cairo_t* cr);

    cairo_surface_t* surface() const { return surface_.get(); }
    int width() const { return width_; }
    int height() const { return height_; }

    // Characters of a text that no font can show (drawn as boxes); 0 when every one has ink.
    int unknownGlyphs(const rt::StaticText& text);
    const GlowCache& glows() const { return glows_; }
    const LineCache& lines() const { return lines_; }
    const StrokeAreaCache& strokeAreas() const { return areas_; }
    const RasterCache& rasters() const { return rasters_; }
    // Bytes of the surfaces that keep drawn lines, of single layers and of drawing areas.
    std::size_t keptLineBytes() const { return lines_.keptBytes() + areas_.keptBytes(); }

private:
    struct State {
        cairo_t* cr = nullptr;
        double alpha = 1;     // not yet applied by a group
        bool plain = false;   // drawing a glow's shape: no glows, no kept lines
        bool retaining = false;  // drawing onto a raster being kept: none inside it
        rt::Matrix stageToDevice;  // places masks, which are found through the stage
        rt::Box stage;        // the visible area in device pixels
        const LogSink* log = nullptr;
        const std::vector<rt::Box>* only = nullptr;  // the device boxes being drawn, null: all
    };
    void drawClipped(const rt::Element& root, cairo_t* cr, const std::vector<rt::Box>* only);
    void drawElement(const rt::Element& e, const State& s);
    void drawContent(const rt::Element& e, const State& s);
    void drawGlow(const rt::Element& e, const rt::Glow& glow, const State& s);
    bool clipToMask(const rt::Element& mask, const State& s);
    void useDocumentFonts(const rt::Element& e, const LogSink* log);
    // A text's box and ink in its own coordinates.
    rt::Box textExtent(const rt::StaticText& text);
    void paint(const rt::Element& root, const std::vector<rt::Box>& only);

    int width_, height_;
    SurfacePtr surface_;
    LogSink log_;
    PictureCache pictures_;
    TextCache texts_;
    LineCache lines_;
    StrokeAreaCache areas_;
    RasterCache rasters_;
    std::uint64_t rasterFonts_ = 0;
    GlowCache glows_;
    DamageTracker damage_;
    rt::Box drawnArea_;
    std::uint64_t drawnFonts_ = 0;
    std::vector<std::weak_ptr<const rt::ScreenDocument>> fontDocuments_;  // whose fonts are registered
    std::uint64_t frame_ = 0;
    std::uint64_t drawnRevision_ = 0;
    bool drawnOnce_ = false;
};

}  // namespace render
