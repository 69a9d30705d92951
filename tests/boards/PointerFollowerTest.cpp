// The pointer follower over tests/fixtures/boards/follower.json: a pen `penmc` (with `color_mc`)
// standing over a button `b1`, and a brush `maomc` that shows colours by its own frames.
#include <gtest/gtest.h>

#include "BoardHarness.h"
#include "boards/PointerFollower.h"

using boards::ColourDisplay;
using boards::FollowerOptions;
using fixture::BoardHarness;

namespace {

struct Follower {
    Follower(const char* name, FollowerOptions options)
        : h("follower", [this, name, options](rt::Clip& page) { follower.start(page, name, options); }) {}
    boards::PointerFollower follower;
    BoardHarness h;
};

}  // namespace

TEST(PointerFollower, FollowsThePointerEveryFrameFromTheFirstFrameOn) {
    Follower f("penmc", {.colourDisplay = ColourDisplay::ChildClip});
    auto pen = f.h.get("penmc");
    f.h.stage.pointerMove({30, 250});
    EXPECT_EQ(pen->position(), (rt::Point{200, 150}));  // where the file put it, until the first frame
    f.h.ticks(1);
    EXPECT_EQ(pen->position(), (rt::Point{30, 250}));
    f.h.ticks(5);  // a still pointer: the pen stays put
    EXPECT_EQ(pen->position(), (rt::Point{30, 250}));
    f.h.stage.pointerMove({-20, 400});  // nothing bounds it
    f.h.ticks(1);
    EXPECT_EQ(pen->position(), (rt::Point{-20, 400}));
}

TEST(PointerFollower, AClickOverTheFollowerReachesTheElementBelow) {
    Follower f("penmc", {.colourDisplay = ColourDisplay::ChildClip});
    int clicks = 0;
    f.h.get("b1")->on(rt::PointerEventType::Click, "bFun", [&clicks](const rt::PointerEvent&) { ++clicks; });
    f.h.stage.pointerMove({200, 140});
    f.h.ticks(1);
    // The pen's tip and its colour dot both lie under the pointer now.
    f.h.stage.pointerDown({200, 140});
    f.h.stage.pointerUp({200, 140});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(f.h.get("penmc")->pointerHits());
}

TEST(PointerFollower, EntryParksTheColourChildNeverTheFollowerItself) {
    Follower pen("penmc", {.colourDisplay = ColourDisplay::ChildClip});
    EXPECT_EQ(pen.h.seen("clip color_mc parks at 1"), 1);
    EXPECT_EQ(pen.h.seen("clip penmc parks"), 0);
    Follower brush("maomc", {.colourDisplay = ColourDisplay::OwnFrame});
    EXPECT_EQ(brush.h.seen("parks"), 0);
}

TEST(PointerFollower, ShowsAPickedColourByItsDisplay) {
    struct Case {
        const char* follower;
        ColourDisplay display;
        int ownFrame, childFrame;  // after a pick of colour 2; -1: no such clip
    };
    const Case cases[] = {
        {"maomc", ColourDisplay::OwnFrame, 3, -1},
        {"penmc", ColourDisplay::ChildClip, 1, 3},
        {"penmc", ColourDisplay::None, 1, 1},
    };
    for (const Case& c : cases) {
        Follower f(c.follower, {.colourDisplay = c.display});
        f.follower.showColour(2);
        auto clip = f.h.get<rt::Clip>(c.follower);
        EXPECT_EQ(clip->currentFrame(), c.ownFrame) << c.follower;
        auto child = clip->childAs<rt::Clip>("color_mc");
        EXPECT_EQ(child ? child->currentFrame() : -1, c.childFrame) << c.follower;
    }
}

TEST(PointerFollower, OnPointerMovesOnlyUntilStopped) {
    Follower f("maomc", {.colourDisplay = ColourDisplay::OwnFrame, .follow = boards::Follow::PointerMoves});
    auto brush = f.h.get("maomc");
    f.h.stage.pointerMove({120, 200});
    EXPECT_EQ(brush->position(), (rt::Point{120, 200}));
    // Outside the screen's drawn content (here beyond the stage) the move is heard all the same.
    f.h.stage.pointerMove({450, 340});
    EXPECT_EQ(brush->position(), (rt::Point{450, 340}));
    f.follower.stop();
    f.h.stage.pointerMove({300, 40});
    f.h.ticks(2);
    EXPECT_EQ(brush->position(), (rt::Point{450, 340}));
}

TEST(PointerFollower, AMissingFollowerIsLoggedAndNothingFollows) {
    Follower f("nothere", {.colourDisplay = ColourDisplay::OwnFrame});
    EXPECT_TRUE(f.h.log.contains("\"nothere\""));
    EXPECT_FALSE(f.h.screen().hasFrameHandlers());
    f.follower.showColour(3);
    f.h.ticks(1);
}

TEST(PointerFollower, RaisedToTopWhereAsked) {
    Follower f("maomc", {.raise = boards::Raise::ToTop});
    const auto& kids = f.h.screen().children();
    EXPECT_EQ(kids.back()->name(), "maomc");
}
