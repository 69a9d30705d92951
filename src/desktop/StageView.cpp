/*
 * Puts the finished stage picture on the window by one of two paths chosen at creation: a texture
 * drawn by an SDL renderer or, where that renderer would work on the processor, a direct copy into
 * the window's surface. A null renderer marks the surface path from then on. Upload takes new
 * pixels and present shows them; on the surface path upload only notes the picture and what
 * changed, and the copying waits for present. Both paths centre the stage between black bars.
 */
#include "desktop/StageView.h"

#include <algorithm>
#include <cmath>

namespace desktop {

namespace {

// True when the renderer draws on the processor: SDL's own software renderer, or OpenGL through a
// software rasterizer, whose present of a scaled full-window texture costs most of a frame.
bool rasterizesInSoftware(SDL_Renderer* renderer, std::string& which) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
    which = info.name ? info.name : "";
    if (!(info.flags & SDL_RENDERER_ACCELERATED)) return true;
    // Only names that start with "opengl", such as "opengles2", are looked into further; for the
    // others SDL's accelerated flag decides.
    if (which.rfind("opengl", 0) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kRenderer = 0x1F01;  // GL_RENDERER
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kRenderer) : nullptr;
    if (!name) return false;
    const std::string gl(reinterpret_cast<const char*>(name));
    which += " on " + gl;
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
        if (gl.find(soft) != std::string::npos) return true;
    }
    return false;
}

}  // namespace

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
    std::string which;
    if (rasterizesInSoftware(renderer.get(), which)) {
        // SDL does not allow a window's surface and a renderer on the same window, so the renderer
        // is freed before the surface is asked for.
        renderer.reset();
        // Else SDL would give the window surface a texture of that same renderer to live in.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (SDL_GetWindowSurface(window)) {
            log.line("window: no accelerated renderer (" + which + "); the stage goes straight into the window");
            return std::unique_ptr<StageView>(new StageView(nullptr, window, width, height, log));
        }
        // Without a window surface the renderer must do after all.
        renderer.reset(SDL_CreateRenderer(window, -1, 0));
        if (!renderer) {
            why = SDL_GetError();
            return nullptr;
        }
    }
    // Letterboxes the stage and turns mouse event positions into stage coordinates.
    if (SDL_RenderSetLogicalSize(renderer.get(), width, height) != 0) {
        why = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<StageView> view(new StageView(std::move(renderer), window, width, height, log));
    view->recreateTexture();
    if (!view->texture_) {
        why = SDL_GetError();
        return nullptr;
    }
    return view;
}

void StageView::recreateTexture() {
    // The surface path has no texture; marking the whole picture makes the next present fill the
    // window again.
    if (!renderer_) {
        whole_ = true;
        return;
    }
    // This format matches Cairo's ARGB32 in memory, both a 32-bit word in the machine's byte
    // order, so rows are copied without conversion.
    texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width_, height_));
    if (!texture_) {
        log_.line(std::string("window: cannot make the stage texture: ") + SDL_GetError());
        return;
    }
    // The frame is opaque and already premultiplied: blending would darken its edges.
    SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);
}

void StageView::upload(cairo_surface_t* picture, const rt::Box& area) {
    if ((renderer_ && !texture_) || !picture) return;
    cairo_surface_flush(picture);
    // The pixels are later read by stage size at 4 bytes each, so a picture of another size or
    // format would come out garbled or be read past its end.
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
        // Rounded outwards to include partly covered pixels, then cut to the stage: 10.3 to 20.2
        // becomes 10 to 21, width 11, and -5 becomes 0.
        const int x0 = std::clamp(static_cast<int>(std::floor(area.minX)), 0, width_);
        const int y0 = std::clamp(static_cast<int>(std::floor(area.minY)), 0, height_);
        const int x1 = std::clamp(static_cast<int>(std::ceil(area.maxX)), 0, width_);
        const int y1 = std::clamp(static_cast<int>(std::ceil(area.maxY)), 0, height_);
        if (x1 <= x0 || y1 <= y0) return;
        part = {x0, y0, x1 - x0, y1 - y0};
    }
    if (!renderer_) {
        // Only the pointer is kept, so the picture must still exist when present reads it.
        // Rectangles pile up in case several uploads come before one present.
        picture_ = picture;
        if (area.valid) changed_.push_back(part);
        else whole_ = true;
        return;
    }
    const int stride = cairo_image_surface_get_stride(picture);
    const unsigned char* first = cairo_image_surface_get_data(picture) + part.y * stride + part.x * 4;
    SDL_UpdateTexture(texture_.get(), &part, first, stride);
}

