/*
 * Starts a fixture screen bound to an ActivityPage and reads its click handlers twice: from inside
 * the board's set-up, through a probe board, and again once the stage is running. The probe's note
 * proves the order, since a back button or tab wired after the board would be missing from it.
 */
#include <gtest/gtest.h>

#include "../boards/BoardHarness.h"
#include "pages/ActivityPage.h"

namespace {

// Lists the wired tabs in order with a space after each, as in "g2 g3 g4 ". A tab that is absent
// or has no gFun handler is left out.
std::string wiredTabs(rt::Clip& page) {
    std::string out;
    for (int k = 1; k <= 4; ++k) {
        auto tab = page.child("g" + std::to_string(k));
        if (tab && tab->hasHandler(rt::PointerEventType::Click, "gFun")) out += "g" + std::to_string(k) + " ";
    }
    return out;
}

// Notes what the frame had wired by the time the board is set up.
struct Probe : pages::PageBoard {
    // Belongs to the test, which declares it before the stage so that it outlives the board.
    std::string* seen;
    explicit Probe(std::string* s) : seen(s) {}
    void setUp(rt::Clip& page) override {
        *seen = (page.child("_back")->hasHandler(rt::PointerEventType::Click, "backF") ? "back " : "") + wiredTabs(page);
    }
};

}  // namespace

TEST(ActivityPage, FrameWiresBackThenItsTabWindowThenTheBoard) {
    struct Case {
        pages::PageFrame frame;
        const char* tabs;
    };
    // The pair gives the first and last wired tab: {2, 4} wires g2, g3 and g4 and leaves g1 alone.
    const Case cases[] = {
        {{host::BackTarget::LessonMenu, {1, 2}}, "g1 g2 "},
        {{host::BackTarget::LessonList, {2, 4}}, "g2 g3 g4 "},
        {{host::BackTarget::LessonList, {3, 4}}, "g3 g4 "},
    };
    for (const Case& c : cases) {
        std::string seen;
        rt::Registry registry;
        registry.addScreen("fixture/feedback", pages::ActivityPage::binder(c.frame, [&seen] {
                               return std::make_unique<Probe>(&seen);
                           }));
        rt::DebugLog log;
        rt::RecordingWindow window;
        rt::SimulatedSoundSystem sound;
        rt::Stage stage{rt::StageOptions{std::string(PLAYROOM_FIXTURES) + "/boards", &sound, &window, &log, &registry}};
        ASSERT_TRUE(stage.start("feedback"));
        EXPECT_EQ(seen, std::string("back ") + c.tabs);
        EXPECT_EQ(wiredTabs(*stage.startScreen()), c.tabs);
    }
}
