// The choice board on a small fixture (tests/fixtures/boards/choice.json): clip items a1..a6 with a
// mark on frame 2, button items a7 and a8, companions mc1..mc4, a reveal row b1..b3 tied to
// y1..y3, the single buttons btn and sond_btn, mark clips mmc1..mmc3. Every clip the board plays
// has five frames, rests on frame 1 and stops on its last.
#include <gtest/gtest.h>

#include <string>

#include "BoardHarness.h"
#include "boards/ChoiceBoard.h"

using boards::AnswerMarks;
using boards::ChoiceForm;
using boards::ChoiceItems;
using boards::ChoiceOptions;
using boards::ItemKind;
using boards::MarkRight;
using boards::RevealClip;
using boards::RightItems;
using fixture::BoardHarness;

namespace {

// `board` comes before `h` because the harness initializer starts the stage and sets the board up;
// in the other order the set-up would use a board not yet constructed.
struct Board {
    Board(ChoiceItems items, ChoiceOptions options) : board(std::move(items), std::move(options)) {}
    boards::ChoiceBoard board;
    BoardHarness h{"choice", [this](rt::Clip& page) {
                       boards::FeedbackClips feedback;
                       feedback.find(page);
                       board.setUp(page, feedback);
                   }};
    void click(const std::string& name) { h.click(name); }
    // Counts starts, not finished plays: a clip set going again before its end is traced again and
    // counts twice.
    int plays(const std::string& clip) const { return h.seen("clip " + clip + " plays from 2"); }
};

ChoiceItems clips(int n) { return {.prefix = "a", .count = n, .handler = "aFun", .kind = ItemKind::Clip}; }

}  // namespace

TEST(ChoiceBoard, RightItemsByListAndByBound) {
    struct Case {
        RightItems right;
        const char* rightOfOneToEight;
    };
    // Character k of the expected text stands for item k. The bound 3 is itself right for
    // atOrAbove, giving "--RRRRRR", and not for below, giving "RR------". A list holding just 10
    // makes none of the eight right.
    const Case cases[] = {
        {RightItems::atOrAbove(3), "--RRRRRR"},
        {RightItems::below(3), "RR------"},
        {RightItems::of({1, 3, 5, 8}), "R-R-R--R"},
        {RightItems::of({10}), "--------"},
    };
    for (const Case& c : cases) {
        std::string got;
        for (int k = 1; k <= 8; ++k) got += c.right.contains(k) ? 'R' : '-';
        EXPECT_EQ(got, c.rightOfOneToEight);
    }
}

TEST(ChoiceBoard, EachClickIsJudgedWithMarkAndCompanion) {
    Board b(clips(6), {.rightItems = RightItems::atOrAbove(3), .markRight = MarkRight::Yes, .revealClip = RevealClip::Yes});
    ASSERT_TRUE(b.h.started);
    // a1 lies below the bound 3 and is wrong: cuomc plays, the item stays on frame 1 and its
    // companion is silent. a3 is right, so duimc plays, the item goes to its mark on frame 2 and
    // mc3 plays.
    b.click("a1");
    EXPECT_EQ(b.plays("cuomc"), 1);
    EXPECT_EQ(b.plays("duimc"), 0);
    EXPECT_EQ(b.h.frameOf("a1"), 1);
    EXPECT_EQ(b.plays("mc1"), 0);
    b.click("a3");
    EXPECT_EQ(b.plays("duimc"), 1);
    EXPECT_EQ(b.h.frameOf("a3"), 2);
    EXPECT_EQ(b.plays("mc3"), 1);
    // Nothing locks: a marked item answers again, its companion restarts while it still plays.
    b.h.ticks(1);
    // One tick takes mc3 from frame 2 to 3. The next click puts it back on 2, which is how the
    // restart shows.
    EXPECT_EQ(b.h.frameOf("mc3"), 3);
    b.click("a3");
    EXPECT_EQ(b.plays("duimc"), 2);
    EXPECT_EQ(b.h.frameOf("a3"), 2);
    EXPECT_EQ(b.h.frameOf("mc3"), 2);
    // A wrong click right after: both feedback clips play side by side.
    b.click("a2");
    b.h.ticks(1);
    // The second click on a3 and the click on a2 both set their clip to frame 2 with no tick
    // between them, so one tick brings both to 3.
    EXPECT_EQ(b.h.frameOf("duimc"), 3);
    EXPECT_EQ(b.h.frameOf("cuomc"), 3);
}

