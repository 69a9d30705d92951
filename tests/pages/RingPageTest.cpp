// Lesson 5's ring page on the generated course: six cards a1..a6 in a row, a4..a6 right.
#include <gtest/gtest.h>

#include "PagePlayer.h"
#include "pages/ActivityPage.h"
#include "pages/RingPage.h"

namespace {

// Halfway between two cards' registration points on the stage, so a ring dropped there can meet
// both: cards at x 200 and 300 give 250.
rt::Point between(fixture::PagePlayer& p, int k, int l) {
    const rt::Point a = p.stagePoint(*p.get("a" + std::to_string(k)));
    const rt::Point b = p.stagePoint(*p.get("a" + std::to_string(l)));
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

// One digit per card, its current frame: 1 is unmarked and 2 marked, so "111121" says that a5
// alone is marked. A missing card would add "-1".
std::string marks(fixture::PagePlayer& p) {
    std::string out;
    for (int k = 1; k <= 6; ++k) out += std::to_string(p.frameOf("a" + std::to_string(k)));
    return out;
}

}  // namespace

TEST(RingPage, EachDropIsJudgedOnTheFirstCardItMeetsAndTheRingGoesHome) {
    struct Case {
        const char* what;
        // A function rather than a point, because the cards can be measured only once the page is
        // open.
        std::function<rt::Point(fixture::PagePlayer&)> to;
        int rights, wrongs;
        const char* marks;
    };
    const Case cases[] = {
        {"on a right card", [](auto& p) { return p.stagePoint(*p.get("a5")); }, 1, 0, "111121"},
        {"on a wrong card: never marked", [](auto& p) { return p.stagePoint(*p.get("a2")); }, 0, 1, "111111"},
        {"across cards 3 and 4: card 3 alone decides", [](auto& p) { return between(p, 3, 4); }, 0, 1, "111111"},
        {"across cards 4 and 5: card 4 alone is marked", [](auto& p) { return between(p, 4, 5); }, 1, 0, "111211"},
        {"on no card", [](auto&) { return rt::Point{512, 500}; }, 0, 0, "111111"},
        {"pressed and released at home", [](auto& p) { return p.stagePoint(*p.get("quan")); }, 0, 0, "111111"},
    };
    fixture::PagePlayer p;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Opening the page again for each case clears the trace and brings unmarked cards, so the
        // expected counts and marks start from nothing.
        ASSERT_TRUE(p.open(5, 1));
        const rt::Point home = p.position("quan");
        // Set to a known shape first, so that the check after the drop does not depend on what an
        // earlier case left behind.
        p.player.stage().setPointerShape(rt::PointerShape::Auto);
        p.drop("quan", c.to(p));
        EXPECT_EQ(p.rights(), c.rights);
        EXPECT_EQ(p.wrongs(), c.wrongs);
        EXPECT_EQ(marks(p), c.marks);
        EXPECT_EQ(p.position("quan"), home);
        EXPECT_EQ(p.player.stage().pointerShape(), rt::PointerShape::Auto);
        EXPECT_EQ(p.player.stage().dragged(), nullptr);
    }
}

TEST(RingPage, AMarkedCardRungAgainPlaysTheRightClipAgainAndStaysMarked) {
    fixture::PagePlayer p;
    ASSERT_TRUE(p.open(5, 1));
    // The cast gives null if the screen's board is of another class, which the next line turns
    // into a failure.
    auto* page = dynamic_cast<pages::RingPage*>(p.screen()->codeAs<pages::ActivityPage>()->board());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->p(), p.position("quan"));
    p.dropOn("quan", "a6");
    p.dropOn("quan", "a6");
    EXPECT_EQ(p.rights(), 2);
    EXPECT_EQ(marks(p), "111112");
    // Counts trace lines, so 2 means that the second drop parked the card again although it
    // already stood on frame 2.
    EXPECT_EQ(p.seen("clip a6 parks at 2"), 2);
    // The page's own tab brings a fresh copy: nothing marked.
    p.player.click("g1");
    // After the reload marks() looks the cards up on the new screen; page was taken from the
    // earlier one and is not used again.
    p.player.settle();
    EXPECT_EQ(marks(p), "111111");
}
