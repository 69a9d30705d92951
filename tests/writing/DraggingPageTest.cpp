// Lesson 22's writing page 3: syllable cards dropped onto five transparent slots.
#include <gtest/gtest.h>

#include "WritingFixture.h"

namespace writingtest {
namespace {

// Drags named cards to stage points on the page and checks where each card ends and which feedback
// clip played. The fixture opens the page and clears the trace before each test, so right() and
// wrong() count only what the test causes. Goals and slots are compared in stage coordinates
// through stageOf, while homeOf reads a card's position within its parent. A test that needs the
// verdict of one later drop clears the trace again itself.
class Dragging : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(w.open(22, "shu3"));
        w.player().clearTrace();
    }
    // position() is relative to the parent, so the parent does the conversion. The name must be on
    // the page: the element is used without a null check.
    rt::Point stageOf(std::string_view name) {
        const rt::ElementPtr e = w.on(name);
        return e->parent()->localToStage(e->position());
    }
    rt::Point homeOf(std::string_view name) { return w.on(name)->position(); }
    bool dropOn(std::string_view item, rt::Point goal) { return w.player().drop(*w.on(item), goal); }
    int right() { return w.traced("clip duimc plays from 2"); }
    int wrong() { return w.traced("clip cuomc plays from 2"); }

    Writing w;
};

TEST_F(Dragging, SlotsAreTransparentAndStillTested) {
    for (int k = 1; k <= 5; ++k) {
        const rt::ElementPtr slot = w.on("d" + std::to_string(k));
        ASSERT_TRUE(slot);
        EXPECT_EQ(slot->alpha(), 0);
        EXPECT_TRUE(slot->visible());
    }
    // A score for `c3` on `d5` shows that alpha 0 does not take a slot out of the hit test.
    ASSERT_TRUE(dropOn("c3", stageOf("d5")));
    EXPECT_EQ(stageOf("c3").x, stageOf("d5").x);
    EXPECT_EQ(right(), 1);
}

TEST_F(Dragging, RightItemsSnapWrongItemsGoHome) {
    struct Case {
        const char* item;
        const char* slot;
        bool right;
    };
    for (const Case& c : {Case{"c1", "d4", true}, {"c5", "d1", true}, {"c7", "d4", false}, {"c6", "d2", false}, {"c8", "d5", false}}) {
        SCOPED_TRACE(std::string(c.item) + " on " + c.slot);
        w.player().clearTrace();
        // Read before the drop, because afterwards the position says only where the card ended.
        const rt::Point home = homeOf(c.item);
        const rt::Point goal = stageOf(c.slot);
        // Let go 20 to the right of the slot and 15 above it, so an exact match with the slot
        // below can only come from snapping.
        ASSERT_TRUE(dropOn(c.item, {goal.x + 20, goal.y - 15}));
        EXPECT_EQ(right(), c.right ? 1 : 0);
        EXPECT_EQ(wrong(), c.right ? 0 : 1);
        if (c.right) {
            EXPECT_EQ(stageOf(c.item).x, stageOf(c.slot).x);
            EXPECT_EQ(stageOf(c.item).y, stageOf(c.slot).y);
        } else {
            EXPECT_EQ(homeOf(c.item).x, home.x);
            EXPECT_EQ(homeOf(c.item).y, home.y);
        }
    }
}

TEST_F(Dragging, EverySlotIsTestedWhereEarlierHitsLeftTheItem) {
    // Dropped across d2 and d3: put on d2, and from there it no longer meets d3.
    const rt::Point d2 = stageOf("d2"), d3 = stageOf("d3");
    const rt::Point between{(d2.x + d3.x) / 2, d2.y};
    ASSERT_TRUE(dropOn("c2", between));
    EXPECT_EQ(stageOf("c2").x, d2.x);
    EXPECT_EQ(right(), 1);
    // A wrong item there goes home at d2's hit and is tested on d3 at home.
    w.player().clearTrace();
    const rt::Point home = homeOf("c6");
    ASSERT_TRUE(dropOn("c6", between));
    EXPECT_EQ(homeOf("c6").x, home.x);
    // A second verdict of either kind would mean that `d3` was tested at the drop point and not at
    // the card's home.
    EXPECT_EQ(wrong(), 1);
    EXPECT_EQ(right(), 0);
}

TEST_F(Dragging, TwoRightItemsOnOneSlotBothStay) {
    ASSERT_TRUE(dropOn("c1", stageOf("d3")));
    ASSERT_TRUE(dropOn("c4", stageOf("d3")));
    EXPECT_EQ(stageOf("c1").x, stageOf("d3").x);
    EXPECT_EQ(stageOf("c4").x, stageOf("d3").x);
    // The trace is not cleared between the drops, so 2 is one verdict for each card.
    EXPECT_EQ(right(), 2);
}

TEST_F(Dragging, ADropOnNoSlotStaysWhereReleasedWithoutAVerdict) {
    for (const rt::Point goal : {rt::Point{120, 640}, rt::Point{1000, 120}}) {
        // The second drop picks the card up from where the first left it, so a loose card must
        // still be draggable.
        ASSERT_TRUE(dropOn("c7", goal));
        EXPECT_EQ(stageOf("c7").x, goal.x);
        EXPECT_EQ(stageOf("c7").y, goal.y);
    }
    EXPECT_EQ(right() + wrong(), 0);
    // Its own page button brings every item back.
    ASSERT_TRUE(w.click("a3"));
    ASSERT_TRUE(w.player().settle(20));
    EXPECT_NE(stageOf("c7").x, 1000);
}

TEST_F(Dragging, AReleaseOverAnItemWithNothingHeldJudgesNothing) {
    // Pressed on the page beside the items, released over an item that lies on a slot.
    ASSERT_TRUE(dropOn("c1", stageOf("d1")));
    w.player().clearTrace();
    const rt::Point c1 = stageOf("c1");
    // This press takes hold of no card. Judging whatever lies under the pointer at release would
    // find `c1` on `d1` and give a verdict.
    w.player().press(rt::Point{60, 400});
    w.player().move(c1);
    w.player().release(c1);
    EXPECT_EQ(right() + wrong(), 0);
    EXPECT_EQ(stageOf("c1").x, c1.x);
    EXPECT_FALSE(w.stage().dragged());
}

TEST_F(Dragging, LeavingMidDragDropsNothingOnTheNewPage) {
    // Holding the old card keeps its address from being reused, so the later comparison with the
    // new page's `c2` really tells two objects apart.
    const auto item = w.on("c2");
    const rt::Point authored = item->position();
    const auto from = w.player().pointOn(*item);
    ASSERT_TRUE(from);
    w.player().press(*from);
    w.player().move({from->x + 100, from->y + 200});
    // The page is changed through the host because the pointer is still down and cannot click a
    // button. The index is set before the loader is called.
    w.host().shuxieIndex = 3;
    w.host().shuxieLoader();
    ASSERT_TRUE(w.player().settle(20));
    // Sent only after the new page has settled, so a drag that outlived the old page would show
    // here.
    w.player().move({600, 500});
    w.player().release({600, 500});
    EXPECT_FALSE(w.stage().dragged());
    EXPECT_EQ(right() + wrong(), 0);
    ASSERT_NE(w.on("c2"), item);
    EXPECT_EQ(w.on("c2")->position().x, authored.x);
    EXPECT_EQ(w.on("c2")->position().y, authored.y);
}

}  // namespace
}  // namespace writingtest
