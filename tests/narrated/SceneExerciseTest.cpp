// The scene machinery of layout A on the generated course: the segment menu, the way to the quiz
// scenes and back, fresh scenes on every entry, and screen files lacking what the machinery names.
#include <gtest/gtest.h>

#include "NarratedFixture.h"
#include "narrated/SceneExercise.h"

namespace {

using narrated_test::CourseCopy;
using narrated_test::LessonPart;

// Both lookups are dereferenced unchecked, so the lesson must have a screen "si" whose class has a
// layout A row. The tests below ask for lesson 1.
const narrated::LayoutARow& rowOf(int lesson) {
    return *narrated::layoutARow(course::lesson(lesson)->screen("si")->className);
}

// Plays on to the menu frame, where the intro halts.
void toMenu(LessonPart& si) { ASSERT_TRUE(si.runUntilStopped(rowOf(1).menuFrame + 5)); }

// Ten ticks leave the playhead inside the intro, where a click on a2 or b3 must neither move it
// nor halt it. The intro then runs on by itself and parks at frame 61, which carries the label
// "go".
TEST(SegmentMenu, ButtonsAreDeadInTheIntroAndWakeAtTheMenuFrame) {
    LessonPart si(1, "si");
    si.player.ticks(10);
    const int frame = si.screen()->currentFrame();
    si.player.click("a2");
    si.player.click("b3");
    EXPECT_EQ(si.screen()->currentFrame(), frame);
    EXPECT_TRUE(si.screen()->playing());
    toMenu(si);
    EXPECT_EQ(si.screen()->currentFrame(), 61);
    EXPECT_EQ(si.screen()->currentLabel(), "go");
}

// A segment fills the frames between the end of the one before it and its own end. With the menu
// at frame 61, a1 starts at 62, and b2 starts one frame after segmentEnds[0].
TEST(SegmentMenu, ASegmentReturnsToGoAndCanBePlayedAgainAtOnce) {
    const narrated::LayoutARow& row = rowOf(1);
    struct Case {
        const char* button;
        int start;  // the segment's first frame
        int end;
    };
    // The frames come from the lesson's row, so the table follows it if the segment lengths
    // change. Both button families are covered: a1 and a4 from one, b2 from the other.
    const Case cases[] = {
        {"a1", row.menuFrame + 1, row.segmentEnds[0]},
        {"b2", row.segmentEnds[0] + 1, row.segmentEnds[1]},
        {"a4", row.segmentEnds[2] + 1, row.segmentEnds[3]},
    };
    LessonPart si(1, "si");
    toMenu(si);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // The second round clicks in the same step in which the first one parked, with no tick
        // between. A button that needed a frame to wake again would fail here.
        for (int time = 0; time < 2; ++time) {
            ASSERT_TRUE(si.player.click(c.button));
            EXPECT_EQ(si.screen()->currentFrame(), c.start);
            EXPECT_TRUE(si.screen()->playing());
            // The trace is emptied after the click, so the count below covers this one run. The
            // tick budget is the segment's length plus a little slack, and a segment that ran on
            // into the next would exceed it.
            si.player.clearTrace();
            ASSERT_TRUE(si.runUntilStopped(c.end - c.start + 5));
            EXPECT_EQ(si.screen()->currentFrame(), row.menuFrame);
            EXPECT_EQ(si.traced("parks at " + std::to_string(row.menuFrame)), 1);
        }
    }
}

// The way down must work from a playing intro, from the halted menu and from the middle of a
// segment, here five ticks into a3.
TEST(SceneExercise, XiaFromTheIntroTheMenuOrASegmentParksAtScene2) {
    enum class From { Intro, Menu, Segment };
    for (const From from : {From::Intro, From::Menu, From::Segment}) {
        SCOPED_TRACE(static_cast<int>(from));
        LessonPart si(1, "si");
        if (from != From::Intro) toMenu(si);
        if (from == From::Segment) {
            si.player.click("a3");
            si.player.ticks(5);
        }
        ASSERT_TRUE(si.player.click("_xia"));
        EXPECT_EQ(si.screen()->currentScene(), "scene2");
        EXPECT_EQ(si.screen()->sceneFrame(), 1);
        EXPECT_FALSE(si.screen()->playing());
        // The ticks show that the scene is really halted. A playhead left running would have gone
        // on from scene2 into the next scene by now.
        si.player.ticks(5);
        EXPECT_EQ(si.screen()->currentScene(), "scene2");
    }
}

