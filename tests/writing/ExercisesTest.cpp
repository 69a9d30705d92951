// The exercises of the writing pages 3: choices, reveals and the step path, clicked as a child does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WritingFixture.h"
#include "runtime/Layer.h"

namespace writingtest {
namespace {

// What a run of clicks on one page leaves: verdicts, and clips standing away from their rest frame.
struct ChoiceCase {
    int lesson;
    std::vector<const char*> clicks;
    int right, wrong;                     // feedback clips played
    // Each clip listed here must start exactly once over the whole run; a second start fails the
    // row.
    std::vector<const char*> played;      // clips played from frame 2 (companions, reveals)
    std::vector<const char*> marked;      // items parked at frame 2
    std::vector<const char*> untouched;   // clips still at rest on frame 1
};

TEST(WritingChoice, ClicksAreJudgedMarkedAndRevealedAsEachPageSays) {
    // Repeated clicks are judged again: on lesson 21, `b1 b1` gives two right verdicts and leaves
    // `b1` at frame 2, while the wrong items `b5` and `b6` stay at frame 1.
    const ChoiceCase cases[] = {
        {1, {"b4"}, 1, 0, {}, {}, {}},
        {1, {"b2", "b6"}, 0, 2, {}, {}, {}},
        {2, {"b7", "b6"}, 1, 1, {}, {}, {}},
        {9, {"b4"}, 0, 1, {}, {}, {}},  // wrong here, right on lesson 1's page
        {9, {"b1", "b3", "b5"}, 3, 0, {}, {}, {}},
        {6, {"b2", "b7"}, 1, 1, {}, {}, {"b7"}},
        {5, {"b3"}, 0, 1, {}, {}, {"mc1", "mc2", "mc4", "mc5"}},
        {5, {"b1", "b4"}, 2, 0, {"mc1", "mc4"}, {}, {"mc2", "mc5"}},
        {21, {"b1", "b1"}, 2, 0, {}, {"b1"}, {"b2"}},
        {21, {"b5", "b6"}, 0, 2, {}, {}, {"b5", "b6"}},
        {3, {"g2"}, 0, 0, {"y2"}, {}, {"y1", "y3", "y4"}},
        {10, {"b3", "b1"}, 0, 0, {"y3", "y1"}, {}, {"y2", "y4"}},
        {20, {"btn"}, 0, 0, {"y2"}, {}, {"duimc", "cuomc"}},
    };
    for (const ChoiceCase& c : cases) {
        std::string clicks;
        for (const char* k : c.clicks) clicks += std::string(" ") + k;
        SCOPED_TRACE("lesson " + std::to_string(c.lesson) + ":" + clicks);
        // A new player for each row, so that marks and reveals from one row cannot satisfy or
        // spoil the next.
        Writing w;
        ASSERT_TRUE(w.open(c.lesson, "shu3"));
        w.player().clearTrace();
        for (const char* k : c.clicks) ASSERT_TRUE(w.click(k)) << k;
        EXPECT_EQ(w.traced("clip duimc plays from 2"), c.right);
        EXPECT_EQ(w.traced("clip cuomc plays from 2"), c.wrong);
        // With lesson 10's `b3 b1`, `y3` and `y1` each count 1; if the second click started `y3`
        // again, its count would be 2.
        for (const char* p : c.played) EXPECT_EQ(w.traced(std::string("clip ") + p + " plays from 2"), 1) << p;
        for (const char* m : c.marked) EXPECT_EQ(w.clip(m)->currentFrame(), 2) << m;
        for (const char* u : c.untouched) EXPECT_EQ(w.clip(u)->currentFrame(), 1) << u;
        EXPECT_EQ(w.onView(), Writing::path(c.lesson, "shu3")) << "no click leaves the page";
    }
}

TEST(WritingChoice, AClickOnAnItemInsideTheDrawingAreaAlsoStartsAStroke) {
    Writing w;
    ASSERT_TRUE(w.open(1, "shu3"));
    w.player().clearTrace();
    ASSERT_TRUE(w.click("b1"));
    EXPECT_EQ(w.traced("clip duimc plays from 2"), 1);
    // The count is taken on a newly opened page, so the one child is the stroke begun by this
    // click, although the pointer was never dragged.
    EXPECT_EQ(w.onAs<rt::Layer>("huabu")->childCount(), 1u);
}

TEST(WritingChoice, LessonTwentysPageStaysOnItsFirstFrame) {
    Writing w;
    ASSERT_TRUE(w.open(20, "shu3"));
    // On a page of one frame the checks below would prove nothing.
    ASSERT_GE(w.page()->totalFrames(), 2);
    w.player().ticks(10);
    EXPECT_EQ(w.page()->currentFrame(), 1);
    EXPECT_FALSE(w.page()->playing());
}

// Describes the path by two lists in ascending order: which of `b1` to `b8` take the pointer, and
// which of `mc1` to `mc6` are visible. Comparing whole lists also catches a button that should
// have been withdrawn or a clip that should have stayed.
class StepPath : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(w.open(7, "shu3"));
        w.player().clearTrace();
    }
    // A click aimed at the button's middle, whether or not it takes the pointer.
    void click(const std::string& name) {
        // The point comes from the bounds, so a button that refuses the pointer can still be aimed
        // at. Nothing is returned, as a click without effect is a proper outcome here.
        const rt::Box box = w.on(name)->bounds();
        w.player().click({(box.minX + box.maxX) / 2, (box.minY + box.maxY) / 2});
    }
    std::vector<int> clickable() {
        std::vector<int> out;
        // Eight buttons but six clips: `b7` and `b8` are the dead ends and reveal nothing.
        for (int k = 1; k <= 8; ++k)
            if (w.on("b" + std::to_string(k))->pointerHits()) out.push_back(k);
        return out;
    }
    std::vector<int> shown() {
        std::vector<int> out;
        for (int k = 1; k <= 6; ++k)
            if (w.on("mc" + std::to_string(k))->visible()) out.push_back(k);
        return out;
    }
    Writing w;
};

