#pragma once
#include <cairo.h>

#include <memory>
#include <string>

#include "desktop/SdlHandles.h"
#include "runtime/DebugLog.h"
#include "runtime/Geometry.h"

namespace desktop {

// Shows the stage picture in the window: scaled to fit with its aspect kept, black bars around.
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

private:
    StageView(RendererPtr renderer, int width, int height, rt::DebugLog& log)
        : renderer_(std::move(renderer)), width_(width), height_(height), log_(log) {}

    RendererPtr renderer_;
    TexturePtr texture_;
    int width_;
    int height_;
    rt::DebugLog& log_;
    bool sizeWarned_ = false;
};

}  // namespace desktop
