/*
 * Keeps the table of choice pages and builds a page from one row. Construction only registers a
 * frame 1 action; when it runs, it wires the buttons and, the first time, sets up the canvas and
 * the board. What a page needs is worked out from the same row, so a change to the setup usually
 * needs its match there.
 */
#include "writing/ChoicePage.h"

#include "writing/CanvasPage.h"

namespace writing {

const std::vector<ChoicePageRow>& choicePages() {
    using namespace boards;
    constexpr PageButtons nav{1, 3, Prev::Prev};
    const auto judged = [](int count, ItemKind kind) { return ChoiceItems{"b", count, "bFun", kind}; };
    // Built on the first call and kept for the rest of the program, so references to its rows stay
    // valid.
    static const std::vector<ChoicePageRow> rows = {
        {"shu3/1", nav, judged(6, ItemKind::Button), {.rightItems = RightItems::of({1, 3, 4, 5})}},
        {"shu3/2", nav, judged(7, ItemKind::Button), {.rightItems = RightItems::of({1, 3, 4, 5, 7})}},
        {"shu3/5", nav, judged(6, ItemKind::Button), {.rightItems = RightItems::of({1, 2, 4, 5}), .revealClip = RevealClip::Yes}},
        {"shu3/6", nav, judged(7, ItemKind::Clip), {.rightItems = RightItems::of({1, 3, 4, 5, 7})}},
        {"shu3/9", nav, judged(6, ItemKind::Clip), {.rightItems = RightItems::of({1, 3, 5})}},
        {"shu3/21", nav, judged(6, ItemKind::Clip), {.rightItems = RightItems::of({1, 2, 3, 4}), .markRight = MarkRight::Yes}},
        // Named like tab buttons, but they only reveal their clips.
        {"shu3/3", nav, {"g", 4, "bFun", ItemKind::Button}, {.form = ChoiceForm::RevealOnly}},
        {"shu3/10", nav, {"b", 4, "bFun", ItemKind::Button}, {.form = ChoiceForm::RevealOnly}},
        {"shu3/20", nav, {"b", 0, "bFun", ItemKind::Button}, {.form = ChoiceForm::RevealOnly, .singles = {kRevealBtn}},
         OwnTimeline::StopsAtFrame1},
    };
    return rows;
}

// The frame action keeps a reference to the row, which therefore has to outlive the page; rows
// from choicePages() do.
ChoicePage::ChoicePage(rt::Clip& self, const ChoicePageRow& row) : canvas_(kExerciseCanvas), board_(row.items, row.options) {
    self.addFrameAction(1, "wire", [this, &self, &row] {
        buttons_.wire(self, row.buttons);
        if (!setUp_) {
            setUp_ = true;
            canvas_.setUp(self);
            // On a page that only reveals, this stays as constructed and is still handed to the
            // board.
            boards::FeedbackClips feedback;
            if (row.options.form == boards::ChoiceForm::Judging) feedback.find(self);
            board_.setUp(self, feedback);
        }
        // Outside the guard, so the page is stopped again whenever the action runs, not only on
        // the first run.
        if (row.timeline == OwnTimeline::StopsAtFrame1) self.stop();
    });
}

rt::ScreenNeeds ChoicePage::needs(const ChoicePageRow& row) {
    rt::ScreenNeeds needs;
    WritingButtons::declare(needs, row.buttons);
    boards::DrawingCanvas::declare(needs);
    // A temporary board built from the same items and options declares its own needs, so no page
    // has to exist yet.
    boards::ChoiceBoard(row.items, row.options).declare(needs);
    // Three cases follow: "shu3/1" judges and passes false below, "shu3/20" does not judge but
    // stops at frame 1 and passes true, and "shu3/3" declares no feedback clips.
    const bool judging = row.options.form == boards::ChoiceForm::Judging;
    // The reveal page with one button places the feedback clips and never plays them.
    if (judging || row.timeline == OwnTimeline::StopsAtFrame1) boards::FeedbackClips::declare(needs, !judging);
    if (row.timeline == OwnTimeline::StopsAtFrame1) needs.minFrames = 2;
    return needs;
}

}  // namespace writing