TEST_F(StepPath, StepsOneAfterAnotherPastTheDeadEnds) {
    EXPECT_EQ(clickable(), std::vector<int>{1});
    EXPECT_EQ(shown(), std::vector<int>{});
    for (const char* early : {"b2", "b3", "b7", "b6"}) click(early);
    EXPECT_EQ(shown(), std::vector<int>{}) << "at entry only b1 reacts";
    // The rows run on one page and build on each other, so their order matters. `b1` offers 2 and
    // 7; `b2` then shows `mc2` and changes the offer to 3 and 8, which is why the next `b7` does
    // nothing.
    const struct {
        const char* click;
        std::vector<int> clickable, shown;
    } steps[] = {
        {"b1", {2, 7}, {1}},
        {"b7", {2, 7}, {1}},
        {"b7", {2, 7}, {1}},
        {"b2", {3, 8}, {1, 2}},
        {"b7", {3, 8}, {1, 2}},  // no longer offered
        {"b8", {3, 8}, {1, 2}},
        {"b3", {4}, {1, 2, 3}},
        {"b1", {4}, {1, 2, 3}},  // a passed step
        {"b4", {5}, {1, 2, 3, 4}},
        {"b5", {6}, {1, 2, 3, 4, 5}},
        {"b6", {}, {1, 2, 3, 4, 5, 6}},
        {"b6", {}, {1, 2, 3, 4, 5, 6}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.click);
        click(s.click);
        EXPECT_EQ(clickable(), s.clickable);
        EXPECT_EQ(shown(), s.shown);
    }
    // Counted since SetUp, so the clicks made too early and those on the dead ends must have been
    // silent as well.
    EXPECT_EQ(w.traced("sound "), 0);
    EXPECT_EQ(w.traced("clip duimc"), 0);
    EXPECT_EQ(w.traced("clip cuomc"), 0);
}

TEST_F(StepPath, ClearAllAndItsOwnPageButton) {
    // Two steps are taken so that both lists differ from those at entry, and the reload has
    // something to undo.
    click("b1");
    click("b2");
    w.player().scribble(w.on("huabu_mask")->bounds());
    ASSERT_TRUE(w.click("allClear_btn"));
    EXPECT_EQ(shown(), (std::vector<int>{1, 2})) << "clear all does not touch the path";
    EXPECT_EQ(clickable(), (std::vector<int>{3, 8}));
    ASSERT_TRUE(w.click("a3"));
    ASSERT_TRUE(w.player().settle(20));
    EXPECT_EQ(clickable(), std::vector<int>{1});
    EXPECT_EQ(shown(), std::vector<int>{});
}

}  // namespace
}  // namespace writingtest
