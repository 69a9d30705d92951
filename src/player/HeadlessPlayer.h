#pragma once
// The program without a window: the real runtime, real screen files and simulated sound, driven
// by test time. Tests and the script runner use it.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Stage.h"

namespace player {

class HeadlessPlayer {
public:
    // With no registry given, the program's own classes are bound.
    explicit HeadlessPlayer(std::filesystem::path installDir, const rt::Registry* registry = nullptr);

    bool start(std::string_view path = "start");
    rt::Stage& stage() { return stage_; }
    rt::DebugLog& log() { return log_; }
    rt::RecordingWindow& window() { return window_; }
    rt::SimulatedSoundSystem& sound() { return sound_; }
    const std::vector<std::string>& trace() const { return trace_; }
    // The test time of each trace line.
    const std::vector<double>& traceTimes() const { return traceMs_; }
    void clearTrace() {
        trace_.clear();
        traceMs_.clear();
    }

    void ticks(int n = 1);
    // Ticks until at least `ms` of test time has passed.
    void advanceMs(double ms);
    // Ticks until the loader has nothing pending, at most `maxTicks`; false if it never settled.
    bool settle(int maxTicks = 10);

    // Finds an element by instance name, or by a path of names ("ld1/a5"); topmost first.
    rt::ElementPtr find(std::string_view path) const;
    template <typename T>
    std::shared_ptr<T> findAs(std::string_view path) const {
        return std::dynamic_pointer_cast<T>(find(path));
    }
    // A stage point where a real pointer would reach the element (or something inside it).
    std::optional<rt::Point> pointOn(const rt::Element& e) const;

    // Pointer by coordinates.
    void move(rt::Point p) { stage_.pointerMove(p); }
    void press(rt::Point p) { stage_.pointerDown(p); }
    void release(rt::Point p) { stage_.pointerUp(p); }
    void click(rt::Point p);
    void drag(rt::Point from, rt::Point to, int steps = 4);
    // Pointer by instance name: false (and a log line) when the element is missing or cannot be reached.
    bool click(std::string_view name);
    bool press(std::string_view name);
    bool release(std::string_view name);
    bool moveTo(std::string_view name);
    bool drag(std::string_view name, rt::Point to, int steps = 4);

    // What each slot of the start screen holds: the request path of its screen, or "" when empty.
    std::string slotContent(std::string_view slot) const;
    std::string describe(const rt::Element& e) const;

private:
    std::optional<rt::Point> reach(std::string_view name, const char* what);
    static const rt::Registry& programRegistry();

    rt::DebugLog log_;
    rt::RecordingWindow window_;
    rt::SimulatedSoundSystem sound_;
    std::vector<std::string> trace_;
    std::vector<double> traceMs_;
    rt::Stage stage_;
    void record(std::string line);
};

}  // namespace player
