#pragma once
#include <memory>
#include <string>

#include "desktop/SdlHandles.h"
#include "runtime/DebugLog.h"
#include "runtime/Window.h"

namespace desktop {

// The program's one window. It starts hidden in desktop full screen; the frame loop shows it
// once the stage knows its size. Window display is the stage size, or smaller to fit the desktop.
class SdlWindow final : public rt::Window {
public:
    // Null, with the reason in `why`, when SDL cannot make a window.
    static std::unique_ptr<SdlWindow> create(const std::string& title, rt::DebugLog& log, std::string& why);

    void setFullScreen(bool on) override;
    bool fullScreen() const override;
    void quit() override { quitRequested_ = true; }

    bool quitRequested() const { return quitRequested_; }
    void setStageSize(int width, int height);
    void show();
    SDL_Window* handle() const { return window_.get(); }

private:
    SdlWindow(WindowPtr window, rt::DebugLog& log) : window_(std::move(window)), log_(log) {}
    void restoreWindowedSize();

    WindowPtr window_;
    rt::DebugLog& log_;
    int stageWidth_ = 1024;
    int stageHeight_ = 768;
    bool quitRequested_ = false;
};

}  // namespace desktop
