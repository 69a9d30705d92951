// The drag board over a small fixture (tests/fixtures/boards/drag.json), driven by real pointer
// events. Slots b1 (100,100) and b2 (150,100) overlap, so one drop can meet both; b3 (100,220),
// b4 (250,220) and b5 (250,120) stand alone. Items a1..a4 rest at x 350, y 40, 100, 160, 220, are
// 60 by 40 round their registration point and hold an inner clip that takes the press.
// Categories: a1 r1, a2 r2, a3 r1, a4 "rx" (none); b1 e1, b2 e2, b3 e1, b4 e2, b5 "ex" (none).
#include <gtest/gtest.h>

#include <optional>

#include "BoardHarness.h"
#include "boards/DragBoard.h"

using boards::AcceptRule;
using boards::DragOptions;
using boards::DropTest;
using boards::HandCursor;
using boards::SlotLook;
using boards::SlotTest;
using boards::Snap;
using boards::WrongDrop;
using fixture::BoardHarness;

namespace {

// Release points for an item's registration point; its box reaches 30 to each side and 20 up and
// down. kAcrossB1B2 lies midway between b1 and b2 so that the box meets both, while kOnB1 and
// kOnB2 are moved 20 outwards to meet just one. At kBesideB3Point the box spans x 110 to 170: it
// overlaps b3's box but leaves out b3's own point at x 100.
constexpr rt::Point kOnB1{80, 100}, kOnB2{170, 100}, kAcrossB1B2{125, 100}, kOnB3{100, 220}, kOnB4{250, 220},
    kOnB5{250, 120}, kNowhere{250, 60}, kBesideB3Point{140, 220};

// The rest position from the item's number, which must agree with the fixture: item 3 gives y = 40
// + 60 * 2 = 160.
rt::Point home(int item) { return {350, 40.0 + 60 * (item - 1)}; }

// `board` stands before `h`, since building the harness starts the screen and runs the set-up on
// `board`. By default it takes all four items and all five slots of the fixture.
struct Board {
    explicit Board(DragOptions options, std::vector<boards::Piece> items = boards::numbered("a", 1, 4),
                   std::vector<boards::Piece> slots = boards::numbered("b", 1, 5))
        : board(std::move(items), std::move(slots), std::move(options)) {}
    boards::DragBoard board;
    BoardHarness h{"drag", [this](rt::Clip& page) {
                       boards::FeedbackClips feedback;
                       feedback.find(page);
                       board.setUp(page, feedback);
                   }};

    rt::Point at(const char* name) { return h.get(name)->position(); }
    // Press on the item's registration point, move there in steps, release there.
    void drop(const char* item, rt::Point to) {
        // The press lands on the item's registration point wherever the item now stands, so drops
        // can follow one another and the item ends exactly under the release point unless a rule
        // moves it.
        const rt::Point from = h.get(item)->localToStage({0, 0});
        h.stage.pointerMove(from);
        h.stage.pointerDown(from);
        // Four equal moves, the last one on the target: from x 350 to 250 the pointer passes 325,
        // 300, 275 and 250. The release then happens where the last move ended.
        for (int s = 1; s <= 4; ++s)
            h.stage.pointerMove({from.x + (to.x - from.x) * s / 4, from.y + (to.y - from.y) * s / 4});
        h.stage.pointerUp(to);
    }
    int rights() const { return h.seen("clip duimc plays from 2"); }
    int wrongs() const { return h.seen("clip cuomc plays from 2"); }
};

// Options for a board with visible slots. Only the rule of `accept` is filled in, so a rule that
// also needs slots, lists or a bound gets them through with().
DragOptions judged(AcceptRule rule, Snap snap, WrongDrop wrong, DropTest test = DropTest::Bounds,
                   SlotTest slots = SlotTest::EveryHit) {
    return {.slotLook = SlotLook::Shown, .dropTest = test, .accept = {.rule = rule}, .snap = snap, .wrongDrop = wrong,
            .slotTest = slots};
}

// Replaces the whole Accept, the rule included, so the new value has to name its rule again.
DragOptions with(DragOptions o, boards::Accept accept) {
    o.accept = std::move(accept);
    return o;
}

}  // namespace

