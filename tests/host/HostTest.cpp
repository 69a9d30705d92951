/*
 * Runs a player on the sample course and follows how the host moves screens between its three
 * slots. The cover and the list reached by a back button go into ld, other loads take ld1 or ld2,
 * and a completed load empties the remaining slots, so the old screen stays visible until the new
 * one is ready. The loading indicator shows from request to success. A failed load changes no
 * slot; if its target slot is armed, the current lesson's first activity page is requested once
 * instead. Tests hold the loader, or advance single ticks, to observe the state in between.
 */
#include <gtest/gtest.h>

#include "CourseFixture.h"

using fixture::Course;
using fixture::CourseCopy;

TEST(StartUp, SplashThenCoverInTheTopSlot) {
    Course c;
    ASSERT_TRUE(c.started);
    auto& p = c.player;
    EXPECT_EQ(p.window().calls, (std::vector<std::string>{"full screen"}));
    rt::Clip& start = *p.stage().startScreen();
    // The slots lie just below the indicator: ld2, ld1, ld, loaderMc.
    const int indicator = start.indexOf(*p.find("loaderMc"));
    EXPECT_EQ(start.indexOf(*p.find("ld")), indicator - 1);
    EXPECT_EQ(start.indexOf(*p.find("ld1")), indicator - 2);
    EXPECT_EQ(start.indexOf(*p.find("ld2")), indicator - 3);
    EXPECT_FALSE(c.indicatorShown());
    EXPECT_TRUE(p.find("logo")->visible());
    EXPECT_FALSE(p.find("jiaobiao")->visible());

    // Time moves in whole ticks of 1000/24, about 41.67 ms, so 1950 ms rounds up to 47 ticks or
    // 1958.3 ms, one tick short of the end of the splash. Nothing may be requested by then.
    p.advanceMs(1950);
    EXPECT_FALSE(p.find("jiaobiao")->visible());
    EXPECT_TRUE(p.find("logo")->visible());
    EXPECT_EQ(p.stage().loader().pendingCount(), 0u);
    p.ticks(1);  // the 48th frame at 24 fps: 2000 ms
    EXPECT_NEAR(p.stage().now(), 2000, 1e-6);
    EXPECT_TRUE(p.find("jiaobiao")->visible());
    EXPECT_FALSE(p.find("logo")->visible());
    EXPECT_TRUE(c.indicatorShown());
    p.settle();
    EXPECT_EQ(c.slot("ld"), "face");
    EXPECT_FALSE(c.indicatorShown());
    // No later operation hides the badge or shows the splash again.
    p.click("_menu");
    p.settle();
    p.advanceMs(5000);
    EXPECT_TRUE(p.find("jiaobiao")->visible());
    EXPECT_FALSE(p.find("logo")->visible());
}

TEST(Slots, AlternateBetweenTheTwoFreeSlots) {
    Course c;
    auto& p = c.player;
    c.toCover();
    EXPECT_EQ(c.hostObject().ldIndex, 0);
    p.click("_menu");
    EXPECT_TRUE(c.indicatorShown());
    EXPECT_EQ(c.slot("ld"), "face");  // the cover stays on view until the list has loaded
    p.settle();
    EXPECT_EQ(c.slot("ld1"), "menu");
    EXPECT_EQ(c.slot("ld"), "");
    EXPECT_EQ(c.hostObject().ldIndex, 1);
    p.click("a5");
    p.settle();
    EXPECT_EQ(c.slot("ld2"), "Menu/lession5/caidan");
    EXPECT_EQ(c.slot("ld1"), "");
    EXPECT_EQ(c.hostObject().lessionNum, 5);
    EXPECT_FALSE(c.indicatorShown());
}

