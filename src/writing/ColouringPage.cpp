/*
 * Joins a colouring board to either a drawing canvas or a brush that follows the pointer, as the
 * page's row chooses. A frame 1 action wires the buttons on every run, and on the first run sets
 * up the tool, finds the feedback clips and hands them to the board. The constants below number
 * the swatches and targets both for the board and for the declared needs, which keeps the two in
 * step.
 */
#include "writing/ColouringPage.h"

#include "writing/CanvasPage.h"

namespace writing {

namespace {

// Also sets the frames required of the clips `b1` to `b6`: kColours + 1 = 3, so a third colour
// would require a fourth frame in each.
constexpr int kColours = 2;
constexpr int kTargets = 6;
constexpr const char* kBrush = "maomc";

// Lesson 23's targets: the even ones want colour 1, the odd ones colour 2.
std::vector<boards::WantedColour> byParity() {
    std::vector<boards::WantedColour> out;
    // Counts from 1 to match the target names, giving {1, 2}, {2, 1}, {3, 2} and so on up to {6,
    // 1}.
    for (int k = 1; k <= kTargets; ++k) out.push_back({k, k % 2 == 0 ? 1 : 2});
    return out;
}

}  // namespace

const std::vector<ColouringPageRow>& colouringPages() {
    using namespace boards;
    constexpr PageButtons nav{1, 3, Prev::Prev};
    static const std::vector<ColouringPageRow> rows = {
        {"shu3/13", nav, ColouringTool::Canvas,
         {.colourRule = ColourRule::WantedColour, .wantedBelow = 5, .swatchHandler = "seF", .targetHandler = "bFun"}},
        {"shu3/14", nav, ColouringTool::Canvas,
         {.colourRule = ColourRule::WantedColour, .wantedBelow = 4, .swatchHandler = "seF", .targetHandler = "bFun"}},
        {"shu3/23", nav, ColouringTool::Brush,
         {.colourRule = ColourRule::WantedColour, .wanted = byParity(), .swatchHandler = "seF", .targetHandler = "bFun"}},
    };
    return rows;
}

// The row is held by reference until frame 1 runs, so it must outlive the page, as the static rows
// of colouringPages() do.
ColouringPage::ColouringPage(rt::Clip& self, const ColouringPageRow& row)
    : canvas_(kExerciseCanvas),
      board_(boards::numbered("se", 1, kColours), boards::numbered("b", 1, kTargets), row.options) {
    self.addFrameAction(1, "wire", [this, &self, &row] {
        buttons_.wire(self, row.buttons);
        // The buttons are wired before this check, so a return to frame 1 wires them again but
        // leaves the tool and the board as they are.
        if (setUp_) return;
        setUp_ = true;
        if (row.tool == ColouringTool::Canvas) {
            canvas_.setUp(self);
        } else {
            brush_.start(self, kBrush, {.colourDisplay = boards::ColourDisplay::OwnFrame});
        }
        boards::FeedbackClips feedback;
        feedback.find(self);
        // A brush page passes the brush already started above; a canvas page passes a follower
        // that was never started.
        board_.setUp(self, feedback, row.tool == ColouringTool::Brush ? brush_ : boards::PointerFollower{});
    });
}

rt::ScreenNeeds ColouringPage::needs(const ColouringPageRow& row) {
    rt::ScreenNeeds needs;
    WritingButtons::declare(needs, row.buttons);
    // Mirrors the choice of tool in the constructor, so a page asks for the canvas or the brush,
    // not both.
    if (row.tool == ColouringTool::Canvas) {
        boards::DrawingCanvas::declare(needs);
    } else {
        boards::PointerFollower::declare(needs, kBrush, boards::ColourDisplay::OwnFrame, kColours);
    }
    needs.numbered("se", 1, kColours, {.path = {}, .kind = rt::NeedKind::ClipOrButton});
    needs.numbered("b", 1, kTargets, {.path = {}, .kind = rt::NeedKind::Clip, .minFrames = kColours + 1, .restsAtFrame1 = true});
    boards::FeedbackClips::declare(needs);
    return needs;
}

}  // namespace writing