// Fits the stage into the window with its shape kept and halves the spare room: 1024 by 768 in a
// 1920 by 1080 window scales by 1.40625 to 1440 by 1080, with 240 left at each side. The window's
// size goes back through the parameters.
SDL_Rect StageView::placement(int& windowW, int& windowH) const {
    SDL_GetWindowSize(window_, &windowW, &windowH);
    const double scale = std::min(static_cast<double>(windowW) / width_, static_cast<double>(windowH) / height_);
    const int w = std::max(1, static_cast<int>(std::lround(width_ * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(height_ * scale)));
    return {(windowW - w) / 2, (windowH - h) / 2, w, h};
}

void StageView::presentToSurface() {
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    if (!target || !picture_) return;
    int ww = 0, wh = 0;
    const SDL_Rect place = placement(ww, wh);
    // Copying single rectangles needs an unscaled stage and one surface pixel for each window
    // unit; otherwise the whole stage is drawn again.
    const bool oneToOne = place.w == width_ && place.h == height_ && target->w == ww && target->h == wh;
    // Wraps Cairo's pixels without copying them, so freeing this surface below leaves the picture
    // intact.
    SDL_Surface* stage = SDL_CreateRGBSurfaceWithFormatFrom(cairo_image_surface_get_data(picture_), width_, height_, 32,
                                                            cairo_image_surface_get_stride(picture_), SDL_PIXELFORMAT_ARGB8888);
    if (!stage) return;
    SDL_SetSurfaceBlendMode(stage, SDL_BLENDMODE_NONE);
    if (oneToOne && !whole_) {
        // Only what was drawn again, placed as it lies in the window.
        std::vector<SDL_Rect> rects;
        for (SDL_Rect r : changed_) {
            SDL_Rect to{r.x + place.x, r.y + place.y, r.w, r.h};
            SDL_BlitSurface(stage, &r, target, &to);
            // Built afresh rather than from `to`, because SDL_BlitSurface writes the clipped
            // rectangle back into it.
            rects.push_back({r.x + place.x, r.y + place.y, r.w, r.h});
        }
        if (!rects.empty()) SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
    } else {
        SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
        SDL_Rect to = place;
        // SDL_SoftStretchLinear takes only surfaces of the same format, so SDL_BlitScaled stands
        // in where the window's differs.
        if (oneToOne) SDL_BlitSurface(stage, nullptr, target, &to);
        else if (SDL_SoftStretchLinear(stage, nullptr, target, &to) != 0) SDL_BlitScaled(stage, nullptr, target, &to);
        SDL_UpdateWindowSurface(window_);
    }
    SDL_FreeSurface(stage);
    changed_.clear();
    whole_ = false;
}

void StageView::present() {
    if (!renderer_) {
        presentToSurface();
        return;
    }
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    if (texture_) SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer_.get());
}

rt::Point StageView::windowToStage(int x, int y) const {
    if (!renderer_) {
        int ww = 0, wh = 0;
        const SDL_Rect place = placement(ww, wh);
        // Undoes placement: with 1440 by 1080 in a 1920 by 1080 window, x 960 gives (960 - 240) *
        // 1024 / 1440 = 512, and x 0 gives about -170.7, left of the stage.
        return {(x - place.x) * static_cast<double>(width_) / place.w, (y - place.y) * static_cast<double>(height_) / place.h};
    }
    float lx = 0, ly = 0;
    SDL_RenderWindowToLogical(renderer_.get(), x, y, &lx, &ly);
    return {lx, ly};
}

}  // namespace desktop