// The walk is scene2, scene3, scene4, back to scene3, on to scene4 again and then up to scene1. It
// checks both ends of the row of quiz scenes, where one of the two buttons is absent.
TEST(SceneExercise, NextAndPrevWalkTheQuizScenesAndShangReturnsToTheIntro) {
    LessonPart si(1, "si");
    si.player.click("_xia");
    EXPECT_FALSE(si.clip("_prev_btn") || si.screen()->child("_prev_btn")) << "the first quiz scene has no way back";
    si.player.click("_next_btn");
    si.player.click("_next_btn");
    EXPECT_EQ(si.screen()->currentScene(), "scene4");
    EXPECT_FALSE(si.screen()->child("_next_btn")) << "the last quiz scene has no way on";
    si.player.click("_prev_btn");
    EXPECT_EQ(si.screen()->currentScene(), "scene3");
    si.player.click("_next_btn");
    si.player.click("_shang");
    EXPECT_EQ(si.screen()->currentScene(), "scene1");
    EXPECT_EQ(si.screen()->currentFrame(), 1);
    EXPECT_TRUE(si.screen()->playing());
    // Dead again until the menu frame; then _xia leads to scene2, whatever scene was shown last.
    si.player.ticks(5);
    // Taken after the ticks, so that the click on a1 is the one thing that could change it. The
    // menu buttons woken in an earlier visit must not stay awake when the intro restarts.
    const int frame = si.screen()->currentFrame();
    si.player.click("a1");
    EXPECT_EQ(si.screen()->currentFrame(), frame);
    toMenu(si);
    si.player.click("_xia");
    EXPECT_EQ(si.screen()->currentScene(), "scene2");
}

// Marks an answer, leaves and returns three times, then looks for two faults: a mark that
// survived, and handlers added again on each entry.
TEST(SceneExercise, AQuizSceneEnteredAgainIsFreshAndWiredOnce) {
    LessonPart si(11, "si");
    si.player.click("_xia");
    si.player.click("a2");
    // Proves that the click on a2 moved its mark off frame 1. Without this the check for fresh
    // marks below would pass even if nothing had been marked.
    ASSERT_GE(si.clip("mmc2")->currentFrame(), 2);
    for (int i = 0; i < 3; ++i) {
        si.player.click("_next_btn");
        si.player.click("_prev_btn");
    }
    EXPECT_EQ(si.screen()->currentScene(), "scene2");
    for (const char* mark : {"mmc1", "mmc2", "mmc3"}) EXPECT_EQ(si.clip(mark)->currentFrame(), 1) << mark;
    // From here one click must leave one line per clip. If each of the three returns had wired a1
    // once more, the count would be above 1.
    si.player.clearTrace();
    si.player.click("a1");
    EXPECT_EQ(si.traced("clip duimc plays from 2"), 1);
    EXPECT_EQ(si.traced("clip mmc1 plays from 2"), 1);
    // One click moves one scene, from scene2 to scene3, so the next button is wired once as well.
    // Leaving also adds no further line for duimc.
    si.player.click("_next_btn");
    EXPECT_EQ(si.traced("clip duimc"), 1);
    EXPECT_EQ(si.screen()->currentScene(), "scene3");
}

TEST(SceneExercise, BackLeavesFromEveryScene) {
    enum class Where { Intro, Segment, Quiz };
    for (const Where where : {Where::Intro, Where::Segment, Where::Quiz}) {
        SCOPED_TRACE(static_cast<int>(where));
        LessonPart si(2, "si");
        if (where == Where::Segment) {
            ASSERT_TRUE(si.runUntilStopped(70));
            si.player.click("b1");
        }
        if (where == Where::Quiz) {
            si.player.click("_xia");
            si.player.click("_next_btn");
        }
        // The load is checked before settle, as the direct result of the click. After settling,
        // the old screen must be gone, so the lookup gives null.
        si.player.clearTrace();
        si.player.click("_back");
        EXPECT_EQ(si.traced("load Menu/lession2/caidan"), 1);
        si.player.settle();
        EXPECT_FALSE(si.screen());
    }
}