TEST(Slots, LessonPartsAndBackAlternateWithTheLessonMenu) {
    CourseCopy copy;
    copy.add("Menu/lession5/kuai", "part");
    Course c(copy.dir());
    auto& p = c.player;
    c.toList();
    p.click("a5");
    p.settle();
    // Two rounds show that the exchange is stable: a part takes ld1, going back takes ld2, and
    // each leaves the other empty.
    for (int round = 0; round < 2; ++round) {
        p.click("ld2/a1");
        p.settle();
        EXPECT_EQ(c.slot("ld1"), "Menu/lession5/kuai");
        EXPECT_EQ(c.slot("ld2"), "");
        p.click("_back");
        p.settle();
        EXPECT_EQ(c.slot("ld2"), "Menu/lession5/caidan");
        EXPECT_EQ(c.slot("ld1"), "");
    }
}

TEST(Slots, BackToTheListUsesTheTopSlotAndTheNextLoadGoesToTheFirstFreeSlot) {
    Course c;
    auto& p = c.player;
    c.toList();
    p.click("a5");
    p.settle();
    p.click("_back");
    p.settle();
    EXPECT_EQ(c.slot("ld"), "menu");
    EXPECT_EQ(c.slot("ld1"), "");
    EXPECT_EQ(c.slot("ld2"), "");
    // The list now sits in ld, so ld1 and ld2 are both empty and the choice starts over at ld1.
    p.click("a7");
    p.settle();
    EXPECT_EQ(c.slot("ld1"), "Menu/lession7/caidan");
    EXPECT_EQ(c.slot("ld"), "");
}

TEST(Slots, TwoLessonButtonsBeforeTheFirstMenuLoadedShowOnlyTheSecond) {
    Course c;
    auto& p = c.player;
    c.toList();
    // Holding the loader keeps both requests pending. The list is on view in ld1, so both aim at
    // ld2 and the second takes the place of the first; moving on to ld1 would overwrite the
    // visible list.
    p.stage().loader().hold(true);
    p.click("a3");
    p.click("a6");
    EXPECT_EQ(c.hostObject().ldIndex, 2);
    p.stage().loader().hold(false);
    p.settle();
    EXPECT_EQ(c.slot("ld2"), "Menu/lession6/caidan");
    EXPECT_EQ(c.slot("ld1"), "");
    EXPECT_FALSE(p.log().contains("lession3"));
}

TEST(Slots, LoadsIntoTheTopSlotAndAFreeSlotOverlapEachCompletionUnloadingTheOthers) {
    CourseCopy copy;
    copy.add("Menu/lession12/jy1", "page");
    copy.add("Menu/lession12/jy2", "page");
    Course c(copy.dir());
    auto& p = c.player;
    c.toList();
    p.click("a12");
    p.settle();
    ASSERT_EQ(c.slot("ld2"), "Menu/lession12/jy1");
    p.stage().loader().hold(true);
    p.click("g2");     // into the free slot ld1
    p.click("_back");  // then the lesson list into ld, while the page's load is pending
    p.stage().loader().hold(false);
    p.ticks(1);
    // Both complete in one tick; the later completion (ld) unloads ld1's fresh page.
    EXPECT_EQ(c.slot("ld"), "menu");
    EXPECT_EQ(c.slot("ld1"), "");
    EXPECT_EQ(c.slot("ld2"), "");
}

TEST(Fallback, LessonWithoutMenuOpensItsFirstActivityPageWhileTheListStaysOnView) {
    CourseCopy copy;
    copy.add("Menu/lession12/jy1", "page");
    Course c(copy.dir());
    auto& p = c.player;
    c.toList();
    // With the loader held the click can only queue the request; releasing it and running one tick
    // then separates the failure from the fallback's own completion a tick later.
    p.stage().loader().hold(true);
    p.click("a12");
    p.stage().loader().hold(false);
    p.ticks(1);  // the lesson menu's load fails, the fallback starts at once
    EXPECT_TRUE(p.log().contains("load failed: Menu/lession12/caidan"));
    EXPECT_EQ(c.slot("ld1"), "menu");
    EXPECT_TRUE(c.indicatorShown());
    // Requesting a lesson menu arms its slot, here ld2. That mark is what turns a failure in the
    // slot into a load of the first page.
    EXPECT_TRUE(c.hostObject().armed(2));
    p.ticks(1);
    EXPECT_EQ(c.slot("ld2"), "Menu/lession12/jy1");
    EXPECT_EQ(c.slot("ld1"), "");
    EXPECT_FALSE(c.indicatorShown());
    // An activity-only lesson's back button goes to the lesson list.
    p.click("_back");
    p.settle();
    EXPECT_EQ(c.slot("ld"), "menu");
}

