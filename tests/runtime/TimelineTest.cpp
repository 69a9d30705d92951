#include <gtest/gtest.h>

#include "Harness.h"

using fixture::Harness;

TEST(Timeline, PlaysOnThroughScenesAndWrapsToTheFirstFrame) {
    Harness h;
    ASSERT_TRUE(h.started);
    rt::Clip& s = h.screen();
    EXPECT_EQ(s.currentFrame(), 1);
    EXPECT_EQ(s.currentScene(), "scene1");
    h.ticks(5);
    EXPECT_EQ(s.currentFrame(), 6);
    EXPECT_EQ(s.currentScene(), "scene2");
    EXPECT_EQ(s.sceneFrame(), 1);
    h.ticks(5);
    EXPECT_EQ(s.currentFrame(), 1);
    EXPECT_EQ(s.currentScene(), "scene1");
}

TEST(Timeline, ResolvesFramesAndLabelsWithinScenes) {
    Harness h;
    rt::Clip& s = h.screen();
    struct Case {
        int standOn;
        rt::FrameRef ref;
        std::optional<int> frame;
    };
    const Case cases[] = {
        {1, 3, 3},
        {1, "f2", 3},
        {7, 2, 7},                             // a number counts within the current scene
        {1, rt::FrameRef::in("scene2", 1), 6},
        {1, rt::FrameRef::in("scene2", "q"), 7},
        {1, rt::FrameRef::in("scene2", "f1"), 9},  // the same label in another scene
        {7, "f1", 9},                          // a label is looked up in the current scene first
        {1, "q", 7},                           // then over the whole timeline
        {1, 6, std::nullopt},                  // past the end of scene1
        {1, rt::FrameRef::in("scene2", "f2"), std::nullopt},
        {1, rt::FrameRef::in("scene9", 1), std::nullopt},
        {1, "nowhere", std::nullopt},
    };
    for (const auto& c : cases) {
        s.parkAt(rt::FrameRef::screenFrame(c.standOn));
        EXPECT_EQ(s.resolve(c.ref), c.frame) << c.ref.describe() << " from frame " << c.standOn;
    }
}

TEST(Timeline, LabelInForceIsTheNearestBeforeWithinTheScene) {
    Harness h;
    rt::Clip& s = h.screen();
    const std::pair<int, const char*> cases[] = {{1, "f1"}, {2, "f1"}, {3, "f2"}, {5, "f2"},
                                                 {6, ""},   {7, "q"},  {8, "q"},  {10, "f1"}};
    for (const auto& [frame, label] : cases) {
        s.parkAt(rt::FrameRef::screenFrame(frame));
        EXPECT_EQ(s.currentFrame(), frame);
        EXPECT_EQ(s.currentLabel(), label) << "frame " << frame;
    }
}

TEST(Timeline, UnknownJumpTargetIsLoggedAndChangesNothing) {
    Harness h;
    rt::Clip& s = h.screen();
    s.parkAt(2);
    EXPECT_FALSE(s.playFrom("nowhere"));
    EXPECT_EQ(s.currentFrame(), 2);
    EXPECT_FALSE(s.playing());
    EXPECT_TRUE(h.log.contains("no frame \"nowhere\""));
}

TEST(Timeline, SpanEnteredAnewMakesFreshInstanceWithoutHandlers) {
    Harness h;
    rt::Clip& s = h.screen();
    s.parkAt(2);
    auto box = h.get("box");
    ASSERT_TRUE(box);
    box->on(rt::PointerEventType::Click, "probe", [](const rt::PointerEvent&) {});
    s.parkAt(4);  // within the span: the same instance
    EXPECT_EQ(h.get("box"), box);
    EXPECT_TRUE(h.get("box")->hasHandler(rt::PointerEventType::Click, "probe"));
    s.parkAt(5);  // left the span: gone
    EXPECT_EQ(h.get("box"), nullptr);
    EXPECT_EQ(box->parent(), nullptr);
    s.parkAt(3);  // entered anew: fresh, no handler, at its authored frame and place
    auto again = h.get<rt::Clip>("box");
    ASSERT_TRUE(again);
    EXPECT_NE(again, box);
    EXPECT_FALSE(again->hasHandler(rt::PointerEventType::Click, "probe"));
    EXPECT_EQ(again->currentFrame(), 1);
    EXPECT_EQ(again->position(), (rt::Point{50, 50}));
}