TEST(ChoiceBoard, EntryWiresItemsInNumberOrderAndSetsNoFrame) {
    Board b(clips(6), {.rightItems = RightItems::of({2}), .markRight = MarkRight::Yes});
    ASSERT_TRUE(b.h.started);
    // The tracer is attached before the stage starts, so a frame set during set-up would appear in
    // these lines.
    EXPECT_EQ(b.h.seen("parks at"), 0);
    EXPECT_EQ(b.h.seen("plays from"), 0);
    for (int k = 1; k <= 6; ++k) EXPECT_TRUE(b.h.get("a" + std::to_string(k))->hasHandler(rt::PointerEventType::Click, "aFun"));
    // a7 is on the screen but beyond the count of 6, so it must stay unwired.
    EXPECT_FALSE(b.h.get("a7")->hasHandler(rt::PointerEventType::Click, "aFun"));
}

TEST(ChoiceBoard, MarkRightOnAButtonIsLoggedAndStillJudged) {
    // A count of 8 takes in the buttons a7 and a8 although the kind says Clip. The log line is
    // there before any click, and the failed mark does not keep a7 from being judged right.
    Board b({.prefix = "a", .count = 8, .handler = "aFun", .kind = ItemKind::Clip},
            {.rightItems = RightItems::of({7}), .markRight = MarkRight::Yes});
    ASSERT_TRUE(b.h.started);
    EXPECT_TRUE(b.h.log.contains("\"a7\" is not a clip and cannot be marked"));
    b.click("a7");
    EXPECT_EQ(b.plays("duimc"), 1);
    b.click("a8");
    EXPECT_EQ(b.plays("cuomc"), 1);
}

TEST(ChoiceBoard, AnswerMarksPlayForEveryClickedItem) {
    // The mark clip follows the item's number and not the verdict: a2 is wrong and still plays
    // mmc2.
    Board b({.prefix = "a", .count = 3, .handler = "aFun"}, {.rightItems = RightItems::of({1, 3}), .answerMarks = AnswerMarks::Yes});
    b.click("a2");
    EXPECT_EQ(b.plays("mmc2"), 1);
    EXPECT_EQ(b.plays("cuomc"), 1);
    b.click("a3");
    EXPECT_EQ(b.plays("mmc3"), 1);
    EXPECT_EQ(b.plays("duimc"), 1);
}

// bind hands the board its screen and feedback clips without wiring clicks, so the test calls
// judge with an item number itself. The board is declared before the harness, whose set-up refers
// to it.
TEST(ChoiceBoard, JudgeServesAScreenThatWiresItsOwnHandler) {
    boards::ChoiceBoard board(clips(3), {.rightItems = RightItems::of({2})});
    BoardHarness h("choice", [&board](rt::Clip& scene) {
        boards::FeedbackClips feedback;
        feedback.find(scene);
        board.bind(scene, feedback);
    });
    EXPECT_FALSE(h.get("a2")->hasHandler(rt::PointerEventType::Click, "aFun"));
    board.judge(2);
    board.judge(1);
    EXPECT_EQ(h.seen("clip duimc plays from 2"), 1);
    EXPECT_EQ(h.seen("clip cuomc plays from 2"), 1);
}

// Here b<k> plays y<k>, while btn is tied to y2 and sond_btn to y1. That is why y2 reaches 3: two
// clicks on b2 and one on btn.
TEST(ChoiceBoard, RevealOnlyPlaysEachButtonsClipAndNeverAFeedbackClip) {
    Board b({.prefix = "b", .count = 3, .handler = "bFun", .kind = ItemKind::Button},
            {.form = ChoiceForm::RevealOnly, .singles = {boards::kRevealBtn, boards::kRevealSondBtn}});
    ASSERT_TRUE(b.h.started);
    EXPECT_TRUE(b.h.get("btn")->hasHandler(rt::PointerEventType::Click, "btnF"));
    EXPECT_TRUE(b.h.get("sond_btn")->hasHandler(rt::PointerEventType::Click, "sondFun"));
    b.click("b2");
    EXPECT_EQ(b.plays("y2"), 1);
    b.h.ticks(1);
    b.click("b2");
    EXPECT_EQ(b.plays("y2"), 2);
    EXPECT_EQ(b.h.frameOf("y2"), 2);
    b.click("b3");
    EXPECT_EQ(b.plays("y3"), 1);
    b.click("btn");
    EXPECT_EQ(b.plays("y2"), 3);
    b.click("sond_btn");
    EXPECT_EQ(b.plays("y1"), 1);
    EXPECT_EQ(b.plays("duimc") + b.plays("cuomc"), 0);
}
