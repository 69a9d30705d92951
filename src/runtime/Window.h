#pragma once
#include <string>
#include <vector>

namespace rt {

// What the program asks of its window. The desktop shell implements it; tests record the calls.
class Window {
public:
    virtual ~Window() = default;
    virtual void setFullScreen(bool on) = 0;
    virtual bool fullScreen() const = 0;
    virtual void quit() = 0;
};

class RecordingWindow : public Window {
public:
    void setFullScreen(bool on) override {
        calls.push_back(on ? "full screen" : "window");
        full = on;
    }
    bool fullScreen() const override { return full; }
    void quit() override {
        calls.push_back("quit");
        quitRequested = true;
    }
    std::vector<std::string> calls;
    bool full = false;
    bool quitRequested = false;
};

}  // namespace rt