// Every case is one drop on a fresh board, compared by verdict counts and by the item's final
// position. With EveryHit each slot the item meets is judged, so a single drop can give two
// verdicts.
TEST(DragBoard, OneDropJudgedByEachRuleAndOption) {
    struct Case {
        const char* what;
        DragOptions options;
        const char* item;
        rt::Point to;
        int rights, wrongs;
        rt::Point end;
    };
    const auto number = judged(AcceptRule::SameNumber, Snap::OnHit, WrongDrop::Stay);
    const auto set12 = with(judged(AcceptRule::SlotSet, Snap::Never, WrongDrop::ReturnHome),
                            {.rule = AcceptRule::SlotSet, .slots = {1, 2}});
    const auto set1 = with(judged(AcceptRule::SlotSet, Snap::Never, WrongDrop::ReturnHome),
                           {.rule = AcceptRule::SlotSet, .slots = {1}});
    const auto except4 = with(judged(AcceptRule::SlotExcept, Snap::OnHit, WrongDrop::ReturnHome),
                              {.rule = AcceptRule::SlotExcept, .slots = {4}});
    const auto lists = with(judged(AcceptRule::SlotItems, Snap::OnHit, WrongDrop::Stay),
                            {.rule = AcceptRule::SlotItems, .lists = {{1, {1}}, {2, {2, 4}}, {3, {3}}, {4, {2, 4}}}});
    // The bound itself is excluded: with 3, item a2 is right and a3 is wrong, whichever slot they
    // meet.
    const auto below3 = with(judged(AcceptRule::ItemBelow, Snap::WhenRight, WrongDrop::ReturnHome),
                             {.rule = AcceptRule::ItemBelow, .below = 3});
    const auto category = judged(AcceptRule::SameCategory, Snap::OnHit, WrongDrop::Stay);
    // At (125, 100) the box of a2 spans x 95 to 155 and so contains the points of both b1 and b2.
    // b1 comes first and decides alone: r2 does not match e1, the drop is wrong, and b2, which
    // would match, is not asked.
    const auto firstHit = judged(AcceptRule::SameCategory, Snap::WhenRight, WrongDrop::ReturnHome, DropTest::SlotPoint,
                                 SlotTest::FirstHitOnly);
    const auto point = judged(AcceptRule::SameNumber, Snap::OnHit, WrongDrop::Stay, DropTest::SlotPoint);
    // Slots are judged in number order. With onHit and stay each hit snaps, so an item across b1
    // and b2 ends on b2 at (150, 100), whichever of the two verdicts was the right one. With
    // returnHome one wrong slot is enough: a1 is right on b1, wrong on b2 and still goes home.
    const Case cases[] = {
        {"sameNumber right: rests on its slot", number, "a3", kOnB3, 1, 0, {100, 220}},
        {"sameNumber wrong, stay: rests on the wrong slot", number, "a2", kOnB4, 0, 1, {250, 220}},
        {"whenRight and stay: a wrong drop rests where released", judged(AcceptRule::SameNumber, Snap::WhenRight, WrongDrop::Stay),
         "a2", {245, 215}, 0, 1, {245, 215}},
        {"whenRight: a right drop snaps", judged(AcceptRule::SameNumber, Snap::WhenRight, WrongDrop::Stay), "a4",
         {245, 215}, 1, 0, {250, 220}},
        {"never and stay: a wrong drop rests where released", judged(AcceptRule::SameNumber, Snap::Never, WrongDrop::Stay),
         "a2", {245, 215}, 0, 1, {245, 215}},
        {"onHit and stay across two slots: wrong on b1, then right on b2", number, "a2", kAcrossB1B2, 1, 1, {150, 100}},
        {"onHit and stay across two slots: right on b1, then wrong on b2", number, "a1", kAcrossB1B2, 1, 1, {150, 100}},
        {"never and returnHome: right on b1, wrong on b2, ends at home", set1, "a1", kAcrossB1B2, 1, 1, home(1)},
        {"never: right twice, stays where released", set12, "a3", kAcrossB1B2, 2, 0, kAcrossB1B2},
        {"slotSet wrong goes home", set12, "a3", kOnB4, 0, 1, home(3)},
        {"slotExcept right on every other slot", except4, "a1", kOnB3, 1, 0, {100, 220}},
        {"slotExcept wrong on its slot goes home", except4, "a1", kOnB4, 0, 1, home(1)},
        {"slotItems: a4 is on b2's list", lists, "a4", kOnB2, 1, 0, {150, 100}},
        {"slotItems: a1 is not on b2's list", lists, "a1", kOnB2, 0, 1, {150, 100}},
        {"itemBelow right snaps when right", below3, "a2", kOnB4, 1, 0, {250, 220}},
        {"itemBelow wrong goes home", below3, "a3", kOnB4, 0, 1, home(3)},
        {"sameCategory across letters: r1 on e1", category, "a3", kOnB3, 1, 0, {100, 220}},
        {"sameCategory: r1 on e2", category, "a1", kOnB4, 0, 1, {250, 220}},
        {"unreadable categories never match, not even each other", category, "a4", kOnB5, 0, 1, {250, 120}},
        {"first hit only: b1 decides alone though b2 would be right", firstHit, "a2", kAcrossB1B2, 0, 1, home(2)},
        {"bounds: the boxes overlap", number, "a3", kBesideB3Point, 1, 0, {100, 220}},
        {"slotPoint: b3's point lies outside the item's box", point, "a3", kBesideB3Point, 0, 0, kBesideB3Point},
        {"a drop that meets nothing", number, "a1", kNowhere, 0, 0, kNowhere},
        {"released off the stage: the drag ends there", number, "a1", {-40, 500}, 0, 0, {-40, 500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Board b(c.options);
        ASSERT_TRUE(b.h.started);
        b.drop(c.item, c.to);
        EXPECT_EQ(b.rights(), c.rights);
        EXPECT_EQ(b.wrongs(), c.wrongs);
        EXPECT_EQ(b.at(c.item), c.end);
        // The board's held item and the stage's drag are separate states, and both must be over
        // after the release, even one off the stage.
        EXPECT_FALSE(b.board.holding());
        EXPECT_EQ(b.h.stage.dragged(), nullptr);
    }
}

TEST(DragBoard, HiddenAndTransparentSlotsAreNotSeenAndJudgedAllTheSame) {
    for (SlotLook look : {SlotLook::Hidden, SlotLook::Transparent}) {
        DragOptions o = judged(AcceptRule::SameNumber, Snap::OnHit, WrongDrop::Stay);
        o.slotLook = look;
        Board b(o);
        auto slot = b.h.get("b1");
        // The two looks hide a slot by different means, one by visibility and one by alpha.
        // Neither may take the slot out of the hit test: a3 on b3 is still right and a2 on b4
        // still wrong.
        EXPECT_TRUE(look == SlotLook::Hidden ? !slot->visible() : slot->alpha() == 0);
        b.drop("a3", kOnB3);
        b.drop("a2", kOnB4);
        EXPECT_EQ(b.rights(), 1);
        EXPECT_EQ(b.wrongs(), 1);
    }
}

TEST(DragBoard, ADropWithoutAMoveIsJudgedAgain) {
    Board b(judged(AcceptRule::SameNumber, Snap::OnHit, WrongDrop::Stay));
    b.drop("a2", kOnB4);
    // Pressing and releasing on the spot is a full drop. a2 already rests on b4, so each of the
    // two extra drops meets b4 again and adds a wrong verdict, making three.
    b.drop("a2", b.at("a2"));
    b.drop("a2", b.at("a2"));
    EXPECT_EQ(b.wrongs(), 3);
    EXPECT_EQ(b.at("a2"), (rt::Point{250, 220}));
}

// Both items are category 1, as is b3. The first item neither locks the slot for the second nor is
// pushed out by it.
TEST(DragBoard, TwoItemsOnOneSlotBothStay) {
    Board b(judged(AcceptRule::SameCategory, Snap::OnHit, WrongDrop::Stay));
    b.drop("a1", kOnB3);
    b.drop("a3", kOnB3);
    EXPECT_EQ(b.rights(), 2);
    EXPECT_EQ(b.at("a1"), (rt::Point{100, 220}));
    EXPECT_EQ(b.at("a3"), (rt::Point{100, 220}));
}

TEST(DragBoard, HomeIsWhereTheItemStoodAtEntryNotWhereItWasPickedUp) {
    Board b(judged(AcceptRule::SameNumber, Snap::OnHit, WrongDrop::ReturnHome));
    // A drop that meets no slot does not send the item home, so a2 now stands away from its rest
    // position. The wrong drop that follows must bring it back to (350, 100), the position kept
    // under its number in xarr and yarr, and not to kNowhere.
    b.drop("a2", kNowhere);
    EXPECT_EQ(b.at("a2"), kNowhere);
    b.drop("a2", kOnB1);
    EXPECT_EQ(b.at("a2"), home(2));
    EXPECT_EQ(b.board.xarr[2], 350);
    EXPECT_EQ(b.board.yarr[2], 100);
}

TEST(DragBoard, SetUpAgainKeepsTheHomeOfAnInstanceItHasRecorded) {
    Board b(judged(AcceptRule::SameNumber, Snap::OnHit, WrongDrop::ReturnHome));
    b.drop("a2", kNowhere);
    // The second set-up runs while a2 stands at kNowhere. Were its position recorded again, the
    // wrong drop on b1 would send it to (250, 60) instead of home.
    b.board.setUp(b.h.screen());
    b.drop("a2", kOnB1);
    EXPECT_EQ(b.at("a2"), home(2));
}

TEST(DragBoard, AReleaseOverAHigherItemDropsTheHeldItemAndJudgesItOnce) {
    Board b(judged(AcceptRule::SameNumber, Snap::OnHit, WrongDrop::Stay));
    b.drop("a4", kOnB4);  // right; a4 lies above a1 in the display order
    // Both items now overlap at b4 with a4 on top, so the release reaches a4 although a1 is the
    // one held. It must give one verdict, for a1: number 1 on slot 4 is wrong. The single right
    // verdict is still the one from a4's own drop.
    b.drop("a1", kOnB4);
    EXPECT_EQ(b.rights(), 1);
    EXPECT_EQ(b.wrongs(), 1);
    EXPECT_EQ(b.at("a1"), (rt::Point{250, 220}));
    EXPECT_EQ(b.at("a4"), (rt::Point{250, 220}));
    EXPECT_EQ(b.h.stage.dragged(), nullptr);
    // a4's own handler heard that release: a1 was the held item, and nothing more is held.
    b.h.stage.pointerMove({10, 10});
    EXPECT_EQ(b.at("a1"), (rt::Point{250, 220}));
}

TEST(DragBoard, APressWhileHoldingIsIgnoredAndAReleaseWithNothingHeldDoesNothing) {
    Board b(judged(AcceptRule::SameNumber, Snap::OnHit, WrongDrop::Stay));
    // With no press before it, this release over b1 has no item to judge.
    b.h.stage.pointerUp(kOnB1);
    EXPECT_EQ(b.rights() + b.wrongs(), 0);
    b.h.stage.pointerMove(home(1));
    b.h.stage.pointerDown(home(1));
    b.h.stage.pointerMove(home(2));
    b.h.stage.pointerDown(home(2));  // a second press, on a2, while a1 is held
    b.h.stage.pointerMove(kOnB3);
    // `n` is the number of the held item and must survive the second press. The release on b3
    // therefore judges a1, which is wrong there, while a2 has not moved.
    EXPECT_EQ(b.board.n, 1);
    EXPECT_EQ(b.at("a2"), home(2));
    b.h.stage.pointerUp(kOnB3);
    EXPECT_EQ(b.wrongs(), 1);
    EXPECT_EQ(b.at("a1"), (rt::Point{100, 220}));
}

TEST(DragBoard, TheItemFollowsWithItsGrabOffsetAndIsNotRaised) {
    Board b(judged(AcceptRule::SameNumber, Snap::Never, WrongDrop::Stay));
    rt::Clip& page = b.h.screen();
    const int index = page.indexOf(*b.h.get("a1"));
    // The press is 10 right of and 5 below a1's registration point at (350, 40), and that offset
    // is kept: the pointer at (-40, 500) puts the item at (-50, 495). The child index is compared
    // because dragging must not change the display order.
    b.h.stage.pointerMove({360, 45});
    b.h.stage.pointerDown({360, 45});
    b.h.stage.pointerMove({-40, 500});  // off the stage: nothing bounds the item
    EXPECT_EQ(b.at("a1"), (rt::Point{-50, 495}));
    EXPECT_EQ(page.indexOf(*b.h.get("a1")), index);
    b.h.stage.pointerUp({-40, 500});
}

TEST(DragBoard, HandCursorFromPressToReleaseThenArrow) {
    for (HandCursor hand : {HandCursor::Yes, HandCursor::No}) {
        DragOptions o = judged(AcceptRule::SameNumber, Snap::OnHit, WrongDrop::Stay);
        o.handCursor = hand;
        Board b(o);
        const rt::Point from = home(1);
        b.h.stage.pointerMove(from);
        b.h.stage.pointerDown(from);
        const bool yes = hand == HandCursor::Yes;
        // With the option on, the shape goes from Hand at the press to Arrow after the release,
        // not back to Auto. With it off, the shape stays Auto throughout.
        EXPECT_EQ(b.h.stage.pointerShape(), yes ? rt::PointerShape::Hand : rt::PointerShape::Auto);
        EXPECT_EQ(b.h.screen().handMode(), yes);
        b.h.stage.pointerMove(kNowhere);
        b.h.stage.pointerUp(kNowhere);
        EXPECT_EQ(b.h.stage.pointerShape(), yes ? rt::PointerShape::Arrow : rt::PointerShape::Auto);
        EXPECT_FALSE(b.h.screen().handMode());
    }
}

// The item carries number 0, which does no harm because SlotSet looks at the slot's number alone.
// b3 is in the set, so it is marked on frame 2. Across b1 and b2 the first hit, b1, is not in the
// set: the drop is wrong, and b2 stays unmarked although it is listed. The item goes home after
// every drop, even the last one, which meets no slot.
TEST(DragBoard, MarkRightTargetAndHomeAfterDrop) {
    DragOptions o = with(judged(AcceptRule::SlotSet, Snap::Never, WrongDrop::Stay, DropTest::Bounds, SlotTest::FirstHitOnly),
                         {.rule = AcceptRule::SlotSet, .slots = {2, 3}});
    o.markRightTarget = boards::MarkRightTarget::Yes;
    o.homeAfterDrop = boards::HomeAfterDrop::Yes;
    Board b(o, {{"a1", 0}});
    b.drop("a1", kOnB3);
    b.drop("a1", kAcrossB1B2);  // b1 decides: wrong, and nothing is marked
    b.drop("a1", kNowhere);
    EXPECT_EQ(b.h.frameOf("b3"), 2);
    EXPECT_EQ(b.h.frameOf("b1"), 1);
    EXPECT_EQ(b.h.frameOf("b2"), 1);
    EXPECT_EQ(b.rights(), 1);
    EXPECT_EQ(b.wrongs(), 1);
    EXPECT_EQ(b.at("a1"), home(1));
}

// With an empty slot list no drop can meet anything, so there is no verdict, no snap and no way
// home: the items rest where they are released.
TEST(DragBoard, AFreeBoardJudgesNothing) {
    Board b({.handCursor = HandCursor::Yes}, boards::numbered("a", 1, 4), {});
    b.drop("a1", kOnB1);
    b.drop("a2", kOnB4);
    EXPECT_EQ(b.rights() + b.wrongs(), 0);
    EXPECT_EQ(b.at("a1"), kOnB1);
    EXPECT_EQ(b.at("a2"), kOnB4);
}

TEST(DragBoard, MissingPiecesAndUnreadableCategoriesAreLoggedAtSetUp) {
    // a9 and b9 stand for pieces the screen does not have; a4 and b5 are there, but their
    // categories "rx" and "ex" hold no number.
    Board b(judged(AcceptRule::SameCategory, Snap::OnHit, WrongDrop::Stay), {{"a1", 1}, {"a9", 9}, {"a4", 4}},
            {{"b1", 1}, {"b9", 9}, {"b5", 5}});
    EXPECT_TRUE(b.h.log.contains("\"a9\""));
    EXPECT_TRUE(b.h.log.contains("\"b9\""));
    EXPECT_TRUE(b.h.log.contains("\"a4\" has no category"));
    EXPECT_TRUE(b.h.log.contains("\"b5\" has no category"));
    // The log length is taken after set-up, so the drop below shows that the same gaps are not
    // reported again and do not keep a1 from being judged on b1.
    const std::size_t lines = b.h.log.lines().size();
    b.drop("a1", kOnB1);
    EXPECT_EQ(b.rights(), 1);
    EXPECT_EQ(b.h.log.lines().size(), lines);
}

// The number is read whole, so "e12" gives 12 and not 1. A second letter, a sign or a missing
// letter gives 0, which means no category. Two zeros must not count as equal, which is why a4 on
// b5 is a wrong drop in the table above.
TEST(DragBoard, CategoryReadsOneLetterThenADecimal) {
    const std::pair<const char*, int> cases[] = {{"r3", 3}, {"e12", 12}, {"t2", 2}, {"r", 0}, {"rx", 0},
                                                 {"se3", 0}, {"3", 0}, {"r-1", 0}, {"", 0}};
    for (const auto& [name, value] : cases) EXPECT_EQ(boards::category(name), value) << name;
}
