// Pointer input that belongs to screens: capture from press to release, screen listeners, and
// nothing of an unloaded screen running again.
#include <gtest/gtest.h>

#include "Harness.h"

using fixture::Harness;

namespace {

// The start screen "pointer" with a page loaded into a slot on top of it, and the start screen's
// a2 (60..160) and button btn (hit at 250..270 by 180..200) raised above the slot, as the start
// screen's badge and window buttons lie above every screen.
struct PageOnStart {
    enum Loading { Now, Later };
    explicit PageOnStart(Loading when = Now) {
        slot = rt::LoaderSlot::create("slot");
        h.screen().addChild(slot);
        h.screen().raiseToTop(*h.get("a2"));
        h.screen().raiseToTop(*h.get("btn"));
        if (when == Now) load();
    }
    void load(rt::Binder pageCode = [](rt::Clip&) { return nullptr; }) {
        h.registry.addScreen("page", std::move(pageCode));
        slot->load("page");
        h.ticks(1);
        page = slot->content();
    }
    rt::ElementPtr item() const { return page->child("item"); }  // 10..110
    // A second item of the page, above the first in display order (200..300 by 150..250).
    rt::ElementPtr addHigherSibling() {
        auto other = rt::instantiate(page->document(), *page->document()->symbol("Holder"), &h.registry);
        other->setName("other");
        other->setPosition({200, 150});
        page->addChild(other);
        return other;
    }

    Harness h{"pointer"};
    rt::SlotPtr slot;
    rt::ClipPtr page;
};

// Records which handlers ran, in order.
struct Recorder {
    std::vector<std::string> seen;
    void listen(rt::Element& e, rt::PointerEventType type, const std::string& what) {
        e.on(type, what, [this, what](const rt::PointerEvent&) { seen.push_back(what); });
    }
    int count(const std::string& what) const { return static_cast<int>(std::count(seen.begin(), seen.end(), what)); }
};

}  // namespace

TEST(Capture, ThePressedChainHearsTheMovesAndTheReleaseWhereverThePointerIs) {
    struct Case {
        const char* where;
        rt::Point at;
        bool click;
    };
    const Case cases[] = {
        {"over a sibling above the item", {210, 160}, false},
        {"over the start screen's badge", {150, 150}, false},
        {"over a window button of the start screen", {255, 185}, false},
        {"in the bars beside the stage", {-30, 50}, false},
        {"outside the window", {900, -400}, false},
        {"back on the item", {30, 30}, true},
    };
    for (const auto& c : cases) {
        PageOnStart s;
        ASSERT_TRUE(s.page);
        auto other = s.addHigherSibling();
        Recorder r;
        r.listen(*s.item(), rt::PointerEventType::Move, "item move");
        r.listen(*s.item(), rt::PointerEventType::Release, "item release");
        r.listen(*s.item(), rt::PointerEventType::Click, "item click");
        r.listen(*s.page, rt::PointerEventType::Release, "page release");
        r.listen(s.h.screen(), rt::PointerEventType::Release, "start release");
        auto btn = s.h.get<rt::Button>("btn");
        for (auto& bystander : {other, s.h.get("a2"), rt::ElementPtr(btn)}) {
            r.listen(*bystander, rt::PointerEventType::Move, "bystander move");
            r.listen(*bystander, rt::PointerEventType::Release, "bystander release");
        }
        s.h.stage.pointerMove({20, 20});
        s.h.stage.pointerDown({20, 20});
        s.h.stage.pointerMove({c.at.x / 2, c.at.y / 2});
        s.h.stage.pointerMove(c.at);
        EXPECT_EQ(btn->look(), rt::Button::Look::Up) << c.where;  // no button lights up for a press it did not get
        s.h.stage.pointerUp(c.at);
        EXPECT_EQ(r.count("item move"), 3) << c.where;
        EXPECT_EQ(r.count("item release"), 1) << c.where;
        EXPECT_EQ(r.count("page release"), 1) << c.where;
        EXPECT_EQ(r.count("start release"), 1) << c.where;
        EXPECT_EQ(r.count("item click"), c.click ? 1 : 0) << c.where;
        // Nothing that was not pressed hears that press's moves or release.
        EXPECT_EQ(r.count("bystander move"), 0) << c.where;
        EXPECT_EQ(r.count("bystander release"), 0) << c.where;
        // Once released, the pointer is free again: a move over the sibling reaches it.
        s.h.stage.pointerMove({210, 160});
        EXPECT_EQ(r.count("bystander move"), 1) << c.where;
    }
}

