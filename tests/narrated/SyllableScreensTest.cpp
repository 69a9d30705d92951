// The syllable screens of the generated course: the intro with its start button, the syllable
// boards with reveals and pages, and the two-clip switch.
#include <gtest/gtest.h>

#include "NarratedFixture.h"
#include "narrated/SyllableIntro.h"

namespace {

using narrated_test::LessonPart;
// The frame at which the intro halts for the start button, taken from the class itself so that the
// tests follow it.
constexpr int kWait = narrated::SyllableIntro::kWaitFrame;

// Frame and playing state are compared together, so one expectation catches a clip on the right
// frame that should have halted, or the reverse.
struct Shown {
    int frame;
    bool playing;
    friend bool operator==(const Shown&, const Shown&) = default;
};
// Lets a failed comparison print words such as "frame 2 playing" instead of raw bytes.
std::ostream& operator<<(std::ostream& o, const Shown& s) { return o << "frame " << s.frame << (s.playing ? " playing" : " stopped"); }
// A missing clip becomes frame 0, stopped. The expected frames start at 1, so the comparison fails
// with a readable message and no null pointer is followed.
Shown shown(const rt::ClipPtr& c) { return c ? Shown{c->currentFrame(), c->playing()} : Shown{0, false}; }

// The flag says whether the start button vanishes once clicked. Where it stays, as in lessons 2
// and 7, it must also be able to restart the animation.
TEST(SyllableIntro, WaitsAtFrame86AndTheStartButtonPlaysTheAnimation) {
    struct Case {
        int lesson;
        bool hides;
    };
    // Lessons 1, 2 and 13 have rows of their own; lesson 7 shows lesson 2's form with its syllables.
    for (const Case c : {Case{1, true}, {2, false}, {13, true}, {7, false}}) {
        SCOPED_TRACE(c.lesson);
        LessonPart kuai(c.lesson, "kuai");
        ASSERT_TRUE(kuai.runUntilStopped(kWait + 5));
        EXPECT_EQ(kuai.screen()->currentFrame(), kWait);
        // The extra parentheses are needed: the preprocessor would otherwise split the macro's
        // arguments at the comma inside the braces.
        EXPECT_EQ(shown(kuai.clip("aaa")), (Shown{1, false}));
        ASSERT_TRUE(kuai.player.click("btna"));
        EXPECT_EQ(shown(kuai.clip("aaa")), (Shown{2, true}));
        EXPECT_EQ(kuai.screen()->childAs<rt::Element>("btna")->visible(), !c.hides);
        // Moves the animation past frame 2, so that finding it at frame 2 again after the second
        // click proves a restart.
        kuai.player.ticks(5);
        if (!c.hides) {
            // A second click while the animation plays starts it again.
            kuai.player.click("btna");
            EXPECT_EQ(shown(kuai.clip("aaa")), (Shown{2, true}));
        }
    }
}

// Repeat has two effects, checked in the same step: the animation goes back to rest at frame 1,
// and the screen plays on from frame 2. The rest of the test walks to the wait a second time.
TEST(SyllableIntro, RepeatRestsThePresentAnimationAndPlaysTheIntroFromFrame2) {
    LessonPart kuai(1, "kuai");
    ASSERT_TRUE(kuai.runUntilStopped(kWait + 5));
    kuai.player.click("btna");
    kuai.player.ticks(10);
    // The pointer is kept from before the repeat, so the check looks at the very clip that was
    // playing, whatever the screen shows afterwards.
    const rt::ClipPtr aaa = kuai.clip("aaa");
    kuai.player.clearTrace();
    ASSERT_TRUE(kuai.player.click("_repeat"));
    EXPECT_EQ(shown(aaa), (Shown{1, false}));
    EXPECT_EQ(shown(kuai.screen()), (Shown{2, true}));
    EXPECT_EQ(kuai.traced("stopped"), 0) << "no sound is stopped by code";
    // Back at the wait, the start button stands there anew and answers one click with one play.
    ASSERT_TRUE(kuai.runUntilStopped(kWait + 5));
    EXPECT_EQ(kuai.screen()->currentFrame(), kWait);
    EXPECT_TRUE(kuai.screen()->childAs<rt::Element>("btna")->visible());
    // Passing the wait a second time must not add a second handler to btna. If it did, the single
    // click below would trace two plays.
    kuai.player.clearTrace();
    kuai.player.click("btna");
    EXPECT_EQ(kuai.traced("clip aaa plays from 2"), 1);
}

// On frame 1 of lesson 2 the animation is not placed yet. Repeat has to accept that without a log
// line, and when frame 2 brings the clip in, it stands at rest.
TEST(SyllableIntro, RepeatOnAFrameWithoutTheAnimationLeavesItAlone) {
    LessonPart kuai(2, "kuai");
    ASSERT_EQ(kuai.screen()->currentFrame(), 1);
    ASSERT_FALSE(kuai.clip("aaa"));
    kuai.player.click("_repeat");
    EXPECT_EQ(shown(kuai.screen()), (Shown{2, true}));
    EXPECT_FALSE(kuai.player.log().contains("aaa"));
    EXPECT_EQ(shown(kuai.clip("aaa")), (Shown{1, false}));
}

// Playing a syllable puts the one before it back to frame 1. Here a1 starts b1, and the clicks on
// a2 then rest b1 and start b2.
TEST(SyllableBoard, OneSyllablePlaysAtATimeAndAClickRestartsIt) {
    LessonPart kuai(25, "kuai");
    ASSERT_TRUE(kuai.runUntilStopped(10));
    EXPECT_EQ(kuai.screen()->currentFrame(), 5);
    kuai.player.click("a1");
    kuai.player.ticks(3);
    // Drops the line left by a1, so the counts below belong to the two clicks on a2. Each click
    // restarts b2, which gives two plays and not one.
    kuai.player.clearTrace();
    // Two clicks on a2 in one step, with b1 still playing.
    kuai.player.click("a2");
    kuai.player.click("a2");
    EXPECT_EQ(shown(kuai.clip("b1")), (Shown{1, false}));
    EXPECT_EQ(shown(kuai.clip("b2")), (Shown{2, true}));
    EXPECT_EQ(kuai.traced("clip b2 plays from 2"), 2);
    EXPECT_EQ(kuai.traced("stopped"), 0);
    for (int k = 3; k <= 7; ++k) EXPECT_EQ(shown(kuai.clip("b" + std::to_string(k))), (Shown{1, false})) << k;
}

// Reveals add up: c2 opens mc2, c3 opens mc3 beside it, and the syllable clicks between them close
// neither. mc1 stays at frame 1 because c1 is not clicked.
TEST(SyllableBoard, RevealsStayThroughSyllableClicksUntilRepeat) {
    LessonPart kuai(28, "kuai");
    ASSERT_TRUE(kuai.runUntilStopped(10));
    EXPECT_EQ(kuai.screen()->currentFrame(), 4);
    kuai.player.click("c2");
    EXPECT_EQ(shown(kuai.clip("mc2")), (Shown{2, false}));
    kuai.player.click("a1");
    kuai.player.click("a3");
    kuai.player.click("c3");
    EXPECT_EQ(kuai.clip("mc1")->currentFrame(), 1);
    EXPECT_EQ(kuai.clip("mc2")->currentFrame(), 2);
    EXPECT_EQ(kuai.clip("mc3")->currentFrame(), 2);
    // Repeat closes the reveals, rests the syllables and replays the screen from frame 1, which
    // halts at frame 4 as it did at first.
    kuai.player.click("_repeat");
    for (const char* name : {"mc1", "mc2", "mc3", "b1", "b2", "b3"}) EXPECT_EQ(kuai.clip(name)->currentFrame(), 1) << name;
    EXPECT_EQ(shown(kuai.screen()), (Shown{1, true}));
    EXPECT_TRUE(kuai.runUntilStopped(10));
    EXPECT_EQ(kuai.screen()->currentFrame(), 4);
}

// Page one is shown at frame 1 or 2 and page two at frame 3. Turning on from frame 1 must
// therefore skip frame 2; a plain step to the next frame would show page one again.
TEST(SyllableBoard, PagesTurnFromEitherFrameOfPageOneAndRepeatKeepsThePage) {
    struct Case {
        int startFrame;  // page 1 shown at frame 1, or at frame 2 after a turn back
    };
    for (const Case c : {Case{1}, Case{2}}) {
        SCOPED_TRACE(c.startFrame);
        LessonPart kuai(29, "kuai");
        EXPECT_EQ(shown(kuai.screen()), (Shown{1, false}));
        if (c.startFrame == 2) {
            kuai.player.click("_next");
            kuai.player.click("_prev");
            EXPECT_EQ(shown(kuai.screen()), (Shown{2, false}));
        }
        kuai.player.click("_next");
        EXPECT_EQ(shown(kuai.screen()), (Shown{3, false}));
        kuai.player.click("a2");
        EXPECT_EQ(shown(kuai.clip("b2")), (Shown{2, true}));
        // On page two a repeat rests b2 but holds frame 3. Going back to frame 1 would throw the
        // child out of the page being practised.
        kuai.player.click("_repeat");
        EXPECT_EQ(shown(kuai.screen()), (Shown{3, false}));
        EXPECT_EQ(shown(kuai.clip("b2")), (Shown{1, false}));
        // The page's own buttons answer after the repeat.
        kuai.player.click("a3");
        EXPECT_EQ(shown(kuai.clip("b3")), (Shown{2, true}));
    }
}

// Each button starts its own clip and parks the other: a2 plays qw2 from frame 1 with qw1 halted
// at 158, a1 plays qw1 from frame 2 with qw2 halted at 1.
TEST(ClipSwitch, TheTwoButtonsSwitchTheClipsAndRepeatRestsBoth) {
    LessonPart kuai(30, "kuai");
    kuai.player.click("a2");
    EXPECT_EQ(shown(kuai.clip("qw2")), (Shown{1, true}));
    EXPECT_EQ(shown(kuai.clip("qw1")), (Shown{158, false}));
    kuai.player.ticks(4);
    kuai.player.click("a1");
    EXPECT_EQ(shown(kuai.clip("qw2")), (Shown{1, false}));
    EXPECT_EQ(shown(kuai.clip("qw1")), (Shown{2, true}));
    // At rest the second half shows none of its letters, not even a faint first one.
    EXPECT_TRUE(kuai.clip("qw2")->children().empty());
    kuai.player.ticks(4);
    kuai.player.click("_repeat");
    EXPECT_EQ(shown(kuai.clip("qw2")), (Shown{1, false}));
    EXPECT_EQ(shown(kuai.clip("qw1")), (Shown{1, false}));
    EXPECT_EQ(shown(kuai.screen()), (Shown{1, true}));
    // After the repeat the screen runs its whole intro again and halts at frame 272, within the
    // budget of 280 ticks.
    EXPECT_TRUE(kuai.runUntilStopped(280));
    EXPECT_EQ(kuai.screen()->currentFrame(), 272);
}

// The table pairs a button that starts a sound with the button that must end it. Lesson 29 appears
// twice, for the repeat and for the turn to page two.
TEST(SyllableScreens, EveryRepeatAndPageChangeSilencesAPlayingSyllable) {
    struct Case {
        int lesson;
        const char* syllable;  // the button that starts a sound
        const char* then;
    };
    const Case cases[] = {
        {25, "a3", "_repeat"}, {26, "a1", "_repeat"}, {28, "a2", "_repeat"}, {29, "a1", "_repeat"},
        {29, "a1", "_next"},   {30, "a1", "_repeat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lesson) + " " + c.then);
        LessonPart kuai(c.lesson, "kuai");
        kuai.player.ticks(12);
        kuai.player.click(c.syllable);
        kuai.player.ticks(1);
        // Without a sound playing at this point, the zero after the second click would prove
        // nothing.
        ASSERT_GT(kuai.playingSounds(), 0);
        kuai.player.click(c.then);
        EXPECT_EQ(kuai.playingSounds(), 0);
    }
    // Page 2 back to page 1.
    LessonPart kuai(29, "kuai");
    kuai.player.click("_next");
    kuai.player.click("a1");
    ASSERT_GT(kuai.playingSounds(), 0);
    kuai.player.click("_prev");
    EXPECT_EQ(kuai.playingSounds(), 0);
}

}  // namespace
