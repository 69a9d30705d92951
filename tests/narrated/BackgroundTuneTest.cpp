// The tune under the scenes of lesson 1's and lesson 5's scene screens, with simulated sound: how
// often it is heard, what each scene button does to it, and a screen whose tune is missing.
#include <gtest/gtest.h>

#include "NarratedFixture.h"
#include "narrated/SceneExercise.h"

namespace {

using narrated_test::CourseCopy;
using narrated_test::LessonPart;
using State = narrated::BackgroundTune::State;

// Dereferences the loaded screen, so call it only while si.screen() is set. Callers ask again
// after each step instead of keeping the reference, because the tune belongs to the screen's code
// and goes with it.
narrated::BackgroundTune& tuneOf(LessonPart& si) { return si.screen()->codeAs<narrated::SceneExercise>()->tune(); }

// Takes the length from the sound system for the file that "sond" resolved to, so the waits below
// follow the file and no fixed number. The symbol must be in the library as a sound.
double tuneMs(LessonPart& si) {
    const auto* sound = std::get_if<rt::SoundDef>(&si.screen()->document()->symbol("sond")->def);
    return si.player.sound().lengthOf(sound->resolved);
}

// Advances test time in ticks, checking that no tick ever has two copies of the tune.
void listen(LessonPart& si, double ms) {
    // The end is fixed on entry and time moves by whole ticks, so the wait may run slightly past
    // ms. A failed ASSERT_LE leaves only this helper, and the calling test goes on.
    const double until = si.player.stage().now() + ms;
    while (si.player.stage().now() < until) {
        si.player.ticks(1);
        ASSERT_LE(si.playingSounds("sond"), 1) << "at " << si.player.stage().now() << " ms";
    }
}

TEST(BackgroundTune, LeftAloneItIsHeardTwiceInARowAndThenStops) {
    LessonPart si(1, "si");
    ASSERT_TRUE(si.screen());
    // RepeatPending means the first play is running and one more is owed.
    EXPECT_EQ(tuneOf(si).state(), State::RepeatPending);
    const double length = tuneMs(si);
    EXPECT_GE(length, 4000);
    EXPECT_LE(length, 8000);
    // With a tune of 5000 ms, this stops at 5200, inside the second play. The next wait runs to
    // about 15200, well past the second end near 10000, so a third play would show up in the
    // counts.
    listen(si, length + 200);
    EXPECT_EQ(tuneOf(si).state(), State::LastPlay);
    listen(si, 2 * length);
    EXPECT_EQ(tuneOf(si).state(), State::Silent);
    // The trace has not been cleared since the screen was loaded, so the very first start is
    // counted too.
    EXPECT_EQ(si.traced("sound sond started"), 2);
    EXPECT_EQ(si.traced("sound sond ended"), 2);
    // The intro went on to the segment menu meanwhile.
    EXPECT_EQ(si.screen()->currentFrame(), 61);
}

TEST(BackgroundTune, XiaDuringTheFirstPlayRestartsItToBeHeardOnce) {
    LessonPart si(1, "si");
    si.player.advanceMs(1000);
    // Drops the start made on loading, so that the single start counted below is the restart by
    // _xia.
    si.player.clearTrace();
    ASSERT_TRUE(si.player.click("_xia"));
    EXPECT_EQ(si.traced("sound sond stopped"), 1);
    EXPECT_EQ(si.traced("sound sond started"), 1);
    EXPECT_EQ(tuneOf(si).state(), State::LastPlay);
    // Three lengths leave room for an unwanted repeat to start and end.
    listen(si, 3 * tuneMs(si));
    EXPECT_EQ(si.traced("sound sond started"), 1);
    EXPECT_EQ(si.traced("sound sond ended"), 1) << "the stopped channel reports no end";
    EXPECT_EQ(tuneOf(si).state(), State::Silent);
}

TEST(BackgroundTune, TwoNextClicksInOneStepLeaveOneCopyHeardTwice) {
    LessonPart si(1, "si");
    si.player.click("_xia");
    listen(si, 3 * tuneMs(si));  // the tune has stopped
    ASSERT_EQ(tuneOf(si).state(), State::Silent);
    si.player.clearTrace();
    // No time is advanced between the two clicks, which lead from scene2 through scene3 to scene4.
    // The second has to replace the tune that the first one has just started.
    si.player.click("_next_btn");
    si.player.click("_next_btn");
    EXPECT_EQ(si.screen()->currentScene(), "scene4");
    EXPECT_EQ(si.playingSounds("sond"), 1);
    EXPECT_EQ(tuneOf(si).state(), State::RepeatPending);
    listen(si, 3 * tuneMs(si));
    // The one copy ends twice, for its first play and its repeat. A leftover copy would add ends
    // of its own.
    EXPECT_EQ(si.traced("sound sond ended"), 2);
    EXPECT_EQ(tuneOf(si).state(), State::Silent);
}

TEST(BackgroundTune, NextAndPrevDuringTheLastPlayStopEverySoundAndStartItAnew) {
    // After _xia the tune is already on its last play in scene2, which is enough for _next_btn.
    // _prev_btn is tried from scene3, where the tune has started anew and must first play through
    // once.
    for (const char* button : {"_next_btn", "_prev_btn"}) {
        SCOPED_TRACE(button);
        LessonPart si(5, "si");
        si.player.click("_xia");
        if (std::string(button) == "_prev_btn") {
            // Into scene3, and on to the tune's last play there.
            si.player.click("_next_btn");
            listen(si, tuneMs(si) + 100);
        }
        // The last play, with a verdict sounding beside it.
        si.player.click("a2");
        ASSERT_EQ(tuneOf(si).state(), State::LastPlay);
        // Without a second sound here, the check that the button silences everything else would
        // prove nothing.
        ASSERT_GT(si.playingSounds(), 1);
        si.player.clearTrace();
        si.player.click(button);
        EXPECT_EQ(si.traced("sound sond started"), 1);
        EXPECT_EQ(tuneOf(si).state(), State::RepeatPending);
        // Only the tune and the new scene's question sound now.
        for (const auto& c : si.player.stage().sounds().playing()) EXPECT_TRUE(c->soundClass() == "sond" || c->soundClass().starts_with("Question")) << c->soundClass();
    }
}

TEST(BackgroundTune, ShangStopsEverySoundAndStartsTheTuneWithTheIntro) {
    LessonPart si(1, "si");
    si.player.click("_xia");
    si.player.click("_next_btn");
    si.player.click("a1");
    si.player.clearTrace();
    si.player.click("_shang");
    EXPECT_EQ(si.screen()->currentScene(), "scene1");
    EXPECT_EQ(si.screen()->currentFrame(), 1);
    // The total and the count for "sond" are both 1, so the verdict started by a1 has been stopped
    // as well.
    EXPECT_EQ(si.playingSounds(), 1);
    EXPECT_EQ(si.playingSounds("sond"), 1);
    EXPECT_EQ(tuneOf(si).state(), State::RepeatPending);
    listen(si, 3 * tuneMs(si));
    EXPECT_EQ(si.traced("sound sond ended"), 2);
}

TEST(BackgroundTune, NothingOfTheTuneStartsAfterItsScreenIsUnloaded) {
    LessonPart si(1, "si");
    // A repeat is still owed at this point, which is the case where something could start later.
    ASSERT_EQ(tuneOf(si).state(), State::RepeatPending);
    si.player.click("_back");
    si.player.settle();
    ASSERT_FALSE(si.screen());
    si.player.clearTrace();
    // The screen is gone, so tuneMs cannot be asked. 8000 ms is the upper bound the first test
    // sets for the tune's length.
    si.player.advanceMs(3 * 8000);
    // The text is the common beginning of the started, stopped and ended lines, so any of them
    // would count.
    EXPECT_EQ(si.traced("sound sond"), 0);
}

TEST(BackgroundTune, AMissingOrUnplayableTuneLeavesTheScenesSilentWithOneLogLine) {
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> change;
        const char* logged;
    };
    const Case cases[] = {
        {"missing", [](nlohmann::json& doc) { doc["library"].erase("sond"); }, "no tune \"sond\""},
        {"unplayable", [](nlohmann::json& doc) { doc["library"]["sond"]["file"] = "sounds/none.wav"; }, "cannot play"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CourseCopy copy;
        // The copy is edited before LessonPart loads it, so the fault is there from the first
        // scene on.
        copy.edit("Menu/lession1/si", c.change);
        LessonPart si(1, "si", copy.dir());
        ASSERT_TRUE(si.screen());
        EXPECT_EQ(tuneOf(si).state(), State::Silent);
        EXPECT_FALSE(tuneOf(si).sc());
        si.player.click("_xia");
        si.player.click("_next_btn");
        si.player.click("_prev_btn");
        si.player.advanceMs(10000);
        EXPECT_EQ(si.playingSounds("sond"), 0);
        EXPECT_EQ(si.screen()->currentScene(), "scene2") << "the scene steps still run";
        // Scene1 entered anew and the quiz again: still silent, and nothing more in the log.
        si.player.click("_shang");
        si.player.ticks(2);
        si.player.click("_xia");
        si.player.click("_next_btn");
        EXPECT_EQ(si.playingSounds("sond"), 0);
        EXPECT_EQ(si.screen()->currentScene(), "scene3");
        int lines = 0;
        for (const auto& l : si.player.log().lines()) lines += l.find(c.logged) != std::string::npos;
        // The count covers the whole run, so entering scenes again and again must not repeat the
        // message.
        EXPECT_EQ(lines, 1);
    }
}

}  // namespace
