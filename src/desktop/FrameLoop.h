#pragma once
#include <SDL.h>

#include <chrono>
#include <cstdint>

#include "desktop/CursorShapes.h"
#include "desktop/FrameClock.h"
#include "desktop/PointerInput.h"
#include "desktop/SdlSoundSystem.h"
#include "desktop/SdlWindow.h"
#include "desktop/StageView.h"
#include "render/Renderer.h"
#include "runtime/Stage.h"

namespace desktop {

// Runs the stage in the window until the program quits: ticks at the stage's frame rate, input
// between ticks, a redraw only when something changed. It sleeps in SDL_WaitEventTimeout until
// the next deadline, so an idle program uses next to no processor time.
class FrameLoop {
public:
    // Pointer moves redraw at once when the stage changed, at most this often (dragging stays smooth).
    static constexpr double kInputRedrawMs = 1000.0 / 60.0;

    FrameLoop(rt::Stage& stage, SdlWindow& window, SdlSoundSystem& sound, StageView& view);
    void run();

private:
    using Clock = FrameClock::Clock;

    void dispatch(const SDL_Event& e);
    void showPointerShape();
    void draw(Clock::time_point now);
    Clock::time_point deadline() const;

    rt::Stage& stage_;
    SdlWindow& window_;
    SdlSoundSystem& sound_;
    StageView& view_;
    render::Renderer renderer_;
    PointerInput pointer_;
    CursorShapes cursors_;
    FrameClock clock_;
    Clock::time_point lastDraw_{};
    std::uint64_t drawnRevision_ = 0;
    bool mustPresent_ = true;
    bool mustUpload_ = false;
};

}  // namespace desktop
