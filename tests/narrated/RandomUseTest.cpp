// A child clicking anything, fast, inside each form of narrated, syllable and scene screen, going
// back to the lesson menu now and then and opening the screen again: nothing crashes, at most one
// copy of a tune plays, none outlives its screen, and the tree does not grow.
#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>

#include "NarratedFixture.h"

namespace {

using narrated_test::LessonPart;


struct Form {
    int lesson;
    const char* screen;
};
// Test listings show a form as its lesson and screen.
void PrintTo(const Form& f, std::ostream* os) { *os << f.lesson << " " << f.screen; }

constexpr Form kForms[] = {{1, "pin"}, {1, "kuai"}, {2, "kuai"}, {25, "kuai"}, {28, "kuai"}, {29, "kuai"},
                           {30, "kuai"}, {1, "si"}, {6, "si"}, {11, "si"}, {30, "si"},
                           {13, "si"}, {14, "si"}, {18, "si"}, {20, "si"}, {21, "si"}, {23, "si"},
                           {25, "si"}, {27, "si"}, {28, "si"}};

// Each form is a test of its own, so the forms run side by side.
class NarratedRandomUse : public ::testing::TestWithParam<Form> {};

TEST_P(NarratedRandomUse, FormStaysSoundUnderALongRandomRun) {
    const Form& form = GetParam();
    std::mt19937 random(20270101 + static_cast<unsigned>(form.lesson));
    LessonPart part(form.lesson, form.screen);
    auto& p = part.player;
    ASSERT_TRUE(part.screen());
    std::uniform_real_distribution<double> x(0, 1024), y(0, 768);
    std::uniform_int_distribution<int> action(0, 9);
    std::size_t largest = 0, settled = 0;
    for (int step = 0; step < 2000; ++step) {
        rt::ClipPtr screen = part.screen();
        if (!screen) {
            // Back at the lesson menu: whatever the screen played has ended with it.
            EXPECT_EQ(part.playingSounds("sond"), 0);
            part.open();
            continue;
        }
        const int what = action(random);
        if (what < 5) {
            // One of the screen's own elements, back button included.
            const auto& kids = screen->children();
            const rt::ElementPtr e = kids[std::uniform_int_distribution<std::size_t>(0, kids.size() - 1)(random)];
            if (auto at = p.pointOn(*e)) p.click(*at);
        } else if (what < 8) {
            const rt::Point at{x(random), y(random)};
            if (!(at.y < 50 && at.x > 880)) p.click(at);  // not the window buttons
        } else if (what == 8) {
            p.drag({x(random), y(random)}, {x(random), y(random)});
        } else {
            p.ticks(5);
        }
        p.ticks(1);
        ASSERT_LE(part.playingSounds("sond"), 1) << "step " << step;
        p.settle();
        if (step == 500) settled = rt::subtreeSize(p.stage().root());
        if (step > 500) largest = std::max(largest, rt::subtreeSize(p.stage().root()));
    }
    EXPECT_FALSE(p.window().quitRequested);
    EXPECT_LT(largest, settled * 3 + 200);
}

INSTANTIATE_TEST_SUITE_P(Forms, NarratedRandomUse, ::testing::ValuesIn(kForms), [](const auto& info) {
    return std::string(info.param.screen) + std::to_string(info.param.lesson);
});

}  // namespace
