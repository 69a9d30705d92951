/*
 * Checks how the right and wrong verdict clips run, rest and stack on a small board screen. The
 * harness hands over its page, `find` looks the clips up there, and the tests then call `right`,
 * `wrong` or `raiseAbove` directly and read frames, display order or the log. A verdict jumps its
 * clip to frame 2 at once; ticks then carry it on until it is back on frame 1.
 */
#include <gtest/gtest.h>

#include "BoardHarness.h"
#include "boards/FeedbackClips.h"
#include "runtime/Layer.h"

using fixture::BoardHarness;

namespace {

struct Feedback {
    // Declared before `h`, because the harness callback fills `clips` while `h` is being
    // constructed.
    boards::FeedbackClips clips;
    BoardHarness h{"feedback", [this](rt::Clip& page) { clips.find(page); }};
};

}  // namespace

TEST(FeedbackClips, BothRestOnFrame1UntilTheFirstVerdict) {
    Feedback f;
    ASSERT_TRUE(f.h.started);
    f.h.ticks(3);
    EXPECT_EQ(f.h.frameOf("duimc"), 1);
    EXPECT_EQ(f.h.frameOf("cuomc"), 1);
}

TEST(FeedbackClips, ASecondRightVerdictRestartsTheRightClip) {
    Feedback f;
    f.clips.right();
    EXPECT_EQ(f.h.frameOf("duimc"), 2);
    f.h.ticks(2);
    EXPECT_EQ(f.h.frameOf("duimc"), 4);
    f.clips.right();
    EXPECT_EQ(f.h.frameOf("duimc"), 2);
    EXPECT_EQ(f.h.frameOf("cuomc"), 1);
    // The clip comes back to rest by its own authored jump.
    f.h.ticks(3);
    EXPECT_EQ(f.h.frameOf("duimc"), 1);
    EXPECT_FALSE(f.h.get<rt::Clip>("duimc")->playing());
}

TEST(FeedbackClips, WrongThenRightRunsBothAnimations) {
    Feedback f;
    f.clips.wrong();
    f.h.ticks(1);
    f.clips.right();
    EXPECT_EQ(f.h.frameOf("cuomc"), 3);
    EXPECT_EQ(f.h.frameOf("duimc"), 2);
    f.h.ticks(1);
    EXPECT_EQ(f.h.frameOf("cuomc"), 4);
    EXPECT_EQ(f.h.frameOf("duimc"), 3);
    // `cuomc` goes from 4 to 1 on the first of these ticks; `duimc` needs two, 3 to 4 to 1. The
    // third shows that both stay at rest.
    f.h.ticks(3);
    EXPECT_EQ(f.h.frameOf("cuomc"), 1);
    EXPECT_EQ(f.h.frameOf("duimc"), 1);
}

TEST(FeedbackClips, RaiseAbovePutsTheRightClipOnTopAndTheWrongClipJustBelow) {
    Feedback f;
    rt::Clip& page = f.h.screen();
    auto lines = rt::Layer::create("sp5");
    page.addChild(lines);
    f.clips.raiseAbove();
    const auto& kids = page.children();
    ASSERT_GE(kids.size(), 3u);
    EXPECT_EQ(kids[kids.size() - 1]->name(), "duimc");
    EXPECT_EQ(kids[kids.size() - 2]->name(), "cuomc");
    EXPECT_EQ(kids[kids.size() - 3]->name(), "sp5");
}

TEST(FeedbackClips, AMissingClipIsLoggedOnceAndItsVerdictsDoNothing) {
    boards::FeedbackClips clips;
    BoardHarness h("feedback", [&clips](rt::Clip& page) {
        page.removeChild(*page.child("cuomc"));
        clips.find(page);
    });
    ASSERT_TRUE(h.started);
    // The one line comes from `find`; the count must still be 1 after two wrong verdicts.
    EXPECT_EQ(h.log.lines().size(), 1u);
    EXPECT_TRUE(h.log.contains("cuomc"));
    clips.wrong();
    clips.wrong();
    clips.right();
    clips.raiseAbove();
    EXPECT_EQ(h.frameOf("duimc"), 2);
    EXPECT_EQ(h.log.lines().size(), 1u);
}
