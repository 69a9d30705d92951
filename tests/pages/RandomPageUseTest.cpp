// A child clicking, pressing and dragging anywhere on a page of each board kind, fast, for a long
// while: nothing crashes, the page keeps answering, and its tree is as flat as at first once clear
// all has run: a second run as long as the first adds nothing (lines are no elements; strokes go
// with clear all; a mark, once made, stays).
#include <gtest/gtest.h>

#include <random>

#include "LessonPage.h"

using fixture::LessonPage;

TEST(RandomPageUse, EachBoardKindStaysSoundAndFlat) {
    const std::pair<int, int> kinds[] = {{10, 1}, {29, 1}, {1, 2}, {30, 2}, {8, 1}};
    for (const auto& [lesson, page] : kinds) {
        LessonPage p(lesson, page);
        SCOPED_TRACE(p.path);
        ASSERT_TRUE(p.shown());
        std::mt19937 random(static_cast<unsigned>(lesson * 10 + page));
        // Off the page's back button and tabs, so the run stays on it.
        std::uniform_real_distribution<double> x(-40, 1064), y(100, 680);
        std::uniform_int_distribution<int> action(0, 9);
        auto run = [&] {
            for (int step = 0; step < 3000; ++step) {
                const rt::Point at{x(random), y(random)};
                switch (action(random)) {
                    case 0: p.player.drag(at, {x(random), y(random)}); break;
                    case 1: p.player.press(at); break;
                    case 2: p.player.release(at); break;
                    case 3: p.player.move(at); break;
                    default: p.player.click(at);
                }
                p.player.ticks(1);
            }
            p.player.release({500, 400});
            if (p.get("allClear_btn")) p.click("allClear_btn");
            p.player.advanceMs(2000);  // every feedback clip back at rest
        };
        run();
        ASSERT_TRUE(p.shown());
        const std::size_t afterFirst = rt::subtreeSize(p.page());
        run();
        ASSERT_TRUE(p.shown());
        EXPECT_EQ(rt::subtreeSize(p.page()), afterFirst);
        EXPECT_EQ(p.logged("no element"), 0);
    }
}
