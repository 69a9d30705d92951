#include "desktop/StageView.h"

#include <algorithm>
#include <cmath>

namespace desktop {

std::unique_ptr<StageView> StageView::create(SDL_Window* window, int width, int height, rt::DebugLog& log,
                                             std::string& why) {
    // Read when a texture is made: the scaled stage is filtered, not blocky.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    RendererPtr renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC));
    if (!renderer) renderer.reset(SDL_CreateRenderer(window, -1, 0));
    if (!renderer) renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    if (!renderer) {
        why = SDL_GetError();
        return nullptr;
    }
    // Letterboxes the stage and turns mouse event positions into stage coordinates.
    if (SDL_RenderSetLogicalSize(renderer.get(), width, height) != 0) {
        why = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<StageView> view(new StageView(std::move(renderer), width, height, log));
    view->recreateTexture();
    if (!view->texture_) {
        why = SDL_GetError();
        return nullptr;
    }
    return view;
}

void StageView::recreateTexture() {
    texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width_, height_));
    if (!texture_) {
        log_.line(std::string("window: cannot make the stage texture: ") + SDL_GetError());
        return;
    }
    // The frame is opaque and already premultiplied: blending would darken its edges.
    SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);
}

void StageView::upload(cairo_surface_t* picture, const rt::Box& area) {
    if (!texture_ || !picture) return;
    cairo_surface_flush(picture);
    const bool fits = cairo_surface_get_type(picture) == CAIRO_SURFACE_TYPE_IMAGE &&
                      (cairo_image_surface_get_format(picture) == CAIRO_FORMAT_ARGB32 ||
                       cairo_image_surface_get_format(picture) == CAIRO_FORMAT_RGB24) &&
                      cairo_image_surface_get_width(picture) == width_ &&
                      cairo_image_surface_get_height(picture) == height_;
    if (!fits) {
        if (!sizeWarned_) log_.line("window: the stage picture is not a 32-bit image of the stage size; not shown");
        sizeWarned_ = true;
        return;
    }
    SDL_Rect part{0, 0, width_, height_};
    if (area.valid) {
        const int x0 = std::clamp(static_cast<int>(std::floor(area.minX)), 0, width_);
        const int y0 = std::clamp(static_cast<int>(std::floor(area.minY)), 0, height_);
        const int x1 = std::clamp(static_cast<int>(std::ceil(area.maxX)), 0, width_);
        const int y1 = std::clamp(static_cast<int>(std::ceil(area.maxY)), 0, height_);
        if (x1 <= x0 || y1 <= y0) return;
        part = {x0, y0, x1 - x0, y1 - y0};
    }
    const int stride = cairo_image_surface_get_stride(picture);
    const unsigned char* first = cairo_image_surface_get_data(picture) + part.y * stride + part.x * 4;
    SDL_UpdateTexture(texture_.get(), &part, first, stride);
}

void StageView::present() {
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    if (texture_) SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer_.get());
}

rt::Point StageView::windowToStage(int x, int y) const {
    float lx = 0, ly = 0;
    SDL_RenderWindowToLogical(renderer_.get(), x, y, &lx, &ly);
    return {lx, ly};
}

}  // namespace desktop