TEST(Timeline, ElementsAddedByCodeStayAcrossFramesAndScenes) {
    Harness h;
    rt::Clip& s = h.screen();
    auto layer = rt::Layer::create("sp1");
    s.addChild(layer);
    s.parkAt(rt::FrameRef::in("scene2", 3));
    s.parkAt(1);
    EXPECT_EQ(h.get("sp1"), layer);
    EXPECT_EQ(s.indexOf(*layer), static_cast<int>(s.childCount()) - 1);
}

TEST(Timeline, SceneEntryShowsItsElementsAnewAndLeavingRemovesThem) {
    Harness h;
    rt::Clip& s = h.screen();
    EXPECT_EQ(h.get("late"), nullptr);
    s.parkAt(rt::FrameRef::in("scene2", 1));
    auto late = h.get("late");
    ASSERT_TRUE(late);
    EXPECT_EQ(h.get("moving"), nullptr);  // scene1's element left with its scene
    s.parkAt(rt::FrameRef::in("scene1", 1));
    EXPECT_EQ(h.get("late"), nullptr);
    s.parkAt(rt::FrameRef::in("scene2", 2));
    EXPECT_NE(h.get("late"), late);
}

TEST(Timeline, NewElementsKeepTheirAuthoredDisplayOrder) {
    Harness h;
    rt::Clip& s = h.screen();
    s.parkAt(2);
    // keep, box, moving: box is placed between the other two.
    EXPECT_LT(s.indexOf(*h.get("keep")), s.indexOf(*h.get("box")));
    EXPECT_LT(s.indexOf(*h.get("box")), s.indexOf(*h.get("moving")));
}

TEST(Timeline, FrameActionsRunOnEveryEntryAndJumpsEnterAtOnce) {
    Harness h;
    rt::Clip& s = h.screen();
    int onThree = 0;
    bool boxSeen = false;
    s.addFrameAction(3, "count", [&] {
        ++onThree;
        boxSeen = h.get("box") != nullptr;  // the frame's elements exist when its action runs
    });
    s.addFrameAction(3, "count", [&] { onThree += 100; });  // same name: ignored
    s.parkAt(3);
    EXPECT_EQ(onThree, 1);
    EXPECT_TRUE(boxSeen);
    s.parkAt(3);  // the frame it stands on: nothing is entered
    EXPECT_EQ(onThree, 1);
    s.parkAt(1);
    s.play();
    h.ticks(2);
    EXPECT_EQ(onThree, 2);
}

TEST(Timeline, JumpInsideAFrameActionEndsThatFramesActions) {
    Harness h;
    rt::Clip& s = h.screen();
    std::vector<std::string> ran;
    s.addFrameAction(2, "first", [&] {
        ran.push_back("first");
        s.parkAt(4);
    });
    s.addFrameAction(2, "second", [&] { ran.push_back("second"); });
    s.addFrameAction(4, "four", [&] { ran.push_back("four"); });
    s.parkAt(2);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "four"}));
    EXPECT_EQ(s.currentFrame(), 4);
}

TEST(Timeline, AuthoredStopCommandRestsAClipOnItsFrame) {
    Harness h;
    rt::Clip& s = h.screen();
    s.parkAt(2);
    auto box = h.get<rt::Clip>("box");
    h.ticks(5);
    EXPECT_EQ(box->currentFrame(), 3);
    EXPECT_FALSE(box->playing());
    box->playFrom(1);
    h.ticks(1);
    EXPECT_EQ(box->currentFrame(), 2);
}

