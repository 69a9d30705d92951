#pragma once
#include <SDL.h>

#include "desktop/StageView.h"
#include "runtime/Stage.h"

namespace desktop {

// Turns SDL mouse events into the stage's press, move and release, in stage coordinates.
//
// The view gives mouse positions in stage pixels: (x - bar) / scale, not clamped, so the bars and
// the space beyond a window give points off the stage.
// Only the left button presses; every press delivered is matched by one release.
class PointerInput {
public:
    PointerInput(rt::Stage& stage, const StageView& view) : stage_(stage), view_(view) {}

    // Feeds one event to the stage; false when it is no pointer event.
    bool handle(const SDL_Event& e);

private:
    void leaveWindow(SDL_Window* window);

    rt::Stage& stage_;
    const StageView& view_;
    bool pressed_ = false;
    rt::Point last_;
};

}  // namespace desktop
