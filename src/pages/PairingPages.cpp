/*
 * Registers the two-column pairing pages from a constant table. Each row's pair count feeds both
 * the declared needs and the board, so the two agree on how many items there are.
 */
#include "pages/PairingPages.h"

namespace pages {

namespace {

using host::BackTarget;

constexpr PairingRow kRows[] = {
    {"jy1/10", {BackTarget::LessonMenu, {1, 2}}, 3},
    {"jy1/13", {BackTarget::LessonMenu, {1, 2}}, 4},
    {"jy1/18", {BackTarget::LessonMenu, {1, 2}}, 5},
    {"jy2/27", {BackTarget::LessonMenu, {1, 2}}, 4},
    {"jy6/4", {BackTarget::LessonList, {5, 7}}, 5},
    {"jy5/12", {BackTarget::LessonList, {4, 6}}, 4},
    {"jy4/19", {BackTarget::LessonList, {3, 5}}, 5},
    {"jy6/19", {BackTarget::LessonList, {5, 7}}, 4},
    {"jy4/24", {BackTarget::LessonList, {3, 5}}, 3},
    {"jy7/24", {BackTarget::LessonList, {6, 8}}, 4},
};

}  // namespace

std::span<const PairingRow> pairingPages() { return kRows; }

// Returns a pointer into the constant table, or null for an unknown name.
const PairingRow* pairingPage(std::string_view className) {
    for (const PairingRow& row : kRows)
        if (row.className == className) return &row;
    return nullptr;
}

rt::ScreenNeeds pairingNeeds(const PairingRow& row) {
    rt::ScreenNeeds needs = ActivityPage::needs(row.frame);
    boards::FeedbackClips::declare(needs);
    boards::PairingBoard::declare(needs, row.pairs);
    return needs;
}

void PairingPage::setUp(rt::Clip& page) {
    // setUp may run again on the same page object. The feedback clips are looked up only until the
    // board is set up, while the board's own setUp is called every time.
    if (!board.isSetUp()) feedback.find(page);
    board.setUp(page, feedback);
}

void registerPairingPages(rt::Registry& registry) {
    // The factory keeps a reference to the row, which works because kRows has static storage.
    for (const PairingRow& row : kRows)
        registry.addScreen(std::string(row.className),
                           ActivityPage::binder(row.frame, [&row] { return std::make_unique<PairingPage>(row); }),
                           pairingNeeds(row));
}

}  // namespace pages
