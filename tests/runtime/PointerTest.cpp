/*
 * Drives a stage holding the "pointer" screen with picks, moves, presses and drags, and checks
 * which element answers, which handlers run and how elements change. Each test builds its own
 * Harness, so no state passes from one test to the next. Elements are fetched by name through the
 * harness and input goes in at stage coordinates, so the numbers here depend on where the fixture
 * places a1, a2, ring and btn.
 */
#include <gtest/gtest.h>

#include "Harness.h"

using fixture::Harness;

namespace {
// Records which handlers ran, in order.
struct Recorder {
    std::vector<std::string> seen;
    // The text serves both as the handler's name and as the entry it records, so it must differ
    // between handlers of one type on one element. The handler keeps a pointer to this recorder,
    // which must stay alive and in place while events can arrive.
    void listen(rt::Element& e, rt::PointerEventType type, const std::string& what) {
        e.on(type, what, [this, what](const rt::PointerEvent&) { seen.push_back(what); });
    }
};
}  // namespace

TEST(Picking, FindsTheClipOrButtonWhoseDrawnContentIsUnderThePointer) {
    Harness h("pointer");
    ASSERT_TRUE(h.started);
    struct Case {
        rt::Point at;
        const char* target;  // "" for the screen itself
    };
    const Case cases[] = {
        {{20, 20}, "a1"},    // a shape inside clip a1 gives a1, not the shape
        {{80, 80}, "a2"},    // a2 lies above a1 where they overlap
        {{300, 12}, "ring"}, // on the ring's stroke
        {{300, 60}, ""},     // inside the ring, where nothing is drawn: the screen
        {{255, 185}, "btn"}, // inside the button's hit look
        {{320, 250}, ""},    // on the button's up look but outside its hit look
        {{390, 290}, ""},
    };
    for (const auto& c : cases) {
        rt::ElementPtr hit = h.stage.pick(c.at);
        const std::string expected = c.target;
        EXPECT_EQ(expected.empty() ? static_cast<rt::Element*>(&h.screen()) : h.get(expected).get(), hit.get())
            << "at " << c.at.x << "," << c.at.y << " got " << (hit ? hit->name() : "null");
    }
}

TEST(Picking, HiddenAndSwitchedOffElementsPassThePointerOnButTransparentOnesDoNot) {
    Harness h("pointer");
    auto a2 = h.get("a2");
    a2->setAlpha(0);
    // Alpha 0 leaves a2 drawn invisibly on top, and it still takes the pointer from a1.
    EXPECT_EQ(h.stage.pick({80, 80}), a2);
    a2->setAlpha(1);
    a2->setVisible(false);
    EXPECT_EQ(h.stage.pick({80, 80}), h.get("a1"));
    // Made visible again first, so that the next pick can miss a2 only because its pointer hits
    // are off.
    a2->setVisible(true);
    a2->setPointerHits(false);
    EXPECT_EQ(h.stage.pick({80, 80}), h.get("a1"));
}

TEST(Picking, DrawnLinesTakeNoHits) {
    Harness h("pointer");
    auto layer = rt::Layer::create("sp1");
    h.screen().addChild(layer);
    layer->lineStyle(20, 0xFF0000);
    layer->moveTo({0, 20});
    // The line runs straight through (20, 20) on a layer added above a1, so a pick that counted
    // drawn lines would not return a1.
    layer->lineTo({200, 20});
    EXPECT_EQ(h.stage.pick({20, 20}), h.get("a1"));
}

TEST(Events, ClickNeedsPressAndReleaseOnTheSameElementAndBubblesToTheScreen) {
    Harness h("pointer");
    Recorder r;
    r.listen(*h.get("a1"), rt::PointerEventType::Click, "a1 click");
    r.listen(h.screen(), rt::PointerEventType::Click, "screen click");
    r.listen(h.screen(), rt::PointerEventType::Press, "screen press");
    r.listen(h.screen(), rt::PointerEventType::Release, "screen release");
    h.click({20, 20});
    // Press and release are both delivered before the click, and the click reaches a1 before it
    // bubbles to the screen.
    EXPECT_EQ(r.seen, (std::vector<std::string>{"screen press", "screen release", "a1 click", "screen click"}));
    r.seen.clear();
    h.stage.pointerDown({20, 20});
    // The screen contains the pressed element and hears both halves, yet it gets no click either.
    h.stage.pointerUp({300, 200});  // released elsewhere: no click
    EXPECT_EQ(r.seen, (std::vector<std::string>{"screen press", "screen release"}));
}