TEST(Capture, ADraggedItemReleasedUnderAnotherElementIsDropped) {
    PageOnStart s;
    auto item = s.item();
    item->on(rt::PointerEventType::Press, "downF", [&](const rt::PointerEvent&) { s.h.stage.startDrag(*item); });
    item->on(rt::PointerEventType::Release, "upF", [&](const rt::PointerEvent& e) {
        EXPECT_EQ(e.target, item);  // the event names the held item, not what lies under the pointer
        s.h.stage.stopDrag();
    });
    s.h.stage.pointerDown({20, 20});
    s.h.stage.pointerMove({140, 140});  // the item passes below the badge
    s.h.stage.pointerUp({140, 140});
    EXPECT_EQ(s.h.stage.dragged(), nullptr);
    s.h.stage.pointerMove({300, 200});
    EXPECT_EQ(item->position(), (rt::Point{130, 130}));
}

TEST(ScreenListener, HearsEveryPressMoveAndReleaseWhateverLiesUnderThePointer) {
    PageOnStart s;
    std::vector<std::string> seen;
    auto hear = [&](rt::PointerEventType type, const char* what) {
        return s.h.stage.listenPointer(*s.page, type, what, [&seen, what](const rt::PointerEvent& e) {
            seen.push_back(std::string(what) + " " + std::to_string(int(e.stage.x)) + "," + std::to_string(int(e.stage.y)));
        });
    };
    EXPECT_TRUE(hear(rt::PointerEventType::Press, "downF"));
    EXPECT_TRUE(hear(rt::PointerEventType::Move, "moveF"));
    EXPECT_TRUE(hear(rt::PointerEventType::Release, "upF"));
    EXPECT_FALSE(hear(rt::PointerEventType::Move, "moveF"));  // attached twice, runs once
    s.h.get("a2")->on(rt::PointerEventType::Click, "aFun", [&](const rt::PointerEvent&) { seen.push_back("a2 click"); });

    s.h.stage.pointerMove({-20, -20});  // the bars: nothing at all under the pointer
    s.h.stage.pointerMove({500, 400});  // beyond the stage
    s.h.stage.pointerMove({150, 150});  // the start screen's badge
    s.h.stage.pointerDown({150, 150});
    s.h.stage.pointerUp({150, 150});
    EXPECT_EQ(seen, (std::vector<std::string>{"moveF -20,-20", "moveF 500,400", "moveF 150,150", "downF 150,150",
                                              "upF 150,150", "a2 click"}));  // the release is heard before the click

    seen.clear();
    EXPECT_TRUE(s.h.stage.unlistenPointer(*s.page, rt::PointerEventType::Move, "moveF"));
    EXPECT_FALSE(s.h.stage.unlistenPointer(*s.page, rt::PointerEventType::Move, "moveF"));
    s.h.stage.pointerMove({20, 20});
    EXPECT_TRUE(seen.empty());
}

TEST(ScreenListener, RefusesClicksAndOwnersOffTheStage) {
    PageOnStart s;
    auto noop = [](const rt::PointerEvent&) {};
    EXPECT_FALSE(s.h.stage.listenPointer(*s.page, rt::PointerEventType::Click, "aFun", noop));
    auto loose = rt::Layer::create("loose");
    EXPECT_FALSE(s.h.stage.listenPointer(*loose, rt::PointerEventType::Move, "moveF", noop));
    EXPECT_TRUE(s.h.log.contains("'loose' is not on the stage"));
}

TEST(Unload, NoHandlerOfTheOldScreenRunsAgainWhereverItWasAttached) {
    std::map<std::string, int> runs;
    PageOnStart s(PageOnStart::Later);
    rt::Stage& stage = s.h.stage;
    rt::Clip& start = s.h.screen();
    auto count = [&runs](const char* what) { return [&runs, what](const auto&...) { ++runs[what]; }; };
    // The page's code attaches handlers all over the stage, as a careless screen might.
    s.load([&](rt::Clip& page) {
        page.addFrameAction(1, "wire", [&, count, self = &page] {
            stage.root().on(rt::PointerEventType::Move, "moveF", count("root move"));
            stage.root().onFrame("gensui", count("root frame"));
            start.on(rt::PointerEventType::Release, "upF", count("start screen release"));
            start.on(rt::PointerEventType::Click, "aFun", count("start screen click"));
            stage.listenPointer(*self, rt::PointerEventType::Move, "brush", count("own listener"));
            stage.listenPointer(start, rt::PointerEventType::Press, "downF", count("listener on the start screen"));
            stage.startTimer(stage.root(), 200, count("timer"));
            stage.playLibrarySound(start, "blip")->onComplete("sound_complete", count("sound end"));
        });
        return nullptr;
    });
    ASSERT_TRUE(s.page);
    auto exercise = [&] {
        stage.pointerMove({20, 20});
        stage.pointerDown({20, 20});
        stage.pointerUp({20, 20});
        s.h.ticks(5);  // 250 ms: the timer and the sound are due
    };
    const std::map<std::string, int> all{{"root move", 1},         {"root frame", 5},
                                         {"start screen release", 1}, {"start screen click", 1},
                                         {"own listener", 1},      {"listener on the start screen", 1},
                                         {"timer", 1},             {"sound end", 1}};
    exercise();
    EXPECT_EQ(runs, all);  // each works while the page is loaded

    runs.clear();
    s.slot->unload();
    s.page.reset();
    exercise();
    EXPECT_EQ(runs, (std::map<std::string, int>{}));
    // Their names are free again for the code that stays.
    EXPECT_TRUE(stage.root().on(rt::PointerEventType::Move, "moveF", count("root move")));
    EXPECT_TRUE(stage.root().onFrame("gensui", count("root frame")));
    exercise();
    EXPECT_EQ(runs["root move"], 1);
    EXPECT_EQ(runs["root frame"], 5);
}

