#include "desktop/PointerInput.h"

namespace desktop {

bool PointerInput::handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_MOUSEMOTION:
        last_ = view_.eventToStage(e.motion.x, e.motion.y);
        stage_.pointerMove(last_);
        return true;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.button != SDL_BUTTON_LEFT) return true;
        // A release lost to another program (focus taken mid-press) is made up first.
        if (pressed_) stage_.pointerUp(last_);
        last_ = view_.eventToStage(e.button.x, e.button.y);
        pressed_ = true;
        stage_.pointerDown(last_);
        return true;
    case SDL_MOUSEBUTTONUP:
        if (e.button.button != SDL_BUTTON_LEFT || !pressed_) return true;
        // With the mouse captured this may lie outside the window: it stays there, unclamped,
        // so nothing at the stage's edge takes a drop or a click the child did not aim at.
        last_ = view_.eventToStage(e.button.x, e.button.y);
        pressed_ = false;
        stage_.pointerUp(last_);
        return true;
    case SDL_WINDOWEVENT:
        if (e.window.event != SDL_WINDOWEVENT_LEAVE) return false;
        leaveWindow(SDL_GetWindowFromID(e.window.windowID));
        return true;
    default:
        return false;
    }
}

// The pointer left the window: move it to where it went, so no button keeps its hover look.
void PointerInput::leaveWindow(SDL_Window* window) {
    if (pressed_ || !window) return;  // captured: the moves and the release still arrive
    int gx = 0, gy = 0, wx = 0, wy = 0;
    SDL_GetGlobalMouseState(&gx, &gy);
    SDL_GetWindowPosition(window, &wx, &wy);
    last_ = view_.windowToStage(gx - wx, gy - wy);
    stage_.pointerMove(last_);
}

}  // namespace desktop