TEST(Timeline, KeysMoveAnElementUntilCodeMovesIt) {
    Harness h;
    rt::Clip& s = h.screen();
    auto moving = h.get("moving");
    s.parkAt(3);
    EXPECT_DOUBLE_EQ(moving->x(), 20);  // halfway from 0 at frame 1 to 40 at frame 5
    s.parkAt(5);
    EXPECT_DOUBLE_EQ(moving->x(), 40);
    moving->setPosition({7, 7});
    s.parkAt(4);
    EXPECT_EQ(moving->position(), (rt::Point{7, 7}));
}

TEST(Timeline, SoundOnAFrameStartsWhenTheFrameIsEntered) {
    Harness h;
    rt::Clip& s = h.screen();
    EXPECT_TRUE(h.stage.sounds().playing().empty());
    s.parkAt(3);
    ASSERT_EQ(h.stage.sounds().playing().size(), 1u);
    EXPECT_EQ(h.stage.sounds().playing()[0]->soundClass(), "ding");
    s.parkAt(1);  // leaving the frame leaves the sound playing on its own
    EXPECT_EQ(h.stage.sounds().playing().size(), 1u);
}

TEST(Timeline, ChainedJumpsWithoutEndStopInsteadOfOverflowing) {
    Harness h;
    rt::Clip& s = h.screen();
    s.addFrameAction(2, "toThree", [&] { s.parkAt(3); });
    s.addFrameAction(3, "toTwo", [&] { s.parkAt(2); });
    s.parkAt(2);
    EXPECT_TRUE(h.log.contains("jumps chain without end"));
}

TEST(Timeline, ChildPlayedFromItsParentsFrameActionShowsThatFrameBeforeMovingOn) {
    Harness h;
    rt::Clip& s = h.screen();
    auto anim = h.get<rt::Clip>("anim");
    ASSERT_TRUE(anim);
    ASSERT_FALSE(anim->playing());  // rests at frame 1 by its authored stop
    int second = 0;
    anim->addFrameAction(2, "count", [&] { ++second; });
    s.addFrameAction(2, "start", [&] { anim->playFrom(2); });
    h.ticks(1);  // the screen enters frame 2, whose action plays anim from 2
    EXPECT_EQ(anim->currentFrame(), 2);
    EXPECT_EQ(second, 1);
    h.ticks(1);
    EXPECT_EQ(anim->currentFrame(), 3);
    EXPECT_EQ(second, 1);
}

TEST(Timeline, ScreenFrameJumpsCountOverTheWholeTimeline) {
    Harness h;
    rt::Clip& s = h.screen();
    struct Case {
        int standOn, screenFrame;
        const char* scene;
        int sceneFrame;
    };
    const Case cases[] = {
        {8, 1, "scene1", 1}, {8, 3, "scene1", 3}, {8, 5, "scene1", 5},
        {2, 6, "scene2", 1}, {2, 9, "scene2", 4}, {2, 10, "scene2", 5},
    };
    for (const auto& c : cases) {
        s.parkAt(rt::FrameRef::screenFrame(c.standOn));
        ASSERT_TRUE(s.parkAt(rt::FrameRef::screenFrame(c.screenFrame)));
        EXPECT_EQ(s.currentFrame(), c.screenFrame);
        EXPECT_EQ(s.currentScene(), c.scene) << "screen frame " << c.screenFrame;
        EXPECT_EQ(s.sceneFrame(), c.sceneFrame) << "screen frame " << c.screenFrame;
    }
    // Frame actions and playing on take screen frames too.
    int entered = 0;
    ASSERT_TRUE(s.addFrameAction(rt::FrameRef::screenFrame(8), "eight", [&] { ++entered; }));
    ASSERT_TRUE(s.playFrom(rt::FrameRef::screenFrame(7)));
    h.ticks(1);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(s.sceneFrame(), 3);
    // Outside the timeline: logged, and the playhead stays.
    for (int f : {0, 11, -3}) {
        EXPECT_EQ(s.resolve(rt::FrameRef::screenFrame(f)), std::nullopt) << f;
        EXPECT_FALSE(s.parkAt(rt::FrameRef::screenFrame(f)));
        EXPECT_EQ(s.currentFrame(), 8);
    }
    EXPECT_TRUE(h.log.contains("no frame screen frame 11"));
}