TEST(PointerHits, SwitchingThemOffDropsAHoveredOrPressedButtonAtOnce) {
    for (const bool pressed : {false, true}) {
        Harness h("pointer");
        auto btn = h.get<rt::Button>("btn");
        int clicks = 0;
        btn->on(rt::PointerEventType::Click, "aFun", [&](const rt::PointerEvent&) { ++clicks; });
        h.stage.pointerMove({255, 185});
        if (pressed) h.stage.pointerDown({255, 185});
        ASSERT_EQ(btn->look(), pressed ? rt::Button::Look::Down : rt::Button::Look::Over);
        ASSERT_EQ(h.stage.shownPointerShape(), rt::PointerShape::Hand);
        btn->setPointerHits(false);
        EXPECT_EQ(btn->look(), rt::Button::Look::Up) << (pressed ? "pressed" : "hovered");
        EXPECT_EQ(h.stage.shownPointerShape(), rt::PointerShape::Arrow) << (pressed ? "pressed" : "hovered");
        btn->setPointerHits(true);  // back on: the press that was dropped is no click
        h.stage.pointerUp({255, 185});
        EXPECT_EQ(clicks, 0);
    }
}

TEST(PointerShape, AScreensShapeGoesBackToAutomaticWhenItIsUnloadedAlsoMidDrag) {
    for (const bool midDrag : {false, true}) {
        PageOnStart s;
        auto item = s.item();
        item->on(rt::PointerEventType::Press, "downF", [&](const rt::PointerEvent&) {
            s.h.stage.setPointerShape(rt::PointerShape::Hand, *item);
            s.h.stage.startDrag(*item);
        });
        s.h.stage.pointerMove({20, 20});
        s.h.stage.pointerDown({20, 20});
        if (!midDrag) s.h.stage.pointerUp({20, 20});  // the shape outlives the drag
        s.h.stage.pointerMove({300, 280});
        ASSERT_EQ(s.h.stage.pointerShape(), rt::PointerShape::Hand);
        s.slot->unload();
        EXPECT_EQ(s.h.stage.pointerShape(), rt::PointerShape::Auto) << (midDrag ? "mid-drag" : "after the drag");
        EXPECT_EQ(s.h.stage.shownPointerShape(), rt::PointerShape::Arrow);
        if (midDrag) s.h.stage.pointerUp({300, 280});
        EXPECT_EQ(s.h.stage.pointerShape(), rt::PointerShape::Auto);
    }
    // The start screen's own setting stays.
    PageOnStart s;
    s.h.stage.setPointerShape(rt::PointerShape::Arrow);
    s.slot->unload();
    EXPECT_EQ(s.h.stage.pointerShape(), rt::PointerShape::Arrow);
}

TEST(Picking, PassesOverLayersOfLinesButFindsWhatCodePutsInsideThemLater) {
    Harness h("pointer");
    auto canvas = rt::Layer::create("huabu");
    auto stroke = rt::Layer::create("bihua");
    h.screen().addChild(canvas);
    canvas->addChild(stroke);
    stroke->lineStyle(10, 0);
    stroke->moveTo({0, 20});
    stroke->lineTo({390, 20});
    EXPECT_EQ(h.stage.pick({20, 20}), h.get("a1"));  // through the stroke
    auto holder = rt::instantiate(h.screen().document(), *h.screen().document()->symbol("Holder"), &h.registry);
    stroke->addChild(holder);  // deep inside the layers, at 0..100
    EXPECT_EQ(h.stage.pick({20, 20}), holder);
    h.screen().addChild(holder);  // moved out: the layers hold nothing to hit again
    stroke->addChild(rt::Layer::create("sp1"));
    EXPECT_EQ(h.stage.pick({20, 20}), holder);
    h.screen().removeChild(*holder);
    EXPECT_EQ(h.stage.pick({20, 20}), h.get("a1"));
}
