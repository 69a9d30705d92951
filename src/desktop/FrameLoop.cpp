/*
 * Each round sleeps until the next deadline or an event, hands events to sound, pointer or window,
 * makes the ticks that are due and then draws if needed. What the stage shows is tracked by its
 * revision, compared with the one last drawn; two flags ask for a fresh upload or a fresh present
 * on top of that. Events set the flags and draw clears them, so several events in one round cost a
 * single present.
 */
#include "desktop/FrameLoop.h"

#include <algorithm>
#include <cmath>

namespace desktop {

namespace {

// A frame rate the loop can keep: a bad value in a start screen must not stop or flood it.
double frameMsOf(const rt::Stage& stage) {
    const double fps = stage.fps();
    // NaN, an infinite value or a rate outside 1 to 120 gives 24 fps, about 41.7 ms a tick.
    return std::isfinite(fps) && fps >= 1 && fps <= 120 ? 1000.0 / fps : 1000.0 / 24;
}

}  // namespace

FrameLoop::FrameLoop(rt::Stage& stage, SdlWindow& window, SdlSoundSystem& sound, StageView& view)
    : stage_(stage),
      window_(window),
      sound_(sound),
      view_(view),
      renderer_(stage.width(), stage.height()),
      pointer_(stage, view),
      clock_(frameMsOf(stage), Clock::now()) {}

void FrameLoop::run() {
    showPointerShape();
    draw(Clock::now());
    while (!window_.quitRequested()) {
        const auto wait = std::chrono::duration<double, std::milli>(deadline() - Clock::now()).count();
        // Rounded up: 0.4 ms left waits 1 ms, where rounding down would give 0 and spin until the
        // deadline.
        const int waitMs = wait <= 0 ? 0 : static_cast<int>(std::ceil(wait));
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, waitMs)) {
            dispatch(e);
            while (!window_.quitRequested() && SDL_PollEvent(&e)) dispatch(e);
        }
        const int due = clock_.takeDue(Clock::now());
        for (int i = 0; i < due && !window_.quitRequested(); ++i) {
            stage_.tick(clock_.frameMs());
            showPointerShape();
        }
        if (window_.quitRequested()) break;
        const auto now = Clock::now();
        const bool inputRedrawDue =
            stage_.revision() != drawnRevision_ &&
            std::chrono::duration<double, std::milli>(now - lastDraw_).count() >= kInputRedrawMs;
        if (due > 0 || inputRedrawDue || mustPresent_ || mustUpload_) draw(now);
    }
}

FrameLoop::Clock::time_point FrameLoop::deadline() const {
    auto next = clock_.nextTick();
    if (mustPresent_ || mustUpload_) return Clock::now();
    // The stage changed since the last draw, so wake before the tick if the redraw is due sooner:
    // at 24 fps with a draw at 0 ms, a drag at 5 ms shows at about 17 ms, not 42 ms.
    if (stage_.revision() != drawnRevision_) {
        const auto redraw = lastDraw_ + std::chrono::duration_cast<Clock::duration>(
                                            std::chrono::duration<double, std::milli>(kInputRedrawMs));
        next = std::min(next, redraw);
    }
    return next;
}

void FrameLoop::dispatch(const SDL_Event& e) {
    if (sound_.handle(e)) return;
    if (pointer_.handle(e)) {
        showPointerShape();
        return;
    }
    switch (e.type) {
    case SDL_QUIT:
        window_.quit();
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            mustPresent_ = true;
            // A window surface lost its picture as well; a texture keeps its own.
            if (view_.drawsIntoWindowSurface()) mustUpload_ = true;
        }
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        view_.recreateTexture();
        mustUpload_ = true;
        break;
    default:
        break;
    }
}

// The stage ends each step itself (freeing what it retired); the pointer shows the shape it asks for.
void FrameLoop::showPointerShape() {
    cursors_.show(stage_.shownPointerShape());
}

void FrameLoop::draw(Clock::time_point now) {
    const bool drew = renderer_.renderIfChanged(stage_);
    // Taken even when nothing was drawn; a revision left behind would keep the deadline in the
    // past and the loop spinning.
    drawnRevision_ = stage_.revision();
    if (drew || mustUpload_) {
        view_.upload(renderer_.surface(), mustUpload_ ? rt::Box{} : renderer_.drawnArea());
        mustUpload_ = false;
        mustPresent_ = true;
    }
    if (!mustPresent_) return;
    view_.present();
    mustPresent_ = false;
    lastDraw_ = now;
}

}  // namespace desktop