TEST(Events, AttachingAnAttachedHandlerChangesNothingAndRemovalWorks) {
    Harness h("pointer");
    int runs = 0;
    auto a1 = h.get("a1");
    EXPECT_TRUE(a1->on(rt::PointerEventType::Click, "aFun", [&](const rt::PointerEvent&) { ++runs; }));
    // Same type and name as the handler above, so it is refused and the first one stays. The count
    // tells the outcomes apart: 1 for the first alone, 10 if it had been replaced, 11 if both ran.
    EXPECT_FALSE(a1->on(rt::PointerEventType::Click, "aFun", [&](const rt::PointerEvent&) { runs += 10; }));
    h.click({20, 20});
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(a1->off(rt::PointerEventType::Click, "aFun"));
    h.click({20, 20});
    EXPECT_EQ(runs, 1);
}

TEST(Events, ButtonShowsOverAndDownLooks) {
    Harness h("pointer");
    auto btn = h.get<rt::Button>("btn");
    EXPECT_EQ(btn->look(), rt::Button::Look::Up);
    h.stage.pointerMove({255, 185});
    EXPECT_EQ(btn->look(), rt::Button::Look::Over);
    h.stage.pointerDown({255, 185});
    EXPECT_EQ(btn->look(), rt::Button::Look::Down);
    h.stage.pointerUp({255, 185});
    // Releasing over the button returns it to Over, because the pointer has not left it; Up comes
    // only with the move away below.
    EXPECT_EQ(btn->look(), rt::Button::Look::Over);
    h.stage.pointerMove({390, 290});
    EXPECT_EQ(btn->look(), rt::Button::Look::Up);
}

TEST(Events, PointerShapeIsOneSettingForTheProgram) {
    Harness h("pointer");
    h.stage.pointerMove({255, 185});
    EXPECT_EQ(h.stage.shownPointerShape(), rt::PointerShape::Hand);  // automatic over a button
    h.stage.pointerMove({20, 20});
    EXPECT_EQ(h.stage.shownPointerShape(), rt::PointerShape::Arrow);
    h.screen().setHandMode(true);
    // Hand mode shows at once, with no pointer move in between.
    EXPECT_EQ(h.stage.shownPointerShape(), rt::PointerShape::Hand);
    // A shape set on the stage outranks both the hand mode still on and the button's automatic
    // hand.
    h.stage.setPointerShape(rt::PointerShape::Arrow);
    h.stage.pointerMove({255, 185});
    EXPECT_EQ(h.stage.shownPointerShape(), rt::PointerShape::Arrow);  // also over buttons
}

TEST(Events, HandlerThatUnloadsItsOwnScreenIsSafe) {
    Harness h("pointer");
    auto slot = rt::LoaderSlot::create("slot");
    h.screen().addChild(slot);
    slot->load("page");
    // The content is there after one tick, and the lines below dereference it.
    h.ticks(1);
    ASSERT_TRUE(slot->content());
    auto item = slot->content()->child("item");
    int after = 0;
    // The unload happens while the click is still being delivered: item's handler runs first, and
    // the content's handler would be next as the event bubbles.
    item->on(rt::PointerEventType::Click, "unload", [&](const rt::PointerEvent&) { slot->unload(); });
    slot->content()->on(rt::PointerEventType::Click, "bubbled", [&](const rt::PointerEvent&) { ++after; });
    h.click({20, 20});
    EXPECT_TRUE(slot->empty());
    EXPECT_EQ(after, 0);  // the unloaded screen's handlers are gone at once
}

