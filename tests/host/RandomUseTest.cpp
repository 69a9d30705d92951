#include <gtest/gtest.h>

#include <random>

#include "CourseFixture.h"

using fixture::Course;

// A child clicking and dragging anywhere, fast, for a long while: nothing crashes, the program
// keeps answering, and the lesson list opened again afterwards is the tree it was at first.
TEST(RandomUse, LongRandomPointerRunStaysSoundAndFlat) {
    Course c;
    auto& p = c.player;
    c.toList();
    const std::size_t listAtFirst = rt::subtreeSize(p.stage().root());
    std::mt19937 random(20270101);
    std::uniform_real_distribution<double> x(-50, 1074), y(-50, 818);
    std::uniform_int_distribution<int> action(0, 9);
    for (int step = 0; step < 20000; ++step) {
        const rt::Point at{x(random), y(random)};
        switch (action(random)) {
            case 0: p.drag(at, {x(random), y(random)}); break;
            case 1: p.press(at); break;
            case 2: p.release(at); break;
            case 3: p.ticks(5); break;
            default:
                // Keep away from the quit buttons, so the run goes on.
                if (!(at.y < 50 && at.x > 960) && !(at.y > 690 && at.x > 920)) p.click(at);
        }
        p.ticks(1);
    }
    p.advanceMs(1000);
    EXPECT_FALSE(p.window().quitRequested);
    // Whatever is on view is one of the course's navigation screens, and the program still answers.
    const std::string shown = c.slot("ld") + c.slot("ld1") + c.slot("ld2");
    EXPECT_FALSE(shown.empty());
    c.hostObject().ldF();
    ASSERT_TRUE(p.settle(100));
    EXPECT_EQ(c.slot("ld"), "menu");
    EXPECT_EQ(rt::subtreeSize(p.stage().root()), listAtFirst);
}
