/*
 * Moves items with the pointer and judges where they are dropped. downF records the held item and
 * its number, then starts the stage drag; upF ends it and hands the item to testSlots, which uses
 * hits, accepts and the snap or home moves for each slot in turn. The fields i and n carry the
 * current slot and item numbers into accepts. Items and slots are held weakly, so an instance that
 * has gone is passed over.
 */
#include "boards/DragBoard.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>

#include "host/ScreenConventions.h"
#include "runtime/Stage.h"

namespace boards {

// "r12" gives 12; "r", "12" and "r3a" give 0, and so does a number too large for int. "r0" also
// gives 0 and so counts as having no category.
int category(std::string_view className) {
    if (className.size() < 2 || !std::isalpha(static_cast<unsigned char>(className[0]))) return 0;
    const std::string_view rest = className.substr(1);
    // from_chars would take a minus sign, so "r-3" has to be turned away here.
    if (!std::all_of(rest.begin(), rest.end(), [](char c) { return c >= '0' && c <= '9'; })) return 0;
    int value = 0;
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    return ec == std::errc() && end == rest.data() + rest.size() ? value : 0;
}

DragBoard::DragBoard(std::vector<Piece> items, std::vector<Piece> slots, DragOptions options)
    : options_(std::move(options)) {
    // The counter runs across all boards, giving "upF.1", "upF.2" and so on, so that two boards on
    // one stage never share a listener name.
    static std::uint64_t boards = 0;
    releaseListener_ = "upF." + std::to_string(++boards);
    for (Piece& p : items) items_.push_back({std::move(p), {}, {}});
    for (Piece& p : slots) slots_.push_back({std::move(p), {}});
}

void DragBoard::setUp(rt::Clip& screen, FeedbackClips feedback) {
    screen_ = screen.shared_from_this();
    feedback_ = std::move(feedback);
    rt::Stage* stage = screen.stage();
    const bool byCategory = options_.accept.rule == AcceptRule::SameCategory;
    auto noteCategory = [&](const rt::Element& e) {
        if (byCategory && category(e.className()) == 0 && stage)
            stage->log().line(screen.className() + ": \"" + e.name() + "\" has no category in its class name \"" +
                              e.className() + "\"; it is never right");
    };

    for (Slot& slot : slots_) {
        rt::ElementPtr e = host::find(screen, slot.piece.name);
        // Stored even when null, so a slot missing at this set-up drops its earlier instance and
        // is not tested.
        slot.instance = e;
        if (!e) continue;
        // The look does not affect judging: testSlots never asks whether a slot is visible.
        if (options_.slotLook == SlotLook::Hidden) e->setVisible(false);
        if (options_.slotLook == SlotLook::Transparent) e->setAlpha(0);
        noteCategory(*e);
    }

    // The arrays are indexed by the item number itself, hence one entry more than the largest:
    // items 1 to 6 need seven, and entry 0 stays 0.
    int largest = 0;
    for (const Item& item : items_) largest = std::max(largest, item.piece.number);
    xarr.assign(static_cast<std::size_t>(largest) + 1, 0);
    yarr.assign(static_cast<std::size_t>(largest) + 1, 0);
    for (Item& item : items_) {
        rt::ElementPtr e = host::find(screen, item.piece.name);
        // Home is read only from an instance not seen before. Reading it again on a later set-up
        // would make the place where the child dropped the item its new home.
        if (e && item.instance.lock() != e) {
            item.instance = e;
            item.home = e->position();
        }
        // An item not found this time but still alive keeps its home entry. A negative number must
        // not get through, since the cast would turn it into a huge index.
        if (!item.instance.expired() && item.piece.number >= 0) {
            xarr[static_cast<std::size_t>(item.piece.number)] = item.home.x;
            yarr[static_cast<std::size_t>(item.piece.number)] = item.home.y;
        }
        if (!e) continue;
        noteCategory(*e);
        e->on(rt::PointerEventType::Press, "downF", [this](const rt::PointerEvent& ev) { downF(ev); });
        // The pointer is captured from the press on, so the held item hears its release wherever
        // it falls: over another item, a line layer, the start screen's buttons or off the stage.
        e->on(rt::PointerEventType::Release, "upF", [this](const rt::PointerEvent&) { upF(); });
    }
    // Every release on the stage drops the held item, also one whose press went elsewhere while
    // the item was held; the item's own handler has then already dropped it, and this finds the
    // board idle. The listener carries the board's own name: a screen with several boards (one per
    // scene) has each of them hear the release.
    if (stage) stage->listenPointer(screen, rt::PointerEventType::Release, releaseListener_, [this](const rt::PointerEvent&) { upF(); });
}

void DragBoard::downF(const rt::PointerEvent& e) {
    // A second press while an item is held changes nothing, so n and heldIndex_ go on describing
    // the held item.
    if (holding() || !e.current) return;
    // The held item is the element whose handler runs, not whatever clip inside it was hit.
    const auto it = std::find_if(items_.begin(), items_.end(),
                                 [&](const Item& item) { return item.instance.lock().get() == e.current; });
    if (it == items_.end()) return;
    rt::Element& item = *e.current;
    rt::Stage* stage = item.stage();
    if (!stage) return;
    setPointer(true);
    n = it->piece.number;
    // The index stays valid because items_ is filled in the constructor and never resized
    // afterwards.
    heldIndex_ = static_cast<std::size_t>(it - items_.begin());
    held_ = item.shared_from_this();
    stage->startDrag(item);
}

void DragBoard::upF() {
    rt::ElementPtr item = held_.lock();
    if (!item) return;
    // Cleared before anything else happens, so that the second of two calls for one release
    // returns above and the drop is judged once.
    held_.reset();
    // Stops the drag only if the stage is still dragging this item, leaving a drag of another
    // element alone.
    if (rt::Stage* stage = item->stage(); stage && stage->dragged() == item) stage->stopDrag();
    setPointer(false);
    const Item held = items_[heldIndex_];
    if (!slots_.empty()) testSlots(*item, held);
    // Runs after the slots are judged, and so overrides any snap.
    if (options_.homeAfterDrop == HomeAfterDrop::Yes) putAt(*item, held.home);
}

void DragBoard::testSlots(rt::Element& item, const Item& held) {
    for (const Slot& slot : slots_) {
        rt::ElementPtr s = slot.instance.lock();
        if (!s || !hits(item, *s)) continue;
        // Must be set before accepts runs, which compares i with n or looks it up in the lists. It
        // keeps the last slot hit after the loop.
        i = slot.piece.number;
        // OnHit snaps before the verdict, so a wrong item also lands on the slot unless ReturnHome
        // then moves it away. Either move changes the box that later slots are tested against.
        if (options_.snap == Snap::OnHit) putOn(item, *s);
        if (accepts(item, slot)) {
            feedback_.right();
            if (options_.markRightTarget == MarkRightTarget::Yes) {
                if (auto* clip = dynamic_cast<rt::Clip*>(s.get())) clip->parkAt(2);
            }
            if (options_.snap == Snap::WhenRight) putOn(item, *s);
        } else {
            feedback_.wrong();
            if (options_.wrongDrop == WrongDrop::ReturnHome) putAt(item, held.home);
        }
        // A wrong hit ends the test too: later slots are not tried for a right one.
        if (options_.slotTest == SlotTest::FirstHitOnly) return;
    }
}

// Boxes that only touch overlap, and a point on a box's edge lies inside it.
bool DragBoard::hits(const rt::Element& item, const rt::Element& slot) const {
    const rt::Box box = item.bounds();
    if (options_.dropTest == DropTest::Bounds) return box.intersects(slot.bounds());
    // The slot's position is relative to its parent, so it is converted to stage coordinates
    // before the comparison.
    const rt::Element* parent = slot.parent();
    const rt::Point point = parent ? parent->localToStage(slot.position()) : slot.position();
    return box.contains(point);
}

bool DragBoard::accepts(const rt::Element& item, const Slot& slot) {
    const Accept& a = options_.accept;
    switch (a.rule) {
        case AcceptRule::SameNumber: return i == n;
        case AcceptRule::SlotSet: return std::find(a.slots.begin(), a.slots.end(), i) != a.slots.end();
        case AcceptRule::SlotExcept: return std::find(a.slots.begin(), a.slots.end(), i) == a.slots.end();
        case AcceptRule::SlotItems:
            // The first list for the slot decides; a slot without a list accepts nothing.
            for (const SlotItems& list : a.lists)
                if (list.slot == i) return std::find(list.items.begin(), list.items.end(), n) != list.items.end();
            return false;
        case AcceptRule::ItemBelow: return n < a.below;
        // The slot plays no part: with below 4, items 1 to 3 are right on any slot they meet.
        case AcceptRule::SameCategory: {
            an = category(item.className());
            rt::ElementPtr s = slot.instance.lock();
            bn = s ? category(s->className()) : 0;
            // Two classes without a category both give 0, and the first test keeps them from
            // matching.
            return an != 0 && an == bn;
        }
    }
    return false;
}

// Goes through stage coordinates because item and slot may have different parents. With unscaled
// parents, a slot at (10, 10) in a parent at (100, 50) is at (110, 60) on the stage; an item whose
// parent is at (20, 0) is then set to (90, 60).
void DragBoard::putOn(rt::Element& item, const rt::Element& slot) {
    const rt::Element* slotParent = slot.parent();
    const rt::Point stagePoint = slotParent ? slotParent->localToStage(slot.position()) : slot.position();
    const rt::Element* itemParent = item.parent();
    item.setPosition(itemParent ? itemParent->stageToLocal(stagePoint) : stagePoint);
}

// Home was read from position(), in the coordinates of the item's parent, so it is set back
// without conversion.
void DragBoard::putAt(rt::Element& item, rt::Point home) { item.setPosition(home); }

void DragBoard::putAllHome() {
    for (const Item& item : items_)
        if (auto e = item.instance.lock()) putAt(*e, item.home);
}

void DragBoard::setPointer(bool holdingNow) {
    if (options_.handCursor == HandCursor::No) return;
    auto screen = std::dynamic_pointer_cast<rt::Clip>(screen_.lock());
    if (!screen) return;
    screen->setHandMode(holdingNow);
    // The shape belongs to the screen: its unload puts the pointer back to automatic.
    if (rt::Stage* stage = screen->stage())
        stage->setPointerShape(holdingNow ? rt::PointerShape::Hand : rt::PointerShape::Arrow, *screen);
}

void DragBoard::declare(rt::ScreenNeeds& needs) const {
    for (const Item& item : items_) needs.element({.path = item.piece.name, .kind = rt::NeedKind::Clip});
    for (const Slot& slot : slots_) needs.element({.path = slot.piece.name, .kind = rt::NeedKind::Clip});
}

}  // namespace boards
