#pragma once
#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

#include "desktop/SdlHandles.h"
#include "runtime/DebugLog.h"
#include "runtime/Geometry.h"

namespace desktop {

// Shows the stage picture in the window: scaled to fit with its aspect kept, black bars around.
// Through SDL's renderer where it is accelerated; where the only renderer would rasterize in
// software (no GPU, as on the old school machines and under a virtual X server), the picture goes
// straight into the window's surface instead, and at the stage's own size only the parts that
// were drawn again are copied and sent to the screen.
class StageView {
public:
    // Null, with the reason in `why`, when SDL has no renderer for the window.
    static std::unique_ptr<StageView> create(SDL_Window* window, int width, int height, rt::DebugLog& log,
                                             std::string& why);

    // Copies a picture of the stage size (Cairo ARGB32 or RGB24) into the texture: only `area`
    // (stage pixels) when it is given, else all of it.
    void upload(cairo_surface_t* picture, const rt::Box& area = {});
    void present();
    // The render device was lost or its targets reset: the texture must be made and filled again.
    void recreateTexture();
    // A point in window pixels in stage coordinates; outside the stage when in the bars or beyond.
    rt::Point windowToStage(int x, int y) const;
    // A mouse event's position in stage coordinates: a renderer reports it so already.
    rt::Point eventToStage(int x, int y) const { return renderer_ ? rt::Point{double(x), double(y)} : windowToStage(x, y); }
    bool drawsIntoWindowSurface() const { return !renderer_; }

private:
    StageView(RendererPtr renderer, SDL_Window* window, int width, int height, rt::DebugLog& log)
        : renderer_(std::move(renderer)), window_(window), width_(width), height_(height), log_(log) {}
    // The stage's place in the window, letterboxed, and the window's size.
    SDL_Rect placement(int& windowW, int& windowH) const;
    void presentToSurface();

    RendererPtr renderer_;  // null: drawing into the window surface
    SDL_Window* window_;
    cairo_surface_t* picture_ = nullptr;  // the last picture uploaded, for the surface path
    std::vector<SDL_Rect> changed_;       // stage pixels to send, for the surface path
    bool whole_ = true;                   // the surface path sends the whole window next
    TexturePtr texture_;
    int width_;
    int height_;
    rt::DebugLog& log_;
    bool sizeWarned_ = false;
};

}  // namespace desktop
