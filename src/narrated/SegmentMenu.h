#pragma once
// The menu of one learning scene: the intro halts at the menu frame, where eight buttons wake, a1
// and b1 to a4 and b4; each pair plays its segment, which runs to its end frame and parks the
// playhead at the scene's return label, where the menu works again.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "runtime/Clip.h"
#include "runtime/ScreenNeeds.h"

namespace narrated {

struct SegmentValues {
    std::string scene;                       // "scene1"
    int menuFrame = 0;                       // frames count within the scene
    std::array<std::string, 4> startLabels;  // one per segment
    std::string returnLabel;
    std::array<int, 4> endFrames{};
    int haltingFrame = 0;                    // 0: none
};

class SegmentMenu {
public:
    static constexpr int kSegments = 4;
    using Handler = std::function<void(rt::Element& button)>;

    // `aFun` and `bFun` are the screen's handlers of the a<k> and b<k> buttons.
    SegmentMenu(rt::Clip& screen, SegmentValues values, Handler aFun, Handler bFun);

    // Attaches the frame actions of the scene's menu frame, end frames and halting frame.
    void attach();
    // Plays the scene from the start label of segment k; a k outside 1..4 is logged and ignored.
    void playSegment(int k);
    const SegmentValues& values() const { return values_; }

    // What the scene's file must hold for this menu: its buttons from the menu frame on, its labels.
    static void declare(const SegmentValues& values, rt::ScreenNeeds& needs);

private:
    rt::Clip& screen_;
    SegmentValues values_;
    Handler aFun_, bFun_;
};

}  // namespace narrated
