#pragma once
// The board of every exercise in which the child moves things with the pointer.
//
// A press on an item picks it up: it follows the pointer with the offset it had at the press,
// bounded by nothing and not raised. Every release of the pointer drops the held item where it is.
// A free board (no slots) stops there. A judged board then tests the slots in the order given: each
// slot the item meets is judged by the acceptance rule and answered with the right or the wrong
// clip, the item is snapped or sent home as the options say, and each later slot is tested with
// the item where the earlier hits left it (or only the first hit counts).
//
//   boards::DragBoard board(boards::numbered("a", 1, 6), boards::numbered("b", 1, 6),
//                           {.slotLook = SlotLook::Hidden, .accept = {.rule = AcceptRule::SameNumber},
//                            .snap = Snap::OnHit, .handCursor = HandCursor::Yes});
//   board.setUp(page, feedback);  // in the page's (or scene's) entry action
//
// The board lives as long as the screen it is set up on. Set-up may run again (a scene entered
// anew): it binds the instances placed there now; an instance whose home it recorded keeps it.
// Nothing counts, locks or ends: every drop is judged by itself.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "boards/FeedbackClips.h"
#include "boards/Piece.h"
#include "runtime/Clip.h"
#include "runtime/ScreenNeeds.h"

namespace boards {

enum class SlotLook { Shown, Hidden, Transparent };
enum class DropTest {
    Bounds,     // the item's box and the slot's box overlap
    SlotPoint,  // the slot's registration point lies inside the item's box
};
enum class AcceptRule { SameNumber, SlotSet, SlotExcept, SlotItems, ItemBelow, SameCategory };
enum class Snap { OnHit, WhenRight, Never };
enum class WrongDrop { Stay, ReturnHome };
enum class SlotTest { EveryHit, FirstHitOnly };
enum class HandCursor { No, Yes };
enum class MarkRightTarget { No, Yes };  // a right hit parks its slot at frame 2
enum class HomeAfterDrop { No, Yes };    // every release ends with the item at its home

// The items slot `slot` accepts, for AcceptRule::SlotItems.
struct SlotItems {
    int slot = 0;
    std::vector<int> items;
};

struct Accept {
    AcceptRule rule = AcceptRule::SameNumber;
    std::vector<int> slots{};           // SlotSet: the right slots; SlotExcept: the one wrong slot
    int below = 0;                      // ItemBelow: right when the item's number is below it
    std::vector<SlotItems> lists{};     // SlotItems
};

struct DragOptions {
    SlotLook slotLook = SlotLook::Shown;
    DropTest dropTest = DropTest::Bounds;
    Accept accept{};
    Snap snap = Snap::Never;
    WrongDrop wrongDrop = WrongDrop::Stay;
    SlotTest slotTest = SlotTest::EveryHit;
    HandCursor handCursor = HandCursor::No;
    MarkRightTarget markRightTarget = MarkRightTarget::No;
    HomeAfterDrop homeAfterDrop = HomeAfterDrop::No;
};

// The category of a symbol class: one letter, then a decimal number ("r3" gives 3, "e12" 12).
// Anything else gives 0, which matches nothing.
int category(std::string_view className);

class DragBoard {
public:
    DragBoard(std::vector<Piece> items, std::vector<Piece> slots, DragOptions options);

    // Applies the slot look, records each item's home and attaches `downF` and `upF`. A missing
    // item or slot is logged and skipped. `feedback` gives the verdicts (none on a free board).
    void setUp(rt::Clip& screen, FeedbackClips feedback = {});

    // Puts every item at its recorded home (a scene's reset button).
    void putAllHome();
    bool holding() const { return !held_.expired(); }
    const DragOptions& options() const { return options_; }

    // The board's fields, as the pages name them.
    int i = 0;                       // number of the slot under test
    int n = 0;                       // number of the held item
    std::vector<double> xarr, yarr;  // home of each item, by item number
    int an = 0, bn = 0;              // sameCategory: categories of the held item and of slot i

    // What the board needs of its file: every item and slot a clip.
    void declare(rt::ScreenNeeds& needs) const;

private:
    struct Item {
        Piece piece;
        std::weak_ptr<rt::Element> instance;
        rt::Point home{};
    };
    struct Slot {
        Piece piece;
        std::weak_ptr<rt::Element> instance;
    };

    void downF(const rt::PointerEvent& e);
    void upF();
    void testSlots(rt::Element& item, const Item& held);
    bool hits(const rt::Element& item, const rt::Element& slot) const;
    bool accepts(const rt::Element& item, const Slot& slot);
    static void putOn(rt::Element& item, const rt::Element& slot);
    static void putAt(rt::Element& item, rt::Point home);
    void setPointer(bool holdingNow);

    std::vector<Item> items_;
    std::vector<Slot> slots_;
    DragOptions options_;
    FeedbackClips feedback_;
    std::weak_ptr<rt::Element> screen_;
    std::weak_ptr<rt::Element> held_;
    std::size_t heldIndex_ = 0;
    std::string releaseListener_;  // the name of this board's release listener on the stage
};

}  // namespace boards
