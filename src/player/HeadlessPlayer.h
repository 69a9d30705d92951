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

    // An element as scripts name it: like find, but a slot's name (ld, ld1, ld2) stands for the
    // screen it holds, and a path may begin with `screen`, the screen shown.
    rt::ElementPtr element(std::string_view path) const;
    // The screen shown: of the slots that hold a screen, the topmost (at rest only one holds one).
    rt::ClipPtr shownScreen() const;
    // Its slot's request path, or "" when no slot holds a screen.
    std::string shownScreenPath() const;
    // In stage coordinates: the centre of the element's box, and its registration point.
    static std::optional<rt::Point> boxCentre(const rt::Element& e);
    static rt::Point registrationPoint(const rt::Element& e) { return e.localToStage({0, 0}); }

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
    // Presses where a real pointer reaches `item`, moves in steps and releases where the item's
    // registration point lands on `goal` if it follows the pointer. False when nothing of it takes
    // the pointer.
    bool drop(const rt::Element& item, rt::Point goal, int steps = 4);
    // A press, four moves in a zigzag and a release, all inside the box (stage coordinates).
    void scribble(const rt::Box& box);

    // What each slot of the start screen holds: the request path of its screen, or "" when empty.
    std::string slotContent(std::string_view slot) const;
    // One line: name, kind, place, visibility, alpha, pointer hits, timeline state, glow.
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
