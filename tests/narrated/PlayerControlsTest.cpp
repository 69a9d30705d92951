// The narrated animations of the generated course: where each stops, what its four buttons do in
// each state, and that replays leave every button with one handler.
#include <gtest/gtest.h>

#include "NarratedFixture.h"
#include "narrated/PlayerControls.h"

namespace {

using narrated_test::LessonPart;

// Rows are matched by the class name of the lesson's screen, so lessons that share an animation
// share a row. The lesson must have a "pin" screen; 0 means that no row lists its class, and is no
// valid stop frame.
int stopFrameOf(int lesson) {
    const course::ScreenEntry* pin = course::lesson(lesson)->screen("pin");
    for (const narrated::PinRow& row : narrated::pinRows())
        if (row.className == pin->className) return row.stopFrame;
    return 0;
}

// The limit of stop + 10 leaves a little slack, yet an animation that runs past its stop frame
// fails here instead of playing on unnoticed.
TEST(PlayerControls, EveryLessonsAnimationStopsAtItsRowsFrame) {
    for (const course::Lesson& lesson : course::lessons()) {
        if (!lesson.screen("pin")) continue;
        SCOPED_TRACE(lesson.number);
        LessonPart pin(lesson.number, "pin");
        ASSERT_TRUE(pin.screen());
        const int stop = stopFrameOf(lesson.number);
        ASSERT_GT(stop, 0);
        EXPECT_TRUE(pin.runUntilStopped(stop + 10));
        EXPECT_EQ(pin.screen()->currentFrame(), stop);
    }
    // The lessons that have no row of their own show a listed one.
    for (auto [lesson, shown] : {std::pair{14, 681}, {17, 679}, {22, 488}, {30, 786}}) EXPECT_EQ(stopFrameOf(lesson), shown) << lesson;
}

// Each row opens a new screen, brings it into the state and clicks one button. The frame is
// checked straight after the click and once more after a tick, which tells a playing screen from
// one that only reports it.
TEST(PlayerControls, EachButtonInEachState) {
    enum class State { Playing, Paused, Ended };
    struct Case {
        State state;
        const char* button;
        int frameAfter;  // 0: the frame it stood on; -1: the frame after it
        bool playingAfter;
    };
    const Case cases[] = {
        {State::Playing, "_play", 0, true},   {State::Playing, "_pause", 0, false}, {State::Playing, "_repeat", 1, true},
        {State::Paused, "_play", 0, true},    {State::Paused, "_pause", 0, false},  {State::Paused, "_repeat", 1, true},
        {State::Ended, "_play", 0, true},     {State::Ended, "_pause", 0, false},   {State::Ended, "_repeat", 1, true},
    };
    const int stop = stopFrameOf(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " in state " + std::to_string(static_cast<int>(c.state)));
        LessonPart pin(1, "pin");
        if (c.state == State::Ended) {
            ASSERT_TRUE(pin.runUntilStopped(stop + 10));
        } else {
            pin.runTo(100);
            if (c.state == State::Paused) pin.player.click("_pause");
        }
        // Read after the state is set up, since Ended stands on the stop frame and the others near
        // frame 100.
        const int before = pin.screen()->currentFrame();
        ASSERT_TRUE(pin.player.click(c.button));
        EXPECT_EQ(pin.screen()->currentFrame(), c.frameAfter == 0 ? before : c.frameAfter);
        EXPECT_EQ(pin.screen()->playing(), c.playingAfter);
        pin.player.ticks(1);
        // From frame 100, _play leaves the screen on 100 and the tick takes it to 101; _pause
        // keeps it on 100; _repeat goes to 1 and the tick to 2.
        const int moved = c.playingAfter ? 1 : 0;
        EXPECT_EQ(pin.screen()->currentFrame(), (c.frameAfter == 0 ? before : c.frameAfter) + moved);
    }
}

// The stop must work on every pass, not just the first: once after _repeat and once after the
// timeline has wrapped round by itself.
TEST(PlayerControls, ReplayRunsToTheStopFrameAgainAndPlayOnWrapsToFrameOne) {
    LessonPart pin(3, "pin");
    const int stop = stopFrameOf(3);
    ASSERT_TRUE(pin.runUntilStopped(stop + 10));
    pin.player.click("_repeat");
    EXPECT_TRUE(pin.runUntilStopped(stop + 10));
    EXPECT_EQ(pin.screen()->currentFrame(), stop);
    // Play on from the stop frame: the coda, then the timeline starts again and stops once more.
    pin.player.click("_play");
    // One tick past the stop frame shows that _play really leaves it and isn't halted there again.
    pin.player.ticks(1);
    EXPECT_EQ(pin.screen()->currentFrame(), stop + 1);
    EXPECT_TRUE(pin.runTo(1, pin.screen()->totalFrames()));
    EXPECT_TRUE(pin.runUntilStopped(stop + 10));
    EXPECT_EQ(pin.screen()->currentFrame(), stop);
}

// Every _repeat passes through frame 1 again. If that attached another handler each time, the
// click on _back would trace six loads instead of one.
TEST(PlayerControls, FiveReplaysLeaveOneHandlerOnEachButton) {
    LessonPart pin(1, "pin");
    for (int i = 0; i < 5; ++i) {
        pin.player.ticks(30);
        pin.player.click("_repeat");
    }
    pin.player.clearTrace();
    pin.player.click("_back");
    EXPECT_EQ(pin.traced("load Menu/lession1/caidan"), 1);
    // The load takes effect once the player settles; only then is the old screen gone.
    pin.player.settle();
    EXPECT_FALSE(pin.screen());
}

// Sound and decoration both run independently of the screen's own playhead, so none of the three
// buttons may touch them.
TEST(PlayerControls, NoButtonStopsASoundAndTheDecorationIsLeftAlone) {
    LessonPart pin(1, "pin");
    // Up to the frame where the first piece of narration starts.
    for (int i = 0; i < 200 && pin.playingSounds() == 0; ++i) pin.player.ticks(1);
    // The loop above gives up after 200 ticks; without a playing sound the checks below would
    // prove nothing.
    ASSERT_GT(pin.playingSounds(), 0);
    pin.player.clearTrace();
    pin.player.click("_pause");
    pin.player.click("_play");
    pin.player.click("_repeat");
    EXPECT_EQ(pin.traced("stopped"), 0);
    EXPECT_GT(pin.playingSounds(), 0);
    // _repeat left the screen playing, so it is paused again to show that the decoration moves on
    // while its parent stands still.
    pin.player.click("_pause");
    const rt::ClipPtr decoration = pin.clip("zmbg_mc");
    ASSERT_TRUE(decoration);
    const int frame = decoration->currentFrame();
    pin.player.ticks(3);
    EXPECT_NE(decoration->currentFrame(), frame);
}

// With _pause taken out of the copied course, the gap is logged and the remaining buttons are
// still wired: _repeat returns to frame 1 and the animation stops at its usual frame.
TEST(PlayerControls, AMissingButtonIsLoggedAndTheOthersWork) {
    narrated_test::CourseCopy copy;
    copy.removePlacements("Menu/lession2/pin", {"_pause"});
    LessonPart pin(2, "pin", copy.dir());
    ASSERT_TRUE(pin.screen());
    EXPECT_TRUE(pin.player.log().contains("no element \"_pause\""));
    pin.runTo(50);
    pin.player.click("_repeat");
    EXPECT_EQ(pin.screen()->currentFrame(), 1);
    EXPECT_TRUE(pin.runUntilStopped(stopFrameOf(2) + 10));
    EXPECT_EQ(pin.screen()->currentFrame(), stopFrameOf(2));
}

}  // namespace
