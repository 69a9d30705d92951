/*
 * Tests the conventions screens share with the host: numbers read from instance names, the tab
 * buttons a page wires, where a back button leads and what happens when an element is absent. The
 * first two tests feed tables straight to the host functions. The others prepare a private copy of
 * the course first, because constructing the player wrapper starts it on that directory, then
 * click elements by name, let loads settle and read which slot holds which screen.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "CourseFixture.h"

using fixture::Course;
using fixture::CourseCopy;

TEST(InstanceNumber, ReadsTheNumberAfterThePrefix) {
    // Zero doubles as the answer for "no number": the digits must follow the letters, run to the
    // end of the name and fit the result. So "mc" has none, "a1x" has a trailing letter, "a-1" a
    // sign, and "a99999999999" exceeds a 32-bit int.
    const std::pair<const char*, int> cases[] = {
        {"a17", 17}, {"mc3", 3}, {"nc12", 12}, {"sc1", 1}, {"se4", 4}, {"g8", 8}, {"b10", 10}, {"h2", 2},
        {"f2", 2},   {"r3", 3},  {"a", 0},     {"mc", 0},  {"", 0},    {"a1x", 0}, {"a-1", 0}, {"a99999999999", 0},
    };
    for (const auto& [name, number] : cases) EXPECT_EQ(host::instanceNumber(name), number) << name;
}

TEST(TabBar, WindowByPageAndSectionLength) {
    struct Case {
        int page, pages, first, last;
    };
    // The window is the page with one neighbour on either side, cut off at 1 and at the section's
    // length. Page 3 of 6 gives 2 to 4; page 6 of 6 would reach 7 and stops at 6, leaving two
    // tabs.
    const Case cases[] = {
        {1, 2, 1, 2}, {2, 2, 1, 2},                                                          // ordinary lesson
        {1, 6, 1, 2}, {2, 6, 1, 3}, {3, 6, 2, 4}, {4, 6, 3, 5}, {5, 6, 4, 6}, {6, 6, 5, 6},  // 6 pages
        {6, 7, 5, 7}, {7, 7, 6, 7},                                                          // 7 pages
        {7, 8, 6, 8}, {8, 8, 7, 8},                                                          // 8 pages
    };
    for (const auto& c : cases) {
        const host::TabWindow w = host::tabWindow(c.page, c.pages);
        EXPECT_EQ(w.first, c.first) << c.page << " of " << c.pages;
        EXPECT_EQ(w.last, c.last) << c.page << " of " << c.pages;
    }
}

namespace {
// Which tab buttons of the page on view answer a click.
std::string wiredTabs(player::HeadlessPlayer& p) {
    std::string out;
    for (int k = 1; k <= 8; ++k) {
        auto tab = p.find("g" + std::to_string(k));
        if (tab && tab->hasHandler(rt::PointerEventType::Click, "gFun")) out += "g" + std::to_string(k) + " ";
    }
    return out;
}
}  // namespace

TEST(TabBar, PagesWireTheirWindowAndTabsLoadTheirPage) {
    CourseCopy copy;
    for (int k = 1; k <= 7; ++k) copy.add("Menu/lession19/jy" + std::to_string(k), "page");
    for (int k = 1; k <= 6; ++k) copy.add("Menu/lession12/jy" + std::to_string(k), "page");
    Course c(copy.dir());
    auto& p = c.player;
    c.toList();
    p.click("a12");
    p.settle();
    EXPECT_EQ(wiredTabs(p), "g1 g2 ");
    p.click("g2");
    p.settle();
    EXPECT_EQ(c.slot("ld1"), "Menu/lession12/jy2");
    EXPECT_EQ(c.hostObject().youxiID, 2);
    // Page 2 wires tabs up to g3 at most, so the test sets the page number and calls the loader
    // itself to reach the last page.
    c.hostObject().youxiID = 6;
    c.hostObject().qinziLoader();
    p.settle();
    EXPECT_EQ(wiredTabs(p), "g5 g6 ");
    p.click("_back");
    p.settle();
    p.click("a19");
    p.settle();
    c.hostObject().youxiID = 6;
    c.hostObject().qinziLoader();
    p.settle();
    EXPECT_EQ(wiredTabs(p), "g5 g6 g7 ");
    p.click("g7");
    p.settle();
    EXPECT_NE(c.slot("ld1") + c.slot("ld2"), "");
    EXPECT_TRUE(p.log().contains("activity page requested: Menu/lession19/jy7"));
}

TEST(TabBar, APagesOwnTabLoadsAFreshCopy) {
    CourseCopy copy;
    copy.add("Menu/lession12/jy1", "page");
    Course c(copy.dir());
    auto& p = c.player;
    c.toList();
    p.click("a12");
    p.settle();
    auto g1 = p.find("g1");
    g1->setPosition({500, 300});  // something the child changed
    p.click("g1");
    p.settle();
    // The fallback had put the page in ld2, so its own tab fills ld1 and the completed load
    // empties ld2, the same exchange as between two different pages.
    EXPECT_EQ(c.slot("ld1"), "Menu/lession12/jy1");
    EXPECT_EQ(c.slot("ld2"), "");
    EXPECT_NE(p.find("g1"), g1);
    EXPECT_NE(p.find("g1")->position(), (rt::Point{500, 300}));
}

TEST(BackButton, TargetIsFixedByScreenAndLessonKind) {
    CourseCopy copy;
    copy.add("Menu/lession10/kuai", "part");
    copy.add("Menu/lession10/jy1", "page");
    copy.add("Menu/lession12/jy1", "page");
    struct Case {
        int lesson;
        int part;  // lesson menu button, 0: the lesson's button on the list alone
        const char* back;
    };
    const Case cases[] = {
        {10, 0, "menu"},                   // the lesson menu: the list, in the top slot
        {10, 1, "Menu/lession10/caidan"},  // a lesson part of an ordinary lesson: its menu
        {10, 3, "Menu/lession10/caidan"},  // an activity page of an ordinary lesson: its menu
        {12, 0, "menu"},                   // any page of an activity-only lesson: the list
    };
    for (const auto& tc : cases) {
        Course c(copy.dir());
        auto& p = c.player;
        c.toList();
        p.click("a" + std::to_string(tc.lesson));
        p.settle();
        if (tc.part) {
            p.click("a" + std::to_string(tc.part));
            p.settle();
        }
        p.click("_back");
        p.settle();
        // With one slot filled the joined text is that screen's path. A second screen left behind
        // would lengthen it and fail the comparison.
        const std::string shown = c.slot("ld") + c.slot("ld1") + c.slot("ld2");
        EXPECT_EQ(shown, tc.back) << "lesson " << tc.lesson << " part " << tc.part;
        if (std::string(tc.back) == "menu") {
            EXPECT_EQ(c.slot("ld"), "menu");
        }
    }
}

TEST(Screens, MissingElementIsLoggedAndSkipped) {
    CourseCopy copy;
    // A lesson menu without its third part and back button.
    const auto file = copy.dir() / "Menu/lession5/caidan.json";
    nlohmann::json doc = nlohmann::json::parse(std::ifstream(file));
    for (auto& placement : doc["timeline"]["place"]) {
        const std::string name = placement.value("name", "");
        if (name == "a3" || name == "_back") placement["name"] = "gone";
    }
    // The temporary stream closes at the end of this statement, so the whole file is written out
    // before the player below opens it.
    std::ofstream(file) << doc.dump();
    Course c(copy.dir());
    auto& p = c.player;
    c.toList();
    p.click("a5");
    p.settle();
    EXPECT_EQ(c.slot("ld2"), "Menu/lession5/caidan");
    EXPECT_TRUE(p.log().contains("caidan: no element \"a3\""));
    EXPECT_TRUE(p.log().contains("caidan: no element \"_back\""));
    // The fourth button still works, which shows that wiring goes on past the missing third one.
    p.click("a4");
    p.settle();
    EXPECT_EQ(c.slot("ld1"), "Menu/lession5/shu");
}