// Each case damages a private copy of the course, walks to the place where the gap matters,
// expects one message in the log and then proves that the rest still answers.
TEST(SceneExercise, WhatTheFileLacksIsLoggedAndTheOtherStepsRun) {
    struct Case {
        const char* what;
        std::function<void(CourseCopy&)> change;
        std::function<void(LessonPart&)> walk;
        const char* logged;
        std::function<void(LessonPart&)> check;
    };
    const Case cases[] = {
        {"a start label",
         [](CourseCopy& c) {
             c.edit("Menu/lession1/si", [](nlohmann::json& doc) {
                 auto& labels = doc["timeline"]["labels"];
                 // remove_if only moves the kept labels forward; the erase around it shortens the
                 // array. With "next01" gone, a2 has no target and the screen stays at frame 61,
                 // while a1 still goes to 62.
                 labels.erase(std::remove_if(labels.begin(), labels.end(), [](const nlohmann::json& l) { return l["name"] == "next01"; }),
                              labels.end());
             });
         },
         [](LessonPart& si) {
             si.runUntilStopped(70);
             si.player.click("a2");
         },
         "no frame \"next01\" of scene1",
         [](LessonPart& si) {
             EXPECT_EQ(si.screen()->currentFrame(), 61);
             si.player.click("a1");
             EXPECT_EQ(si.screen()->currentFrame(), 62);
         }},
        {"a scene button", [](CourseCopy& c) { c.removePlacements("Menu/lession1/si", {"_xia"}); }, [](LessonPart&) {},
         "no element \"_xia\"", [](LessonPart& si) { EXPECT_TRUE(si.runUntilStopped(70)); }},
        {"a quiz scene",
         [](CourseCopy& c) {
             c.edit("Menu/lession1/si", [](nlohmann::json& doc) {
                 // scene3 becomes part of scene2: scene2 has two frames, scene3 is gone.
                 auto& scenes = doc["timeline"]["scenes"];
                 // Indexes count from 0, so 1 is scene2 and 2 is scene3. Giving scene2 a second
                 // frame before scene3 is dropped keeps the total, and scene4 keeps its place on
                 // the timeline.
                 scenes[1]["frames"] = 2;
                 scenes.erase(2);
             });
         },
         [](LessonPart& si) {
             si.player.click("_xia");
             si.player.click("_next_btn");
         },
         "no frame 1 of scene3",
         [](LessonPart& si) {
             EXPECT_EQ(si.screen()->currentScene(), "scene2");
             EXPECT_EQ(si.playingSounds("sond"), 1) << "the tune still starts";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The copy is changed before the lesson opens, since the lesson reads its files from
        // there. Declared first, it is also destroyed last and outlives the lesson.
        CourseCopy copy;
        c.change(copy);
        LessonPart si(1, "si", copy.dir());
        ASSERT_TRUE(si.screen());
        c.walk(si);
        EXPECT_TRUE(si.player.log().contains(c.logged));
        c.check(si);
    }
}

// Lesson 30 has no menu and no stop. At 24 frames a second the limit of 20 seconds means fewer
// than 480 frames.
TEST(AnimationOnly, PlaysOnWithOnlyItsBackButton) {
    LessonPart si(30, "si");
    ASSERT_TRUE(si.screen());
    const int frames = si.screen()->totalFrames();
    EXPECT_LT(frames / 24.0, 20.0);
    // From frame 1, as many ticks as there are frames lead back to frame 1, and three more lead to
    // frame 4.
    si.player.ticks(frames + 3);
    EXPECT_TRUE(si.screen()->playing());
    EXPECT_EQ(si.screen()->currentFrame(), 4) << "it starts again after its last frame";
    EXPECT_TRUE(si.clip("mc")->playing());
    EXPECT_EQ(si.playingSounds("sond"), 0);
    si.player.clearTrace();
    si.player.click("_back");
    EXPECT_EQ(si.traced("load Menu/lession30/caidan"), 1);
}

}  // namespace
