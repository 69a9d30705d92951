// A child clicking, dragging and scribbling anywhere in every writing section, fast and for long.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "WritingFixture.h"
#include "runtime/Layer.h"

namespace writingtest {
namespace {

// Elements of the tree, leaving out the stroke layers of drawing layers: a canvas may legitimately
// hold any number of strokes.
std::size_t elementCount(const rt::Element& e) {
    std::size_t n = 1;
    if (e.kind() == rt::ElementKind::Layer && e.name() == "huabu") return n;
    if (auto* c = dynamic_cast<const rt::Container*>(&e))
        for (const auto& child : c->children()) n += elementCount(*child);
    return n;
}

TEST(WritingRandomUse, EveryWritingSectionStaysSoundAndTheMenuComesBackAsItWas) {
    Writing w;
    auto& p = w.player();
    std::mt19937 random(20270101);
    std::uniform_real_distribution<double> x(-30, 1054), y(-30, 798);
    std::uniform_int_distribution<int> action(0, 9);
    for (const course::Lesson& lesson : course::lessons()) {
        if (!lesson.screen("shu")) continue;
        SCOPED_TRACE("lesson " + std::to_string(lesson.number));
        w.host().lessionNum = lesson.number;
        w.host().caidanLoader();
        ASSERT_TRUE(p.settle(20));
        const std::size_t menu = elementCount(w.stage().root());
        ASSERT_TRUE(w.open(lesson.number, "shu"));
        const std::size_t bound = 4 * elementCount(w.stage().root());
        const std::string section = Writing::path(lesson.number, "shu");
        std::set<std::string> seen;
        for (int step = 0; step < 1500; ++step) {
            if (!w.onView().starts_with(section)) {
                // The back button or a lesson part: into the section again.
                if (!p.settle(20)) continue;
                ASSERT_TRUE(w.open(lesson.number, "shu"));
            }
            const rt::Point at{x(random), y(random)};
            switch (action(random)) {
                case 0: p.drag(at, {x(random), y(random)}); break;
                case 1: p.press(at); break;
                case 2: p.release(at); break;
                case 3: p.ticks(20); break;
                case 4: p.move(at); break;
                default:
                    if (!(at.y < 50 && at.x > 880)) p.click(at);  // the window buttons stay alone
            }
            p.ticks(1);
            ASSERT_LE(elementCount(w.stage().root()), bound) << "step " << step << " on " << w.onView();
            seen.insert(w.onView());
        }
        // The child wandered through the section's pages, not just round its entry page.
        EXPECT_GE(seen.size(), 3u);
        ASSERT_FALSE(p.window().quitRequested);
        p.release({500, 400});
        w.host().caidanLoader();
        ASSERT_TRUE(p.settle(20));
        EXPECT_EQ(elementCount(w.stage().root()), menu);
    }
}

}  // namespace
}  // namespace writingtest
