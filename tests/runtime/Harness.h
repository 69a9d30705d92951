#pragma once
// A stage over the small fixture screens in tests/fixtures/runtime, with simulated sound and a
// recording window. The fixture classes have no code of their own; tests attach what they need.
#include <gtest/gtest.h>

#include <string>

#include "runtime/Stage.h"

namespace fixture {

class Harness {
public:
    explicit Harness(const char* screen = "timeline") {
        registry.addScreen("fixture", [](rt::Clip&) { return nullptr; });
        registry.addScreen("page", [](rt::Clip&) { return nullptr; });
        started = stage.start(screen);
    }
    rt::Clip& screen() { return *stage.startScreen(); }
    template <typename T = rt::Element>
    std::shared_ptr<T> get(std::string_view name) {
        return std::dynamic_pointer_cast<T>(screen().child(name));
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) stage.tick();
    }
    void click(rt::Point p) {
        stage.pointerMove(p);
        stage.pointerDown(p);
        stage.pointerUp(p);
    }

    rt::Registry registry;
    rt::DebugLog log;
    rt::RecordingWindow window;
    rt::SimulatedSoundSystem sound;
    rt::Stage stage{rt::StageOptions{std::string(PLAYROOM_FIXTURES) + "/runtime", &sound, &window, &log, &registry}};
    bool started = false;
};

}  // namespace fixture
