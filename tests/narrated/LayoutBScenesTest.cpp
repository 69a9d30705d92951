// The learning scenes of layout B on the generated course, lessons 25 to 29: each scene's segment
// menu playing only that scene's segments back to its own return label, the scene buttons each
// scene shows, the way to the activity scene and back, and the one tune under them.
#include <gtest/gtest.h>

#include "NarratedFixture.h"
#include "narrated/LayoutBExercise.h"

namespace {

using narrated::BackgroundTune;
using narrated_test::LessonPart;

// Walks the learning scenes with the buttons a child would use and checks scene, frame, label and
// sounds after the clicks. Expected names and labels come from the layout row of each lesson, so
// the loops follow the number of learning scenes a lesson has. Segment buttons answer from the
// menu frame on, which is why toMenu comes before clicks on them; scene buttons also work during
// the intro. The tune's state is read from the exercise code beside the count of its playing
// copies.
constexpr int kLessons[] = {25, 26, 27, 28, 29};

// The row is found by the class name of the lesson's "si" screen and dereferenced unchecked, so
// the lesson must be one of layout B.
const narrated::LayoutBRow& rowOf(int lesson) {
    return *narrated::layoutBRow(course::lesson(lesson)->screen("si")->className);
}

int learningScenes(int lesson) { return static_cast<int>(rowOf(lesson).learningScenes.size()); }

// Looked up through the screen at each call, so the screen must be loaded.
narrated::LayoutBExercise& code(LessonPart& si) { return *si.screen()->codeAs<narrated::LayoutBExercise>(); }

// From the screen's start, _next_btn into learning scene `index` (from 0).
void walkTo(LessonPart& si, int index) {
    // Index 0 clicks nothing and just confirms that the screen starts in the first learning scene.
    for (int i = 0; i < index; ++i) ASSERT_TRUE(si.player.click("_next_btn"));
    ASSERT_EQ(si.screen()->currentScene(), narrated::learningSceneName(index));
}

void toMenu(LessonPart& si) {
    // The intro stops by itself at the menu frame; the five extra ticks are slack for a start at
    // frame 1.
    ASSERT_TRUE(si.runUntilStopped(narrated::kLayoutBMenuFrame + 5));
    ASSERT_EQ(si.screen()->sceneFrame(), narrated::kLayoutBMenuFrame);
}

TEST(LayoutBScenes, EverySegmentPlaysFromItsSceneLabelAndReturnsToThatScenesReturnLabel) {
    for (int lesson : kLessons) {
        const narrated::LayoutBRow& row = rowOf(lesson);
        for (int s = 0; s < learningScenes(lesson); ++s) {
            SCOPED_TRACE("lesson " + std::to_string(lesson) + " scene " + std::to_string(s + 1));
            const narrated::SegmentValues values = narrated::learningSegments(row, s);
            // A new part for each scene, so that nothing played in an earlier scene can affect
            // this one.
            LessonPart si(lesson, "si");
            walkTo(si, s);
            // Dead during the intro, though the file shows the buttons.
            si.player.ticks(5);
            // No tick passes between this reading and the check, so a changed frame could come
            // from nothing but the two clicks.
            const int frame = si.screen()->currentFrame();
            si.player.click("a1");
            si.player.click("b2");
            EXPECT_EQ(si.screen()->currentFrame(), frame);
            EXPECT_TRUE(si.screen()->playing());
            toMenu(si);
            EXPECT_EQ(si.screen()->currentLabel(), values.returnLabel);
            for (int k = 1; k <= 4; ++k) {
                // Odd numbers use the a button and even ones the b button: a1, b2, a3, b4.
                const std::string button = (k % 2 ? "a" : "b") + std::to_string(k);
                ASSERT_TRUE(si.player.click(button));
                EXPECT_EQ(si.screen()->currentScene(), values.scene) << button;
                // Read before any tick, so this is the label the click jumped to and not one
                // reached by playing on.
                EXPECT_EQ(si.screen()->currentLabel(), values.startLabels[static_cast<std::size_t>(k - 1)]) << button;
                EXPECT_TRUE(si.screen()->playing());
                ASSERT_TRUE(si.runUntilStopped(300)) << button;
                EXPECT_EQ(si.screen()->currentScene(), values.scene);
                // Each segment has to end at the menu frame of its own scene; the next button in
                // the loop is clicked from there.
                EXPECT_EQ(si.screen()->sceneFrame(), narrated::kLayoutBMenuFrame) << button;
                EXPECT_EQ(si.screen()->currentLabel(), values.returnLabel) << button;
            }
        }
    }
}

TEST(LayoutBScenes, EachSceneShowsItsOwnSceneButtons) {
    for (int lesson : kLessons) {
        SCOPED_TRACE(lesson);
        LessonPart si(lesson, "si");
        const int last = learningScenes(lesson) - 1;
        for (int s = 0; s <= last; ++s) {
            SCOPED_TRACE(s + 1);
            EXPECT_EQ(si.screen()->currentScene(), narrated::learningSceneName(s));
            for (const char* always : {"_back", "_xia"}) EXPECT_TRUE(si.screen()->child(always)) << always;
            // The first scene has no way back and the last no way on. With three learning scenes,
            // the middle one shows both buttons.
            EXPECT_EQ(si.screen()->child("_prev_btn") != nullptr, s > 0);
            EXPECT_EQ(si.screen()->child("_next_btn") != nullptr, s < last);
            if (s < last) si.player.click("_next_btn");
        }
        // The loop ends in the last learning scene, so the activity is entered from there.
        si.player.click("_xia");
        EXPECT_EQ(si.screen()->currentScene(), narrated::activitySceneName(rowOf(lesson)));
        for (const char* present : {"_back", "_shang", "_repeat"}) EXPECT_TRUE(si.screen()->child(present)) << present;
        for (const char* absent : {"_xia", "_next_btn", "_prev_btn", "a1"}) EXPECT_FALSE(si.screen()->child(absent)) << absent;
    }
}

TEST(LayoutBScenes, XiaFromAnyLearningSceneStopsEverySoundAndParksAtTheActivityScene) {
    enum class At { Intro, Menu, Segment };
    for (int lesson : {25, 28}) {
        for (int s = 0; s < learningScenes(lesson); ++s) {
            for (At at : {At::Intro, At::Menu, At::Segment}) {
                SCOPED_TRACE("lesson " + std::to_string(lesson) + " scene " + std::to_string(s + 1) + " at " +
                             std::to_string(static_cast<int>(at)));
                LessonPart si(lesson, "si");
                walkTo(si, s);
                if (at == At::Intro) si.player.ticks(3);
                // The segment case needs the menu too, since a3 would not answer during the intro.
                if (at != At::Intro) toMenu(si);
                if (at == At::Segment) {
                    si.player.click("a3");
                    si.player.ticks(2);
                    // At least two sounds, the tune and the speech; otherwise the later count of
                    // one would not show that _xia stopped anything.
                    ASSERT_GE(si.playingSounds(), 2) << "the segment speaks under the tune";
                }
                ASSERT_TRUE(si.player.click("_xia"));
                EXPECT_EQ(si.screen()->currentScene(), narrated::activitySceneName(rowOf(lesson)));
                EXPECT_EQ(si.screen()->sceneFrame(), 1);
                EXPECT_FALSE(si.screen()->playing());
                EXPECT_EQ(si.playingSounds(), 1) << "only the tune, once more";
                EXPECT_EQ(si.playingSounds(BackgroundTune::kSound), 1);
                // On the activity scene the tune is in its last play, whereas a learning scene
                // starts it with a repeat still to come.
                EXPECT_EQ(code(si).tune().state(), BackgroundTune::State::LastPlay);
                // Thirty more ticks show that the scene stays parked and does not run on.
                si.player.ticks(30);
                EXPECT_EQ(si.screen()->sceneFrame(), 1);
            }
        }
    }
}

TEST(LayoutBScenes, ShangAlwaysLeadsToScene1WithItsIntroAndTune) {
    for (int s = 0; s < learningScenes(25); ++s) {
        SCOPED_TRACE(s + 1);
        LessonPart si(25, "si");
        walkTo(si, s);
        si.player.click("_xia");
        // Cleared after _xia, which stops sounds itself, so that the stop counted below belongs to
        // _shang.
        si.player.clearTrace();
        ASSERT_TRUE(si.player.click("_shang"));
        EXPECT_EQ(si.screen()->currentScene(), "scene1");
        EXPECT_EQ(si.screen()->currentFrame(), 1);
        EXPECT_TRUE(si.screen()->playing());
        EXPECT_EQ(si.playingSounds(BackgroundTune::kSound), 1);
        EXPECT_EQ(code(si).tune().state(), BackgroundTune::State::RepeatPending);
        // The activity's copy is stopped once before the new one starts, which keeps the count of
        // playing copies at one.
        EXPECT_EQ(si.traced("sound sond stopped"), 1);
        // Its menu is dead again until the menu frame.
        si.player.ticks(5);
        const int frame = si.screen()->currentFrame();
        si.player.click("a2");
        EXPECT_EQ(si.screen()->currentFrame(), frame);
    }
}

TEST(LayoutBScenes, WalkingTheScenesRestartsOneCopyOfTheTune) {
    struct Case {
        const char* name;
        std::vector<const char*> clicks;
        const char* scene;
    };
    // The quick clicks go through scenes 2, 3, 2, 3, 2 and end in scene1. Each case ends in a
    // learning scene, so the tune has its repeat pending at the end.
    const Case cases[] = {
        {"next during a segment of scene1, then prev into scene1", {"a2", "_next_btn", "_prev_btn"}, "scene1"},
        {"quick clicks", {"_next_btn", "_next_btn", "_prev_btn", "_next_btn", "_prev_btn", "_prev_btn"}, "scene1"},
        {"into the last learning scene", {"_next_btn", "_next_btn", "_next_btn"}, "scene4"},
        {"xia, shang, next", {"_xia", "_shang", "_next_btn"}, "scene2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LessonPart si(25, "si");
        // The first case begins with a2, which answers at the menu.
        toMenu(si);
        for (const char* click : c.clicks) {
            ASSERT_TRUE(si.player.click(click)) << click;
            EXPECT_EQ(si.playingSounds(BackgroundTune::kSound), 1) << click;
            // Names with a leading underscore are the scene buttons, which land on a scene's first
            // frame. A segment button jumps within the scene and is left out of this check.
            if (click[0] == '_') {
                EXPECT_EQ(si.screen()->sceneFrame(), 1) << click;
            }
        }
        EXPECT_EQ(si.screen()->currentScene(), c.scene);
        EXPECT_TRUE(si.screen()->playing());
        EXPECT_EQ(code(si).tune().state(), BackgroundTune::State::RepeatPending);
        // Heard twice in a row, then silent; never two copies at once.
        int most = 0;
        // One tick at a time, so that even a short overlap of two copies is seen. The 192 ticks
        // must cover both plays for the state to reach Silent.
        for (int i = 0; i < 24 * 8; ++i) {
            si.player.ticks(1);
            most = std::max(most, si.playingSounds(BackgroundTune::kSound));
        }
        EXPECT_EQ(most, 1);
        EXPECT_EQ(code(si).tune().state(), BackgroundTune::State::Silent);
    }
}

TEST(LayoutBScenes, BackLeavesFromEveryScene) {
    // In turn: the first, second and third learning scenes, the activity scene, and scene1 again
    // after a visit to the activity.
    const std::vector<std::vector<const char*>> ways = {
        {}, {"_next_btn"}, {"_next_btn", "_next_btn"}, {"_xia"}, {"_next_btn", "_xia", "_shang"}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.size());
        LessonPart si(26, "si");
        for (const char* click : way) ASSERT_TRUE(si.player.click(click)) << click;
        ASSERT_TRUE(si.player.click("_back"));
        // Lets the load finish before the shown path is read.
        si.player.settle();
        EXPECT_EQ(si.player.shownScreenPath(), "Menu/lession26/caidan");
    }
}

}  // namespace
