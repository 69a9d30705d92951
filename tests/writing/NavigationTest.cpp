// Every writing screen of the course: where each of its buttons leads, and which it lacks.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "WritingFixture.h"

namespace writingtest {
namespace {

// The navigation of each page form: page buttons, whether it has `_prev`, and whether `btn` acts
// as `_prev`.
struct Form {
    // A number k stands for button `a` plus k, which leads to screen `shu` plus k.
    std::vector<int> pages;
    // The defaults let a row give only its pages: `{{1}}` for `shu/30` means `a1` and `_prev`,
    // with no `btn`.
    bool prev = true;
    bool btn = false;
};

// std::less<> lets formOf search with a string_view without building a string. The map is static,
// so the returned reference and iterators into it stay valid.
const std::map<std::string, Form, std::less<>>& forms() {
    static const std::map<std::string, Form, std::less<>> all = {
        {"shu/1", {{1, 2, 3}, false}},   {"shu/11", {{1, 2}, false}},  {"shu/30", {{1}}},
        {"shu1/1", {{1, 2, 3}}},         {"shu1/11", {{1, 2}}},        {"shu1/13", {{1, 2, 3}}},
        {"shu1/28", {{1, 2}}},           {"shu1/30", {{2}, true, true}},
        {"shu2/1", {{1, 2, 3}}},         {"shu2/2", {{1, 2, 3}}},      {"shu2/11", {{1, 2}}},
        {"shu3/30", {{2}}},
    };
    return all;
}

// Every other writing page 3 carries a1..a3 and `_prev`.
Form formOf(std::string_view className) {
    // The whole class name has to match, so `shu3/30` finds its row while another lesson's page 3
    // falls through to the default form.
    auto it = forms().find(className);
    if (it != forms().end()) return it->second;
    return {{1, 2, 3}};
}

// Lesson and name make up the path to open; className only selects the form.
struct Screen {
    int lesson;
    std::string name, className;
};

// The writing screens of the course that the program binds.
std::vector<Screen> writingScreens() {
    // A registry of its own, filled as the program fills its registry, so that the filter below
    // can drop screens whose class is not bound.
    rt::Registry program;
    program::registerClasses(program);
    std::vector<Screen> out;
    for (const course::Lesson& l : course::lessons())
        for (const course::ScreenEntry& s : l.screens)
            if ((s.kind == course::ScreenKind::WritingEntry || s.kind == course::ScreenKind::WritingPage) &&
                program.hasScreen(s.className))
                out.push_back({l.number, std::string(s.name), std::string(s.className)});
    return out;
}

TEST(WritingNavigation, EveryButtonOfEveryWritingScreenLeadsWhereItsFormSays) {
    Writing w;
    const auto screens = writingScreens();
    // An empty list would let the loop pass without checking a single button.
    ASSERT_FALSE(screens.empty());
    std::set<std::string> bound;
    for (const Screen& s : screens) bound.insert(Writing::path(s.lesson, s.name));
    // The menus are added separately because writingScreens returns writing kinds only. Without
    // them every `_back` would be skipped by the check further down.
    for (const course::Lesson& l : course::lessons())
        if (l.screen("caidan")) bound.insert(Writing::path(l.number, "caidan"));
    for (const Screen& s : screens) {
        SCOPED_TRACE(Writing::path(s.lesson, s.name) + " (" + s.className + ")");
        const Form form = formOf(s.className);
        // For `shu1/30` this becomes `a2` to `shu2`, `_prev` to `shu`, `btn` to `shu` and `_back`
        // to `caidan`.
        std::vector<std::pair<std::string, std::string>> leads;  // button, screen it opens
        for (int k : form.pages) leads.push_back({"a" + std::to_string(k), k == 0 ? "shu" : "shu" + std::to_string(k)});
        if (form.prev) leads.push_back({"_prev", "shu"});
        if (form.btn) leads.push_back({"btn", "shu"});
        leads.push_back({"_back", "caidan"});
        for (const auto& [button, target] : leads) {
            SCOPED_TRACE(button);
            if (!bound.contains(Writing::path(s.lesson, target))) continue;  // its class is not bound yet
            // Opened again for each button, since the click before has usually led to another
            // screen.
            ASSERT_TRUE(w.open(s.lesson, s.name));
            ASSERT_TRUE(w.click(button)) << "not on the page or out of reach";
            ASSERT_TRUE(w.player().settle(20));
            EXPECT_EQ(w.onView(), Writing::path(s.lesson, target));
        }
        // The page buttons its form lacks are not on the page.
        ASSERT_TRUE(w.open(s.lesson, s.name));
        // Checks absence too: `shu/30` lists only page 1, so `a2` and `a3` must be missing.
        for (int k = 1; k <= 3; ++k) {
            if (std::find(form.pages.begin(), form.pages.end(), k) == form.pages.end()) {
                EXPECT_EQ(w.on("a" + std::to_string(k)), nullptr) << "a" << k;
            }
        }
        if (!form.prev) {
            EXPECT_EQ(w.on("_prev"), nullptr);
        }
    }
}

TEST(WritingNavigation, EveryOrdinaryLessonsFourthMenuCardOpensItsWritingSection) {
    Writing w;
    int lessons = 0;
    for (const course::Lesson& l : course::lessons()) {
        if (l.kind != course::LessonKind::Ordinary) continue;
        SCOPED_TRACE("lesson " + std::to_string(l.number));
        // The number has to be set before the loader runs, as it says which lesson's menu is
        // wanted.
        w.host().lessionNum = l.number;
        w.host().caidanLoader();
        ASSERT_TRUE(w.player().settle(20));
        ASSERT_TRUE(w.click("a4"));
        ASSERT_TRUE(w.player().settle(20));
        EXPECT_EQ(w.onView(), Writing::path(l.number, "shu"));
        ++lessons;
    }
    // Also guards against the filter above skipping lessons unnoticed.
    EXPECT_EQ(lessons, 24);
}

TEST(WritingNavigation, EachClickMakesOneHostCallAlsoOnALoopingPage) {
    // Lesson 1's entry page loops through frame 1 again and again, wiring its buttons anew each time.
    Writing w;
    ASSERT_TRUE(w.open(1, "shu"));
    const rt::ClipPtr page = w.page();
    const int frames = page->totalFrames();
    ASSERT_GT(frames, 1);
    // Long enough to pass frame 1 several times; a page of 10 frames gets 32 ticks. If wiring
    // added a handler on each pass, the one click below would make several loads.
    w.player().ticks(3 * frames + 2);
    w.player().clearTrace();
    ASSERT_TRUE(w.click("a1"));
    EXPECT_EQ(w.traced("load "), 1);
    EXPECT_EQ(w.host().shuxieIndex, 1);
    ASSERT_TRUE(w.player().settle(20));
    EXPECT_EQ(w.onView(), Writing::path(1, "shu1"));
}

TEST(WritingNavigation, ContentPagesPlayAsAuthored) {
    // Nothing stops or moves the timeline of a page whose only code is its navigation.
    for (auto [lesson, screen] : {std::pair{1, "shu"}, {1, "shu1"}, {11, "shu"}, {11, "shu1"}, {13, "shu1"}}) {
        SCOPED_TRACE(Writing::path(lesson, screen));
        Writing w;
        ASSERT_TRUE(w.open(lesson, screen));
        const rt::ClipPtr page = w.page();
        const int frames = page->totalFrames();
        ASSERT_GT(frames, 1);
        // Runs frames + 4 ticks, more than one full loop, so the step from the last frame back to
        // 1 is met wherever the opening left the page.
        for (int i = 1; i < frames + 5; ++i) {
            const int before = page->currentFrame();
            w.player().ticks(1);
            ASSERT_EQ(page->currentFrame(), before == frames ? 1 : before + 1);
        }
    }
}

TEST(WritingNavigation, TwoPageButtonsBeforeTheFirstLoadCompletesShowOnlyTheSecond) {
    Writing w;
    ASSERT_TRUE(w.open(13, "shu1"));
    // Opening `shu1` leaves a load of its own in the trace, which would spoil the count at the
    // end.
    w.player().clearTrace();
    ASSERT_TRUE(w.click("a2"));
    ASSERT_TRUE(w.click("a1"));  // the page is still on view and answering
    ASSERT_TRUE(w.player().settle(20));
    EXPECT_EQ(w.onView(), Writing::path(13, "shu1"));
    EXPECT_EQ(w.host().shuxieIndex, 1);
    // Both clicks come before any settling; of the two loads asked for, only that of `a1` may
    // complete.
    EXPECT_EQ(w.traced("loaded "), 1);
}

TEST(WritingNavigation, AMissingButtonIsLoggedAndTheRestOfThePageWorks) {
    // The edit goes into a copy of the course. The copy is declared before the player that reads
    // it, so it is destroyed after it.
    fixture::CourseCopy copy;
    const auto file = copy.dir() / "Menu/lession1/shu1.json";
    nlohmann::json doc = nlohmann::json::parse(std::ifstream(file));
    // Renames the button instead of removing it: the element stays on the page and only the lookup
    // by name fails.
    for (auto& placement : doc["timeline"]["place"])
        if (placement.value("name", "") == "a2") placement["name"] = "gone";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // page is opened.
    std::ofstream(file) << doc.dump();
    Writing w(copy.dir());
    ASSERT_TRUE(w.open(1, "shu1"));
    EXPECT_TRUE(w.player().log().contains("no element \"a2\""));
    w.player().clearTrace();
    ASSERT_TRUE(w.click("a1"));
    ASSERT_TRUE(w.player().settle(20));
    EXPECT_EQ(w.traced("loaded Menu/lession1/shu1"), 1);
}

}  // namespace
}  // namespace writingtest