TEST(Timeline, APlacementSpanningTwoScenesIsMadeAnewInTheNextScene) {
    Harness h;
    rt::Clip& s = h.screen();
    auto anim = h.get<rt::Clip>("anim");  // placed on every frame of both scenes
    ASSERT_TRUE(anim);
    anim->on(rt::PointerEventType::Click, "probe", [](const rt::PointerEvent&) {});
    anim->parkAt(3);
    s.playFrom(4);  // within the scene: the same instance
    EXPECT_EQ(h.get("anim"), anim);
    h.ticks(2);  // plays on into scene2
    ASSERT_EQ(s.currentScene(), "scene2");
    auto fresh = h.get<rt::Clip>("anim");
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, anim);
    EXPECT_EQ(anim->parent(), nullptr);
    EXPECT_FALSE(fresh->hasHandler(rt::PointerEventType::Click, "probe"));
    EXPECT_EQ(fresh->currentFrame(), 1);
    // Back into scene1 by a jump: made anew again, still below what was placed above it.
    s.parkAt(rt::FrameRef::in("scene1", 5));
    EXPECT_NE(h.get("anim"), fresh);
    EXPECT_LT(s.indexOf(*h.get("moving")), s.indexOf(*h.get("anim")));
}

TEST(Timeline, APlacementRemovedByCodeStaysAwayUntilItsSpanIsEnteredAnew) {
    // Whether code keeps the removed element, drops it, or puts it back on the screen itself.
    enum class Then { Hold, Drop, PutBack };
    for (Then then : {Then::Hold, Then::Drop, Then::PutBack}) {
        SCOPED_TRACE(static_cast<int>(then));
        Harness h;
        rt::Clip& s = h.screen();
        s.parkAt(2);
        rt::ElementPtr box = s.removeChild(*h.get("box"));
        ASSERT_TRUE(box);
        if (then == Then::Drop) box.reset();
        if (then == Then::PutBack) s.addChild(box);
        const rt::Element* kept = box.get();
        s.play();
        h.ticks(1);  // frame 3, still inside the span 2..4
        s.parkAt(4);
        EXPECT_EQ(h.get("box").get(), then == Then::PutBack ? kept : nullptr);
        s.parkAt(5);  // the span is left: a put-back element is code's now and stays
        EXPECT_EQ(h.get("box").get(), then == Then::PutBack ? kept : nullptr);
        s.parkAt(2);  // entered anew: a fresh instance beside whatever code kept
        rt::ElementPtr fresh;
        for (const auto& c : s.children())
            if (c->name() == "box" && c.get() != kept) fresh = c;
        ASSERT_TRUE(fresh);
        EXPECT_GE(fresh->placement(), 0);
    }
}

TEST(Timeline, APlacementMovedInTheDisplayOrderStillLeavesWithItsSpan) {
    // Raised to the top, or put just below the first child, as a board raises its feedback clips.
    for (const bool toTop : {true, false}) {
        SCOPED_TRACE(toTop);
        Harness h;
        rt::Clip& s = h.screen();
        s.parkAt(2);
        rt::ElementPtr box = h.get("box");
        ASSERT_TRUE(box);
        if (toTop) {
            s.addChild(box);
            EXPECT_EQ(s.children().back(), box);
        } else {
            s.addChildBelow(box, *s.children().front());
            EXPECT_EQ(s.children().front(), box);
        }
        EXPECT_GE(box->placement(), 0);
        s.parkAt(5);  // the span 2..4 is left
        EXPECT_FALSE(h.get("box"));
        EXPECT_EQ(box->parent(), nullptr);
    }
}
