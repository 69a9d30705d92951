#pragma once
// A stage started on one of the small screens in tests/fixtures/boards, whose class runs the code a
// test gives it when frame 1 is entered. Simulated sound, a recording window, test time.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "runtime/Stage.h"

namespace fixture {

class BoardHarness {
public:
    // `setUp` runs in the screen's frame action of frame 1, like a page's set-up.
    BoardHarness(const char* screen, std::function<void(rt::Clip&)> setUp) {
        const std::string className = std::string("fixture/") + screen;
        registry.addScreen(className, [setUp = std::move(setUp)](rt::Clip& c) -> std::unique_ptr<rt::ClipCode> {
            c.addFrameAction(1, "setUp", [&c, setUp] { setUp(c); });
            return nullptr;
        });
        stage.setTracer([this](const std::string& line) { trace.push_back(line); });
        started = stage.start(screen);
    }
    // The stage stops its sounds as it goes, after `trace` has gone: it traces no more.
    ~BoardHarness() { stage.setTracer({}); }
    rt::Clip& screen() { return *stage.startScreen(); }
    template <typename T = rt::Element>
    std::shared_ptr<T> get(std::string_view name) {
        return std::dynamic_pointer_cast<T>(screen().child(name));
    }
    int frameOf(std::string_view name) {
        auto c = get<rt::Clip>(name);
        return c ? c->currentFrame() : -1;
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) stage.tick();
    }
    // A click at the element's registration point, as the pointer would make it.
    void click(const std::string& name) {
        const rt::Point p = get(name)->localToStage({0, 0});
        stage.pointerMove(p);
        stage.pointerDown(p);
        stage.pointerUp(p);
    }
    // How many trace lines since the start contain `text`.
    int seen(std::string_view text) const {
        int n = 0;
        for (const auto& l : trace) n += l.find(text) != std::string::npos;
        return n;
    }

    rt::Registry registry;
    rt::DebugLog log;
    rt::RecordingWindow window;
    rt::SimulatedSoundSystem sound;
    rt::Stage stage{rt::StageOptions{std::string(PLAYROOM_FIXTURES) + "/boards", &sound, &window, &log, &registry}};
    std::vector<std::string> trace;
    bool started = false;
};

}  // namespace fixture
