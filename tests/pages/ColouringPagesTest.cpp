// The two colouring pages on the generated course: lesson 12's tiles b1..b5 (b3..b5 right) with
// pots a1, a2 and a pen whose `color_mc` shows the colour; lesson 24's pictures b1..b4 with seven
// pots, painted before any pick, never judged, and a pen that shows the colour by its own frames.
#include <gtest/gtest.h>

#include "PagePlayer.h"
#include "pages/ActivityPage.h"
#include "pages/ColouringPages.h"

namespace {

int picked(fixture::PagePlayer& p) {
    return dynamic_cast<pages::ColouringPage*>(p.screen()->codeAs<pages::ActivityPage>()->board())->board.picked;
}

int colourFrame(fixture::PagePlayer& p) {
    auto pen = std::dynamic_pointer_cast<rt::Clip>(p.get("penmc"));
    return pen->childAs<rt::Clip>("color_mc")->currentFrame();
}

}  // namespace

TEST(ColouringPages, Lesson12PaintsAfterAPickAndJudgesByTheTileAlone) {
    struct Case {
        const char* clicks;  // in order
        const char* frames;  // of b1..b5 afterwards
        int rights, wrongs;
    };
    const Case cases[] = {
        {"b1 b3", "11111", 0, 0},            // before a pick nothing paints
        {"a1 b1 b2", "22111", 0, 2},
        {"a2 b1", "31111", 0, 1},
        {"a1 b3 b4 b5", "11222", 3, 0},
        {"a2 b5", "11113", 1, 0},
        {"a1 b3 a2 b3", "11311", 2, 0},      // painted again: the new colour, judged again
        {"a1 b1 b1", "21111", 0, 2},         // the same colour again: the same clip again
    };
    fixture::PagePlayer p;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clicks);
        ASSERT_TRUE(p.open(12, 4));
        std::stringstream clicks(c.clicks);
        for (std::string name; clicks >> name;) ASSERT_TRUE(p.player.click(name));
        std::string frames;
        for (int k = 1; k <= 5; ++k) frames += std::to_string(p.frameOf("b" + std::to_string(k)));
        EXPECT_EQ(frames, c.frames);
        EXPECT_EQ(p.rights(), c.rights);
        EXPECT_EQ(p.wrongs(), c.wrongs);
    }
}

TEST(ColouringPages, Lesson12PenShowsThePickOnItsColourClip) {
    fixture::PagePlayer p;
    ASSERT_TRUE(p.open(12, 4));
    EXPECT_EQ(colourFrame(p), 1);
    p.player.click("a2");
    EXPECT_EQ(colourFrame(p), 3);
    EXPECT_EQ(p.frameOf("penmc"), 1);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(p.frameOf("b" + std::to_string(k)), 1);
    p.player.click("b1");
    p.player.click("b4");
    EXPECT_EQ(picked(p), 2);  // the pick stays, whatever is painted
    EXPECT_EQ(colourFrame(p), 3);
}

TEST(ColouringPages, AClickThroughThePenReachesTheSwatchBelow) {
    fixture::PagePlayer p;
    ASSERT_TRUE(p.open(12, 4));
    const rt::Point at = *p.player.pointOn(*p.get("a1"));
    p.player.move(at);
    p.player.ticks(1);
    auto pen = p.get("penmc");
    ASSERT_EQ(p.stagePoint(*pen), at);
    ASSERT_TRUE(pen->hitsDrawn(pen->stageToLocal(at)));  // the pen's tip lies right under the pointer
    p.player.click(at);
    EXPECT_EQ(picked(p), 1);
    // With the pointer still, the pen stays put; the system pointer is left alone.
    p.player.ticks(5);
    EXPECT_EQ(p.stagePoint(*pen), at);
    EXPECT_EQ(p.player.stage().pointerShape(), rt::PointerShape::Auto);
}

TEST(ColouringPages, Lesson24PaintsBeforeAPickAndNeverJudges) {
    fixture::PagePlayer p;
    ASSERT_TRUE(p.open(24, 2));
    EXPECT_EQ(p.get("duimc"), nullptr);
    EXPECT_EQ(p.get("cuomc"), nullptr);
    EXPECT_EQ(p.frameOf("penmc"), 1);
    p.player.click("b1");
    EXPECT_EQ(p.seen("clip b1 parks at 1"), 1);
    p.player.click("a5");
    EXPECT_EQ(p.frameOf("penmc"), 6);
    p.player.click("b2");
    EXPECT_EQ(p.frameOf("b2"), 6);
    p.player.click("a7");
    p.player.click("b2");
    EXPECT_EQ(p.frameOf("b2"), 8);
    EXPECT_EQ(p.frameOf("penmc"), 8);
    EXPECT_EQ(p.seen("duimc") + p.seen("cuomc"), 0);
    EXPECT_FALSE(p.player.log().contains("duimc"));
}
