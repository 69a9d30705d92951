/*
 * Creates the window and moves it between desktop full screen and a centred window that holds the
 * stage. Window display goes through one sizing step, which shrinks the stage to the room the
 * desktop leaves inside the window's borders but never enlarges it. A stage size set during full
 * screen is only stored and takes effect on leaving it.
 */
#include "desktop/SdlWindow.h"

#include <algorithm>
#include <cmath>

namespace desktop {

namespace {

// A failed query falls back to 1024 by 768 at the origin, so callers still get a usable size.
SDL_Rect displayBounds(int display) {
    SDL_Rect r{0, 0, 1024, 768};
    if (SDL_GetDisplayBounds(display, &r) != 0) r = {0, 0, 1024, 768};
    return r;
}

// Full screen is the window manager's to carry out; without one, SDL would leave the window at
// its windowed size and place, so it first covers the display by itself.
void coverDisplay(SDL_Window* window) {
    const SDL_Rect desk = displayBounds(std::max(0, SDL_GetWindowDisplayIndex(window)));
    SDL_SetWindowPosition(window, desk.x, desk.y);
    SDL_SetWindowSize(window, desk.w, desk.h);
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::create(const std::string& title, rt::DebugLog& log, std::string& why) {
    const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_FULLSCREEN_DESKTOP;
    const SDL_Rect desk = displayBounds(0);
    WindowPtr window(SDL_CreateWindow(title.c_str(), desk.x, desk.y, desk.w, desk.h, flags));
    if (!window) {
        why = SDL_GetError();
        return nullptr;
    }
    return std::unique_ptr<SdlWindow>(new SdlWindow(std::move(window), log));
}

bool SdlWindow::fullScreen() const {
    // The desktop flag has several bits and shares one with plain SDL_WINDOW_FULLSCREEN, so only a
    // match of the whole mask counts.
    return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void SdlWindow::setFullScreen(bool on) {
    if (on == fullScreen()) return;
    if (on) coverDisplay(window_.get());
    if (SDL_SetWindowFullscreen(window_.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        log_.line(std::string("window: cannot switch to ") + (on ? "full screen" : "window display") + ": " +
                  SDL_GetError());
        return;
    }
    // Without a window manager SDL leaves the window at desktop size.
    if (!on) restoreWindowedSize();
}

void SdlWindow::setStageSize(int width, int height) {
    // At least 1, since restoreWindowedSize divides by both.
    stageWidth_ = std::max(1, width);
    stageHeight_ = std::max(1, height);
    if (!fullScreen()) restoreWindowedSize();
}

void SdlWindow::show() {
    SDL_ShowWindow(window_.get());
    SDL_RaiseWindow(window_.get());
}

void SdlWindow::restoreWindowedSize() {
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_.get()));
    SDL_Rect usable{0, 0, stageWidth_, stageHeight_};
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0) usable = {0, 0, stageWidth_, stageHeight_};
    int top = 0, left = 0, bottom = 0, right = 0;
    SDL_GetWindowBordersSize(window_.get(), &top, &left, &bottom, &right);  // stays 0 without a window manager
    const double roomW = std::max(1, usable.w - left - right);
    const double roomH = std::max(1, usable.h - top - bottom);
    // A 1024 by 768 stage with room for 1000 by 576 takes the smaller of 0.98 and 0.75 and becomes
    // 768 by 576; the 1.0 stops a larger desktop from enlarging it.
    const double scale = std::min({1.0, roomW / stageWidth_, roomH / stageHeight_});
    const int w = std::max(1, static_cast<int>(std::floor(stageWidth_ * scale)));
    const int h = std::max(1, static_cast<int>(std::floor(stageHeight_ * scale)));
    SDL_SetWindowSize(window_.get(), w, h);
    // Placed after sizing, because SDL centres by the window's current size.
    SDL_SetWindowPosition(window_.get(), SDL_WINDOWPOS_CENTERED_DISPLAY(display), SDL_WINDOWPOS_CENTERED_DISPLAY(display));
}

}  // namespace desktop
