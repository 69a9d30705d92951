#include <gtest/gtest.h>

#include "Harness.h"

using fixture::Harness;

namespace {
// Adds a layer made by code, as a drawing page adds one per stroke.
std::shared_ptr<rt::Layer> layer(rt::Container& into, const char* name) {
    auto l = rt::Layer::create(name);
    into.addChild(l);
    return l;
}
}  // namespace

TEST(Tick, TimelinesAdvanceThenFrameHandlersRunInTreeOrder) {
    Harness h;
    rt::Clip& s = h.screen();
    auto anim = h.get<rt::Clip>("anim");
    auto outer = layer(s, "outer");
    auto inner = layer(*outer, "inner");
    auto top = layer(s, "top");
    std::vector<std::string> seen;
    auto note = [&](const std::string& what) { seen.push_back(what + "@" + std::to_string(s.currentFrame())); };
    s.addFrameAction(2, "screen", [&] { note("screen enters"); });
    anim->addFrameAction(2, "anim", [&] { note("anim enters"); });
    anim->play();
    for (auto* e : {static_cast<rt::Element*>(top.get()), static_cast<rt::Element*>(inner.get()),
                    static_cast<rt::Element*>(&s), static_cast<rt::Element*>(outer.get())}) {
        e->onFrame("gensui", [&note, e] { note(e->name().empty() ? "screen" : e->name()); });
    }
    h.ticks(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"screen enters@2", "anim enters@2", "screen@2", "outer@2", "inner@2",
                                              "top@2"}));
}

TEST(Tick, WorkStartedDuringATickTakesItsTurnWhereAWalkOfTheTreeWouldReachIt) {
    Harness h;
    rt::Clip& s = h.screen();
    auto anim = h.get<rt::Clip>("anim");  // at rest on frame 1
    auto first = layer(s, "first");
    auto middle = layer(s, "middle");
    auto last = layer(s, "last");
    auto gone = layer(s, "gone");
    std::vector<std::string> seen;
    auto noteOn = [&](rt::Element& e) { e.onFrame("note", [&seen, &e] { seen.push_back(e.name()); }); };
    // In the timelines' turn: the screen's frame action starts a clip below it and gives a
    // layer its first frame handler; both take their turn in this same tick.
    s.addFrameAction(2, "start", [&] {
        anim->play();
        noteOn(*middle);
    });
    // In the handlers' turn: a handler gives an earlier element a handler (its turn comes next
    // tick), a later one a handler (this tick), removes a later one, and adds a new layer that
    // already has a handler (next tick).
    middle->onFrame("more", [&] {
        noteOn(*first);
        noteOn(*last);
        s.removeChild(*gone);
        auto added = rt::Layer::create("added");
        noteOn(*added);
        s.addChild(added);
    });
    noteOn(*gone);
    h.ticks(1);
    EXPECT_EQ(anim->currentFrame(), 2);
    EXPECT_EQ(seen, (std::vector<std::string>{"middle", "last"}));
    seen.clear();
    h.ticks(1);
    EXPECT_EQ(anim->currentFrame(), 3);
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "middle", "last", "added"}));
}

TEST(Tick, OnlyWhatIsOnTheStageAndStillPlaysTakesATurn) {
    Harness h;
    rt::Clip& s = h.screen();
    s.stop();
    auto anim = h.get<rt::Clip>("anim");
    int runs = 0;
    // A subtree built off the stage brings its handler along when it is added.
    auto holder = rt::Layer::create("holder");
    auto pen = layer(*holder, "pen");
    pen->onFrame("gensui", [&] { ++runs; });
    h.ticks(1);
    EXPECT_EQ(runs, 0);
    s.addChild(holder);
    h.ticks(1);
    EXPECT_EQ(runs, 1);
    s.removeChild(*holder);
    h.ticks(1);
    EXPECT_EQ(runs, 1);
    s.addChild(holder);
    h.ticks(1);
    EXPECT_EQ(runs, 2);
    pen->offFrame("gensui");
    h.ticks(1);
    EXPECT_EQ(runs, 2);
    pen->onFrame("gensui", [&] { ++runs; });
    h.ticks(1);
    EXPECT_EQ(runs, 3);
    // A clip that stops stays where it is until it plays again.
    anim->playFrom(2);
    anim->stop();
    h.ticks(2);
    EXPECT_EQ(anim->currentFrame(), 2);
    anim->play();
    h.ticks(1);
    EXPECT_EQ(anim->currentFrame(), 3);
}
