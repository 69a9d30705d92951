/*
 * Registers the pages whose clips are moved about with no slots to receive them. A row's item
 * count numbers the clips for both the needs and the board, and its frame supplies the back call
 * and the tabs.
 */
#include "pages/FreeArrangingPages.h"

#include "boards/FeedbackClips.h"

namespace pages {

namespace {

using boards::HandCursor;
using host::BackTarget;

// Shared by the rows that go back to the lesson menu and show tabs g1 and g2; a row that differs
// in either spells out its own frame.
constexpr PageFrame kOrdinary{BackTarget::LessonMenu, {1, 2}};

constexpr FreeArrangingRow kRows[] = {
    {"jy1/1", kOrdinary, 9, HandCursor::Yes, 4},
    {"jy2/2", kOrdinary, 7, HandCursor::Yes, 4},
    {"jy1/4", {BackTarget::LessonList, {1, 2}}, 8, HandCursor::Yes, 6},
    {"jy1/6", kOrdinary, 17, HandCursor::Yes, 7},
    {"jy6/8", {BackTarget::LessonList, {5, 6}}, 14, HandCursor::No, 8, 2},
    {"jy1/9", kOrdinary, 10, HandCursor::Yes, 3},
    {"jy1/11", kOrdinary, 9, HandCursor::Yes, 3},
    {"jy1/15", kOrdinary, 10, HandCursor::No, 0},
    {"jy1/16", {BackTarget::LessonList, {1, 2}}, 8, HandCursor::Yes, 2},
    {"jy2/17", kOrdinary, 9, HandCursor::Yes, 6},
    {"jy1/23", kOrdinary, 9, HandCursor::Yes, 5},
    {"jy2/23", kOrdinary, 8, HandCursor::Yes, 3},
};

}  // namespace

std::span<const FreeArrangingRow> freeArrangingPages() { return kRows; }

// The empty second argument stands where DragPairPage passes its slots. With items at 9, the first
// argument covers a1 to a9.
FreeArrangingPage::FreeArrangingPage(const FreeArrangingRow& row)
    : board(boards::numbered("a", 1, row.items), {}, {.handCursor = row.handCursor}) {}

rt::ScreenNeeds freeArrangingNeeds(const FreeArrangingRow& row) {
    rt::ScreenNeeds needs = ActivityPage::needs(row.frame);
    // Placed like on every activity page; nothing here looks them up.
    boards::FeedbackClips::declare(needs, true);
    // Must count as the board's constructor call does, or the board would be given names that the
    // needs never asked for.
    needs.numbered("a", 1, row.items, {.path = {}, .kind = rt::NeedKind::Clip});
    return needs;
}

void registerFreeArrangingPages(rt::Registry& registry) {
    // The factory keeps only a reference, so row must remain an element of the static table and
    // not become a loop copy.
    for (const FreeArrangingRow& row : kRows)
        registry.addScreen(std::string(row.className),
                           ActivityPage::binder(row.frame, [&row] { return std::make_unique<FreeArrangingPage>(row); }),
                           freeArrangingNeeds(row));
}

}  // namespace pages
