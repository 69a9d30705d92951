// The drag scenes of lessons 14 and 21: four cards c1..c4 onto five pictures d1..d5 in each of
// their three quiz scenes, every slot a drop meets judged in number order.
#include <gtest/gtest.h>

#include "NarratedFixture.h"
#include "narrated/SceneExercise.h"

namespace {

using narrated_test::LessonPart;

struct DragSceneAt {
    int lesson;
    int scene;  // quiz scene index from 0
};
const DragSceneAt kDragScenes[] = {{14, 0}, {14, 1}, {14, 2}, {21, 0}, {21, 1}, {21, 2}};

// A lesson's scene screen, shown at one of its drag scenes.
struct DragScreen : LessonPart {
    explicit DragScreen(DragSceneAt at) : LessonPart(at.lesson, "si") {
        player.click("_xia");
        for (int i = 0; i < at.scene; ++i) player.click("_next_btn");
    }
    rt::ElementPtr get(const std::string& name) { return screen()->child(name); }
    rt::Point regOf(const std::string& name) { return player::HeadlessPlayer::registrationPoint(*get(name)); }
    void drop(const std::string& item, rt::Point goal) {
        player.clearTrace();
        ASSERT_TRUE(player.drop(*get(item), goal));
    }
    int right() const { return traced("clip duimc plays from 2"); }
    int wrong() const { return traced("clip cuomc plays from 2"); }
};

rt::Point between(rt::Point a, rt::Point b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

TEST(DragScene, EveryDropIsJudgedOnTheSlotsItMeetsInNumberOrder) {
    enum class End { OnSlot, Home };
    struct Case {
        const char* what;
        const char* item;
        const char* slotA;
        const char* slotB;  // empty: onto slotA alone; else across both
        int right, wrong;
        End end;
        const char* endSlot;
    };
    const Case cases[] = {
        {"right, on its own slot", "c3", "d3", "", 1, 0, End::OnSlot, "d3"},
        {"wrong slot", "c2", "d4", "", 0, 1, End::Home, ""},
        {"the slot no card names", "c4", "d5", "", 0, 1, End::Home, ""},
        {"the slot no card names", "c1", "d5", "", 0, 1, End::Home, ""},
        // Put on d1, c1 no longer meets d2.
        {"across its own slot and the next", "c1", "d1", "d2", 1, 0, End::OnSlot, "d1"},
        // Wrong on d1 and sent home, c2 is tested on d2 at home, where it meets nothing.
        {"across a wrong slot and its own", "c2", "d1", "d2", 0, 1, End::Home, ""},
        // Right on d3, snapped there: d4 is tested with c3 on d3.
        {"across its own slot and a later one", "c3", "d3", "d4", 1, 0, End::OnSlot, "d3"},
    };
    for (const DragSceneAt at : kDragScenes)
        for (const Case& c : cases) {
            SCOPED_TRACE("lesson " + std::to_string(at.lesson) + " " + narrated::quizSceneName(at.scene) + ": " + c.what + ", " +
                         c.item);
            DragScreen si(at);
            const rt::Point home = si.get(c.item)->position();
            const rt::Point goal = *c.slotB ? between(si.regOf(c.slotA), si.regOf(c.slotB)) : si.regOf(c.slotA);
            si.drop(c.item, goal);
            EXPECT_EQ(si.right(), c.right);
            EXPECT_EQ(si.wrong(), c.wrong);
            switch (c.end) {
                case End::OnSlot: EXPECT_EQ(si.regOf(c.item), si.regOf(c.endSlot)); break;
                case End::Home: EXPECT_EQ(si.get(c.item)->position(), home); break;
            }
            EXPECT_EQ(si.player.stage().pointerShape(), rt::PointerShape::Auto) << "the pointer shape never changes";
        }
}

TEST(DragScene, ADropOnNoSlotStaysWhereReleasedAndADropOnItsSlotIsJudgedAgain) {
    for (const DragSceneAt at : kDragScenes) {
        SCOPED_TRACE("lesson " + std::to_string(at.lesson) + " " + narrated::quizSceneName(at.scene));
        DragScreen si(at);
        si.drop("c1", {512, 470});
        EXPECT_EQ(si.right() + si.wrong(), 0);
        EXPECT_EQ(si.regOf("c1"), (rt::Point{512, 470}));
        si.drop("c4", si.regOf("d4"));
        EXPECT_EQ(si.right(), 1);
        // Picked up and put down where it lies: judged again.
        si.drop("c4", si.regOf("c4"));
        EXPECT_EQ(si.right(), 1);
        EXPECT_EQ(si.regOf("c4"), si.regOf("d4"));
    }
}

TEST(DragScene, EachSceneSendsAWrongCardToItsOwnHome) {
    DragScreen si({14, 0});
    const rt::Point scene2Home = si.get("c2")->position();
    si.drop("c2", si.regOf("d2"));  // right: it now lies on d2
    si.player.click("_next_btn");
    ASSERT_EQ(si.screen()->currentScene(), "scene3");
    const rt::Point scene3Home = si.get("c2")->position();
    ASSERT_NE(scene3Home, scene2Home) << "the scenes place their cards differently";
    si.drop("c2", si.regOf("d5"));
    EXPECT_EQ(si.wrong(), 1);
    EXPECT_EQ(si.get("c2")->position(), scene3Home);
    // Back in scene2 the cards stand at their places again, and go home there.
    si.player.click("_prev_btn");
    EXPECT_EQ(si.get("c2")->position(), scene2Home);
    si.drop("c2", si.regOf("d3"));
    EXPECT_EQ(si.get("c2")->position(), scene2Home);
}

TEST(DragScene, AReleaseOverAnotherCardDropsTheHeldCardOnly) {
    DragScreen si({21, 0});
    const rt::Point c2Home = si.get("c2")->position();
    // c1 held over c2, which lies above it, and released there: only c1 is dropped.
    si.drop("c1", si.regOf("c2"));
    EXPECT_EQ(si.right() + si.wrong(), 0);
    EXPECT_EQ(si.get("c2")->position(), c2Home);
    EXPECT_EQ(si.regOf("c1"), si.regOf("c2"));
    EXPECT_FALSE(si.player.stage().dragged());
    // A press and release where no card is judges nothing.
    si.player.clearTrace();
    si.player.click(rt::Point{512, 650});
    EXPECT_EQ(si.right() + si.wrong(), 0);
}

// The release of a press that went elsewhere while a card was held (a press of another button, or
// a release the window never heard) still drops the card, in whichever drag scene it is held.
TEST(DragScene, EveryScenesCardIsDroppedByAReleaseAfterAPressElsewhere) {
    for (const DragSceneAt at : kDragScenes) {
        SCOPED_TRACE("lesson " + std::to_string(at.lesson) + " " + narrated::quizSceneName(at.scene));
        DragScreen si(at);
        const rt::ElementPtr c1 = si.get("c1");
        const auto start = si.player.pointOn(*c1);
        ASSERT_TRUE(start);
        si.player.press(*start);
        si.player.move({start->x + 20, start->y + 20});
        ASSERT_EQ(si.player.stage().dragged(), c1);
        si.player.press({512, 650});
        si.player.release({512, 650});
        EXPECT_FALSE(si.player.stage().dragged()) << "the card is no longer held";
        const rt::Point rest = si.regOf("c1");
        si.player.move({100, 100});
        EXPECT_EQ(si.regOf("c1"), rest) << "the card stays where it was dropped";
    }
}

TEST(DragScene, UnloadedWithACardHeldNothingOfTheScreenRunsAfter) {
    DragScreen si({14, 1});
    const rt::ElementPtr c1 = si.get("c1");
    const auto start = si.player.pointOn(*c1);
    ASSERT_TRUE(start);
    si.player.press(*start);
    si.player.move({start->x + 30, start->y - 40});
    si.host().caidanLoader();
    si.player.settle();
    EXPECT_FALSE(si.screen());
    si.player.clearTrace();
    const std::size_t lines = si.player.log().total();
    si.player.move({300, 300});
    si.player.release({300, 300});
    si.player.ticks(3);
    EXPECT_EQ(si.traced("plays from"), 0);
    EXPECT_EQ(si.player.log().total(), lines);
    EXPECT_FALSE(si.player.stage().dragged());
}

}  // namespace
