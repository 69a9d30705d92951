/*
 * Builds the ring page on the general drag board by swapping the usual parts: the ring is the
 * single item and the numbered cards are its slots. The row supplies the names, the count and the
 * right cards, and the same row is used for the options, the needs and the page itself.
 */
#include "pages/RingPage.h"

namespace pages {

namespace {

using host::BackTarget;

const std::vector<RingPageRow>& rows() {
    static const std::vector<RingPageRow> all = {
        {"jy1/5", {BackTarget::LessonMenu, {1, 2}}, "quan", 6, {4, 5, 6}, 6},
    };
    return all;
}

}  // namespace

std::span<const RingPageRow> ringPages() { return rows(); }

boards::DragOptions ringOptions(const RingPageRow& row) {
    using namespace boards;
    // With right = {4, 5, 6}, cards a4 to a6 accept the ring and a1 to a3 refuse it.
    return {.slotLook = SlotLook::Shown,
            .dropTest = DropTest::Bounds,
            .accept = {.rule = AcceptRule::SlotSet, .slots = row.right},
            .snap = Snap::Never,
            .wrongDrop = WrongDrop::Stay,
            .slotTest = SlotTest::FirstHitOnly,
            .handCursor = HandCursor::No,
            .markRightTarget = MarkRightTarget::Yes,
            .homeAfterDrop = HomeAfterDrop::Yes};
}

// The ring must stay the first item, because p() reads its home from entry 0 of the board's lists.
RingPage::RingPage(const RingPageRow& row)
    : board({{std::string(row.ring), 0}}, boards::numbered("a", 1, row.targets), ringOptions(row)) {}

void RingPage::setUp(rt::Clip& page) {
    feedback.find(page);
    board.setUp(page, feedback);
}

rt::ScreenNeeds ringPageNeeds(const RingPageRow& row) {
    rt::ScreenNeeds needs = ActivityPage::needs(row.frame);
    boards::FeedbackClips::declare(needs);
    needs.element({.path = std::string(row.ring), .kind = rt::NeedKind::Clip});
    // Each card rests unmarked on frame 1 and shows its mark on frame 2.
    needs.numbered("a", 1, row.targets, {.path = {}, .kind = rt::NeedKind::Clip, .minFrames = 2, .restsAtFrame1 = true});
    return needs;
}

void registerRingPages(rt::Registry& registry) {
    // Rows are held by reference in the factories, so the table behind rows() has to outlive the
    // registry's use of them.
    for (const RingPageRow& row : rows())
        registry.addScreen(std::string(row.className),
                           ActivityPage::binder(row.frame, [&row] { return std::make_unique<RingPage>(row); }),
                           ringPageNeeds(row));
}

}  // namespace pages
