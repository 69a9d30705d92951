// The writing colouring pages: two swatches, six targets, each painted target judged by the colour
// it wants.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WritingFixture.h"

namespace writingtest {
namespace {

// Opens the colouring pages in the player, clicks swatches and targets by name, and reads back
// clip frames and traced feedback. The table-driven test opens a new page for each row, so no
// picked colour carries over; the other tests stay on a page to see what survives clear all and
// its own page button. Throughout, `se1` goes with frame 2 and `se2` with frame 3, on the targets
// and on lesson 23's brush alike.
struct Paint {
    int lesson;
    std::vector<const char*> clicks;
    const char* target;  // looked at after the clicks
    int frame;           // its frame then
    int right, wrong;    // verdicts over the clicks
};

TEST(WritingColouring, TargetsArePaintedAndJudgedByTheirWantedColour) {
    // Verdicts add up over a row while the frame shows only the last paint: `se1 b5 se2 b5` is
    // wrong at frame 2, then right at frame 3, giving 1 and 1.
    const Paint cases[] = {
        {13, {"b4"}, "b4", 1, 0, 0},  // no colour picked yet
        {13, {"se1", "b4"}, "b4", 2, 1, 0},
        {13, {"se1", "b5"}, "b5", 2, 0, 1},  // keeps the wrong colour
        {13, {"se1", "b5", "se2", "b5"}, "b5", 3, 1, 1},
        {14, {"se1", "b4"}, "b4", 2, 0, 1},
        {14, {"se2", "b4"}, "b4", 3, 1, 0},
        {14, {"se1", "b3", "b3"}, "b3", 2, 2, 0},
        {15, {"se1", "b1"}, "b1", 2, 1, 0},
        {23, {"se2", "b1"}, "b1", 3, 1, 0},
        {23, {"se2", "b2"}, "b2", 3, 0, 1},
        {23, {"se1", "b6"}, "b6", 2, 1, 0},
    };
    for (const Paint& c : cases) {
        std::string clicks;
        for (const char* k : c.clicks) clicks += std::string(" ") + k;
        SCOPED_TRACE("lesson " + std::to_string(c.lesson) + ":" + clicks);
        Writing w;
        ASSERT_TRUE(w.open(c.lesson, "shu3"));
        // Cleared after opening, so the counts below hold only what the clicks caused.
        w.player().clearTrace();
        for (const char* k : c.clicks) ASSERT_TRUE(w.click(k)) << k;
        EXPECT_EQ(w.clip(c.target)->currentFrame(), c.frame);
        EXPECT_EQ(w.traced("clip duimc plays from 2"), c.right);
        EXPECT_EQ(w.traced("clip cuomc plays from 2"), c.wrong);
    }
}

TEST(WritingColouring, APickChangesNothingOnTheCanvasPagesAndClearAllUnpaintsNothing) {
    for (int lesson : {13, 14}) {
        SCOPED_TRACE("lesson " + std::to_string(lesson));
        Writing w;
        ASSERT_TRUE(w.open(lesson, "shu3"));
        ASSERT_TRUE(w.click("se2"));
        EXPECT_EQ(w.clip("penmc/color_mc")->currentFrame(), 1) << "the pen does not change";
        for (int k = 1; k <= 6; ++k) EXPECT_EQ(w.clip("b" + std::to_string(k))->currentFrame(), 1);
        ASSERT_TRUE(w.click("b6"));
        // Puts strokes on the canvas first, so that clear all has something to remove while `b6`
        // keeps its paint.
        w.player().scribble(w.on("huabu_mask")->bounds());
        ASSERT_TRUE(w.click("allClear_btn"));
        EXPECT_EQ(w.clip("b6")->currentFrame(), 3);
        ASSERT_TRUE(w.click("b1"));  // the picked colour stays
        EXPECT_EQ(w.clip("b1")->currentFrame(), 3);
    }
}

TEST(WritingColouring, LessonTwentyThreesBrushShowsThePickAndFollowsThePointer) {
    Writing w;
    ASSERT_TRUE(w.open(23, "shu3"));
    const rt::ClipPtr brush = w.clip("maomc");
    const rt::ClipPtr page = w.page();
    EXPECT_EQ(brush->currentFrame(), 1);
    EXPECT_FALSE(brush->pointerHits());
    EXPECT_EQ(w.on("huabu"), nullptr) << "no canvas on this page";
    // Taken before the first pick, as raising the brush on a pick would change its place among the
    // page's children.
    const int index = page->indexOf(*brush);
    ASSERT_TRUE(w.click("se2"));
    EXPECT_EQ(brush->currentFrame(), 3);
    ASSERT_TRUE(w.click("se1"));
    EXPECT_EQ(brush->currentFrame(), 2);
    EXPECT_EQ(page->indexOf(*brush), index) << "never raised";
    w.player().move({300, 250});
    w.player().ticks(1);
    EXPECT_EQ(brush->x(), 300);
    EXPECT_EQ(brush->y(), 250);
    // Its own page button: nothing picked, nothing painted.
    ASSERT_TRUE(w.click("b2"));
    // `b2` was just painted with `se1`, so frame 1 after the reload shows that the paint is gone.
    // The clips are looked up by name again, since `brush` still points at the old page's clip.
    ASSERT_TRUE(w.click("a3"));
    ASSERT_TRUE(w.player().settle(20));
    EXPECT_EQ(w.clip("b2")->currentFrame(), 1);
    EXPECT_EQ(w.clip("maomc")->currentFrame(), 1);
    w.player().clearTrace();
    ASSERT_TRUE(w.click("b2"));
    EXPECT_EQ(w.clip("b2")->currentFrame(), 1);
    EXPECT_EQ(w.traced("clip cuomc") + w.traced("clip duimc"), 0);
}

}  // namespace
}  // namespace writingtest