TEST(Dragging, KeepsTheGrabOffsetIsUnboundedAndDoesNotRaise) {
    Harness h("pointer");
    auto a1 = h.get("a1");
    const int index = h.screen().indexOf(*a1);
    // startDrag is given no point, so the grab offset comes from where the pointer already is.
    h.stage.pointerMove({30, 40});
    h.stage.pointerDown({30, 40});
    h.stage.startDrag(*a1);
    h.stage.pointerMove({530, -260});  // off the stage
    // The pointer moved by (500, -300), and a1 went from (10, 10) to (510, -290). The grab offset
    // of (20, 30) is kept: 530 - 20 and -260 - 30.
    EXPECT_EQ(a1->position(), (rt::Point{510, -290}));
    EXPECT_EQ(h.screen().indexOf(*a1), index);
    h.stage.stopDrag();
    // The button was never released, so it is stopDrag alone that ends the following.
    h.stage.pointerMove({0, 0});
    EXPECT_EQ(a1->position(), (rt::Point{510, -290}));
}

TEST(DisplayOrder, AddInsertRaiseAndRemove) {
    Harness h("pointer");
    rt::Clip& s = h.screen();
    auto names = [&] {
        std::string out;
        // Children come bottom first, so the last name is the topmost element. Each name is
        // followed by a space, the last one too.
        for (const auto& c : s.children()) out += (c->name().empty() ? "?" : c->name()) + " ";
        return out;
    };
    EXPECT_EQ(names(), "bg a1 a2 ring btn ");
    auto x = rt::Layer::create("x");
    s.addChildBelow(x, *h.get("a2"));
    EXPECT_EQ(names(), "bg a1 x a2 ring btn ");
    s.raiseToTop(*h.get("a1"));
    EXPECT_EQ(names(), "bg x a2 ring btn a1 ");
    // bg lands directly above ring, not at the top: btn and a1 stay over it.
    s.raiseAbove(*h.get("bg"), *h.get("ring"));
    EXPECT_EQ(names(), "x a2 ring bg btn a1 ");
    s.addChild(x);  // adding a child again moves it to the top
    EXPECT_EQ(names(), "a2 ring bg btn a1 x ");
    s.removeChild(*x);
    EXPECT_EQ(names(), "a2 ring bg btn a1 ");
    EXPECT_EQ(x->parent(), nullptr);
}

TEST(Bounds, HiddenAndTransparentElementsKeepTheirBox) {
    Harness h("pointer");
    auto a1 = h.get("a1");
    const rt::Box before = a1->bounds();
    a1->setVisible(false);
    a1->setAlpha(0);
    const rt::Box after = a1->bounds();
    EXPECT_EQ(before.minX, after.minX);
    EXPECT_EQ(before.maxY, after.maxY);
    // Still overlapping while hidden: a1 spans 10..110 and a2 60..160.
    EXPECT_TRUE(after.intersects(h.get("a2")->bounds()));
    a1->setScale(2, 2);
    // The box is 100 wide and doubles with the scale, while its left edge stays at 10 in the
    // screen's coordinates.
    EXPECT_DOUBLE_EQ(a1->bounds().width(), 200);
    EXPECT_DOUBLE_EQ(a1->bounds(&h.screen()).minX, 10);
}

TEST(Masks, MaskIsNotHitItselfAndLimitsWhereTheMaskedElementTakesThePointer) {
    Harness h("pointer");
    auto a1 = h.get("a1");  // 10..110
    auto a2 = h.get("a2");  // 60..160, above a1
    a1->setMask(a2);
    EXPECT_TRUE(a2->isMask());
    EXPECT_EQ(h.stage.pick({20, 20}).get(), &h.screen());  // a1 there, but outside its mask
    // The two overlap in 60..110, so 80 is on both. Although a2 lies above, as a mask it lets a1
    // answer.
    EXPECT_EQ(h.stage.pick({80, 80}), a1);                 // inside the mask: a1, the mask passes it on
    // Here there is only the mask, beyond a1's edge at 110, so the screen answers.
    EXPECT_EQ(h.stage.pick({150, 150}).get(), &h.screen());
    a1->setMask(nullptr);
    EXPECT_FALSE(a2->isMask());
    EXPECT_EQ(h.stage.pick({20, 20}), a1);
}