TEST(Fallback, LessonWithNeitherMenuNorFirstPageMakesOneFallbackLoadThenStays) {
    CourseCopy copy;
    copy.remove("Menu/lession12/jy1");
    Course c(copy.dir());
    auto& p = c.player;
    c.toList();
    p.clearTrace();
    p.click("a12");
    // Runs for a fixed second so that a fallback that kept repeating itself would show up as
    // further loads.
    p.advanceMs(1000);
    int loads = 0;
    for (const auto& line : p.trace()) loads += line.rfind("load Menu/", 0) == 0;
    EXPECT_EQ(loads, 2);  // the lesson menu, then one fallback
    EXPECT_TRUE(p.log().contains("load failed: Menu/lession12/jy1"));
    EXPECT_TRUE(c.indicatorShown());
    EXPECT_EQ(c.slot("ld1"), "menu");  // still on view and working
    p.click("a5");
    p.settle();
    EXPECT_EQ(c.slot("ld2"), "Menu/lession5/caidan");
    EXPECT_FALSE(c.indicatorShown());
}

TEST(Fallback, AFailedLoadIntoAnUnarmedSlotLeavesTheIndicatorOverTheScreen) {
    CourseCopy copy;
    copy.remove("Menu/lession5/si");
    Course c(copy.dir());
    auto& p = c.player;
    c.toList();
    p.click("a5");
    p.settle();
    p.click("ld2/a2");  // lesson 5's si screen is missing from the copy: into ld1, never armed
    p.settle();
    EXPECT_TRUE(c.indicatorShown());
    EXPECT_EQ(c.slot("ld2"), "Menu/lession5/caidan");
    // ld1 had held the list, whose load arms nothing, and the lesson menu armed ld2. So no first
    // page is requested and the failure stays the last log line.
    EXPECT_FALSE(c.hostObject().armed(1));
    EXPECT_EQ(p.log().lines().back(), "load failed: Menu/lession5/si: file not found");
}

// A slot stays armed after its menu has loaded and been unloaded. The detour through lesson 7
// shifts lesson 5's menu from ld2 to ld1, so that its part aims at ld2, armed on the first visit;
// the page opened belongs to lesson 5, the lesson current at the failure.
TEST(Fallback, ArmedSlotOpensTheCurrentLessonsFirstPageOnLaterFailuresToo) {
    CourseCopy copy;
    copy.add("Menu/lession5/jy1", "page");
    copy.remove("Menu/lession5/kuai");
    Course c(copy.dir());
    auto& p = c.player;
    c.toList();
    p.click("a5");  // arms ld2
    p.settle();
    p.click("_back");
    p.settle();  // the list in ld
    p.click("a7");  // arms ld1, lesson 7's menu in ld1
    p.settle();
    p.click("_back");
    p.settle();
    p.click("a5");
    p.settle();  // lesson 5's menu in ld1
    ASSERT_EQ(c.slot("ld1"), "Menu/lession5/caidan");
    p.click("ld1/a1");  // lesson 5's kuai is missing: ld2 is armed, so its first page opens
    p.settle();
    EXPECT_EQ(c.slot("ld2"), "Menu/lession5/jy1");
}

