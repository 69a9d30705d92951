/*
 * Builds a dragging page from a table row: numbered items, numbered slots and the options of the
 * board that joins them. The frame 1 action wires the buttons on every run, then finds the
 * feedback clips and sets up the board once.
 */
#include "writing/DraggingPage.h"

namespace writing {

const std::vector<DraggingPageRow>& draggingPages() {
    using namespace boards;
    // Eight items and five slots give the names c1 to c8 and d1 to d5; with `below` at 6, c5 is
    // right and c6 is not.
    static const std::vector<DraggingPageRow> rows = {
        {"shu3/22", {1, 3, Prev::Prev}, 8, 5,
         {.slotLook = SlotLook::Transparent,
          .dropTest = DropTest::Bounds,
          .accept = {.rule = AcceptRule::ItemBelow, .below = 6},
          .snap = Snap::WhenRight,
          .wrongDrop = WrongDrop::ReturnHome,
          .slotTest = SlotTest::EveryHit,
          .handCursor = HandCursor::No}},
    };
    return rows;
}

DraggingPage::DraggingPage(rt::Clip& self, const DraggingPageRow& row)
    : board_(boards::numbered("c", 1, row.items), boards::numbered("d", 1, row.slots), row.options) {
    // The row is captured by value, so the action does not depend on the caller's row still
    // existing.
    self.addFrameAction(1, "wire", [this, &self, row] {
        buttons_.wire(self, row.buttons);
        // The board is set up once per visit, should the file bring the page back to frame 1.
        if (setUp_) return;
        setUp_ = true;
        feedback_.find(self);
        board_.setUp(self, feedback_);
    });
}

rt::ScreenNeeds DraggingPage::needs(const DraggingPageRow& row) {
    rt::ScreenNeeds needs;
    WritingButtons::declare(needs, row.buttons);
    // Uses the same names and options as the constructor's board; change both together.
    boards::DragBoard(boards::numbered("c", 1, row.items), boards::numbered("d", 1, row.slots), row.options).declare(needs);
    boards::FeedbackClips::declare(needs);
    return needs;
}

}  // namespace writing
