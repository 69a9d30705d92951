// A child pressing, dragging and clicking anywhere on each page class of the dragging, colouring
// and static pages for a long while: nothing crashes, no drag outlives its release, and the page
// neither grows nor leaves its screen.
#include <gtest/gtest.h>

#include <random>

#include "FrameAndDragClasses.h"
#include "PagePlayer.h"
#include "pages/PageClasses.h"

TEST(RandomPages, LongRandomPointerRunOnEveryPageClass) {
    rt::Registry registry;
    pages::registerClasses(registry);
    fixture::PagePlayer p;
    std::mt19937 random(20270102);
    std::uniform_real_distribution<double> x(-60, 1084), y(-60, 828);
    std::uniform_int_distribution<int> action(0, 5);
    const auto own = fixture::frameAndDragClasses();
    for (const auto& [className, cls] : registry.screens()) {
        if (!own.contains(className)) continue;
        const course::Lesson* lesson = nullptr;
        int page = 0;
        for (const course::Lesson& l : course::lessons())
            for (const course::ScreenEntry& s : l.screens)
                if (!lesson && s.className == className) {
                    lesson = &l;
                    page = std::stoi(std::string(s.name.substr(2)));
                }
        ASSERT_NE(lesson, nullptr) << className;
        SCOPED_TRACE(className);
        ASSERT_TRUE(p.open(lesson->number, page));
        const std::size_t size = rt::subtreeSize(p.player.stage().root());
        // Points on the page's own navigation or on the start screen's buttons leave the page alone.
        auto navigates = [&](rt::Point at) {
            for (rt::Element* e = p.player.stage().pick(at).get(); e; e = e->parent()) {
                if (e == p.screen().get()) return false;
                if (e->name() == "_back" || (e->name().size() == 2 && e->name()[0] == 'g')) return true;
            }
            return true;
        };
        for (int step = 0; step < 1500; ++step) {
            const rt::Point at{x(random), y(random)};
            switch (action(random)) {
                case 0: p.player.drag(at, {x(random), y(random)}, 3); break;
                case 1: p.player.press(at); break;
                case 2:
                    p.player.release(at);
                    EXPECT_EQ(p.player.stage().dragged(), nullptr);
                    break;
                case 3: p.player.move(at); break;
                default:
                    if (!navigates(at)) p.player.click(at);
            }
            p.player.ticks(1);
        }
        p.player.release({500, 400});
        EXPECT_EQ(p.player.stage().dragged(), nullptr);
        EXPECT_EQ(p.shown(), p.path);
        // A marked card or a painted tile shows another frame's shapes; nothing else is added.
        EXPECT_LE(rt::subtreeSize(p.player.stage().root()), size + 16);
        EXPECT_FALSE(p.player.window().quitRequested);
    }
}