TEST(Paths, EveryLoadOperationBuildsItsPath) {
    Course c;
    auto& p = c.player;
    c.toCover();
    host::Host& h = c.hostObject();
    h.lessionNum = 30;
    struct Case {
        std::function<void()> call;
        const char* path;
    };
    const Case cases[] = {
        {[&] { h.menuLoader(); }, "load menu into ld1"},
        {[&] { h.ldF(); }, "load menu into ld"},
        {[&] { h.caidanLoader(); }, "load Menu/lession30/caidan into ld1"},
        {[&] { h.neirongIndex = 1; h.neirongLoader(); }, "load Menu/lession30/kuai into ld1"},
        {[&] { h.neirongIndex = 2; h.neirongLoader(); }, "load Menu/lession30/si into ld1"},
        {[&] { h.neirongIndex = 3; h.neirongLoader(); }, "load Menu/lession30/jy1 into ld1"},
        {[&] { h.neirongIndex = 4; h.neirongLoader(); }, "load Menu/lession30/shu into ld1"},
        {[&] { h.shuxie_first(); }, "load Menu/lession30/shu into ld1"},
        {[&] { h.neirongIndex = 5; h.neirongLoader(); }, "load Menu/lession30/pin into ld1"},
        {[&] { h.shuxieIndex = 3; h.shuxieLoader(); }, "load Menu/lession30/shu3 into ld1"},
        {[&] { h.youxiID = 2; h.qinziLoader(); }, "load Menu/lession30/jy2 into ld1"},
    };
    for (const auto& tc : cases) {
        // Held loads do not complete, so the cover stays in ld and each request that takes a free
        // slot is aimed at ld1 again.
        p.stage().loader().hold(true);
        p.clearTrace();
        tc.call();
        // Needed before back(), which is undefined on an empty container; the trace was cleared so
        // that its last line comes from this call.
        ASSERT_FALSE(p.trace().empty());
        EXPECT_EQ(p.trace().back(), tc.path);
    }
    EXPECT_TRUE(p.log().contains("activity page requested: Menu/lession30/jy2"));
}

TEST(Window, ButtonsSwitchDisplayAndQuit) {
    Course c;
    auto& p = c.player;
    p.click("_normal");
    p.click("_normal");  // already in window display: nothing
    p.click("_full");
    // The first entry comes from start-up. The second click on _normal adds none, so three calls
    // remain.
    EXPECT_EQ(p.window().calls, (std::vector<std::string>{"full screen", "window", "full screen"}));
    p.click("_exit");
    EXPECT_TRUE(p.window().quitRequested);
}

TEST(Window, TheLessonListQuitsAsTheHostDoes) {
    Course c;
    auto& p = c.player;
    c.toList();
    // The host has an _exit of its own, so the slot is named to reach the list's button.
    p.click("ld1/_exit");
    EXPECT_TRUE(p.window().quitRequested);
}

TEST(Navigation, EveryLessonButtonOpensItsLessonMenuOrItsFirstPage) {
    for (const auto& lesson : course::lessons()) {
        // A fresh player per lesson puts the list in ld1 each time, so the lesson's screen is
        // expected in ld2 whatever the one before did.
        Course c;
        auto& p = c.player;
        c.toList();
        p.click("a" + std::to_string(lesson.number));
        p.settle();
        if (lesson.kind == course::LessonKind::Ordinary) {
            EXPECT_EQ(c.slot("ld2"), lesson.path("caidan")) << lesson.number;
        } else {
            EXPECT_TRUE(p.log().contains("load failed: " + lesson.path("caidan"))) << lesson.number;
            // Where the course has the first page, it opens; otherwise its own load fails too.
            if (std::filesystem::is_regular_file(fixture::kCourse / (lesson.path("jy1") + ".json"))) {
                EXPECT_EQ(c.slot("ld2"), lesson.path("jy1")) << lesson.number;
            } else {
                EXPECT_TRUE(p.log().contains("load failed: " + lesson.path("jy1"))) << lesson.number;
            }
        }
    }
}
