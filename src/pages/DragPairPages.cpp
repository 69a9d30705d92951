/*
 * Defines the pages that combine dragging with pairing and registers a screen for each row. The
 * category vectors drive the drag half: the length of the item vector sets the number of items and
 * slots, and dragPairNeeds turns the entries into required symbol classes. The pairing half
 * depends on the pair count alone. Both boards receive the same feedback object.
 */
#include "pages/DragPairPages.h"

namespace pages {

namespace {

using host::BackTarget;

// Items and slots match by category, not by number. In jy2/30, a1 has category 1, which slots b5,
// b8 and b10 carry, so a1 belongs on one of those three.
const std::vector<DragPairRow>& rows() {
    static const std::vector<DragPairRow> kRows = {
        {"jy2/12", {BackTarget::LessonList, {1, 3}}, 4, {4, 3, 2, 4, 2, 2, 3, 1}, {4, 3, 2, 4, 2, 2, 3, 1}},
        {"jy2/30", {BackTarget::LessonMenu, {1, 2}}, 5, {1, 1, 1, 2, 2, 2, 3, 3, 4, 4}, {3, 2, 4, 3, 1, 4, 2, 1, 2, 1}},
    };
    return kRows;
}

}  // namespace

std::span<const DragPairRow> dragPairPages() { return rows(); }

const DragPairRow* dragPairPage(std::string_view className) {
    for (const DragPairRow& row : rows())
        if (row.className == className) return &row;
    return nullptr;
}

boards::DragOptions dragPairOptions() {
    using namespace boards;
    return {.slotLook = SlotLook::Hidden,
            .dropTest = DropTest::Bounds,
            .accept = {.rule = AcceptRule::SameCategory},
            .snap = Snap::OnHit,
            .wrongDrop = WrongDrop::Stay,
            .slotTest = SlotTest::EveryHit,
            .handCursor = HandCursor::No};
}

rt::ScreenNeeds dragPairNeeds(const DragPairRow& row) {
    rt::ScreenNeeds needs = ActivityPage::needs(row.frame);
    boards::FeedbackClips::declare(needs);
    for (int k = 1; k <= row.items(); ++k) {
        // Names count from 1, the vectors from 0: in jy2/30, k = 4 asks for a4 as an r2 and b4 as
        // an r3. The slot vector is read at the item's index, so it must not be shorter than the
        // item vector.
        const auto at = static_cast<std::size_t>(k - 1);
        needs.element({.path = "a" + std::to_string(k), .kind = rt::NeedKind::Clip,
                       .symbolClass = "r" + std::to_string(row.itemCategories[at])});
        needs.element({.path = "b" + std::to_string(k), .kind = rt::NeedKind::Clip,
                       .symbolClass = "r" + std::to_string(row.slotCategories[at])});
    }
    boards::PairingBoard::declare(needs, row.pairs);
    return needs;
}

DragPairPage::DragPairPage(const DragPairRow& row)
    : drag(boards::numbered("a", 1, row.items()), boards::numbered("b", 1, row.items()), dragPairOptions()),
      pairing(row.pairs) {}

void DragPairPage::setUp(rt::Clip& page) {
    // The drag board first, then the pairing board, whose line layers go on top of every drag item.
    if (pairing.isSetUp()) {
        pairing.setUp(page, feedback);  // logs that frame 1 came again; nothing is set up twice
        // The pairing board is set up last, so its flag stands for the drag board too; returning
        // here keeps drag.setUp from running twice.
        return;
    }
    feedback.find(page);
    drag.setUp(page, feedback);
    pairing.setUp(page, feedback);
}

void registerDragPairPages(rt::Registry& registry) {
    for (const DragPairRow& row : rows())
        registry.addScreen(std::string(row.className),
                           ActivityPage::binder(row.frame, [&row] { return std::make_unique<DragPairPage>(row); }),
                           dragPairNeeds(row));
}

}  // namespace pages
