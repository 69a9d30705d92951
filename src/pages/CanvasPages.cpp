/*
 * Holds the table of drawing pages and turns each row into a registered screen. Registration works
 * out the row's needs at once, but passes on only a factory for the board, which makes a
 * CanvasPage with the row's line width and colour when a page is built. The lookup functions give
 * read access to the same table.
 */
#include "pages/CanvasPages.h"

#include "boards/FeedbackClips.h"

namespace pages {

namespace {

using host::BackTarget;

constexpr std::uint32_t kRed = 0xFF0000, kBlack = 0x000000, kBlue = 0x0000FF;

constexpr CanvasRow kRows[] = {
    {"jy1/3", {BackTarget::LessonMenu, {1, 2}}, {5, kRed}, FeedbackPlaced::Yes, 14},
    {"jy4/4", {BackTarget::LessonList, {3, 5}}, {3, kRed}, FeedbackPlaced::Yes, 12},
    {"jy5/4", {BackTarget::LessonList, {4, 6}}, {3, kRed}, FeedbackPlaced::Yes, 7},
    {"jy1/7", {BackTarget::LessonMenu, {1, 2}}, {3, kRed}, FeedbackPlaced::Yes, 6},
    {"jy1/8", {BackTarget::LessonList, {1, 2}}, {3, kBlue}, FeedbackPlaced::Yes, 7},
    {"jy2/8", {BackTarget::LessonList, {1, 3}}, {3, kBlack}, FeedbackPlaced::Yes, 5},
    {"jy3/8", {BackTarget::LessonList, {2, 4}}, {3, kRed}, FeedbackPlaced::Yes, 12},
    {"jy5/8", {BackTarget::LessonList, {4, 6}}, {3, kRed}, FeedbackPlaced::Yes, 6},
    {"jy2/11", {BackTarget::LessonMenu, {1, 2}}, {6, kRed}, FeedbackPlaced::Yes, 3},
    {"jy1/12", {BackTarget::LessonList, {1, 2}}, {3, kRed}, FeedbackPlaced::Yes, 8},
    {"jy3/12", {BackTarget::LessonList, {2, 4}}, {3, kRed}, FeedbackPlaced::Yes, 14},
    {"jy6/12", {BackTarget::LessonList, {5, 6}}, {3, kBlack}, FeedbackPlaced::Yes, 8},
    {"jy6/16", {BackTarget::LessonList, {5, 6}}, {3, kRed}, FeedbackPlaced::Yes, 18},
    {"jy1/20", {BackTarget::LessonMenu, {1, 2}}, {3, kRed}, FeedbackPlaced::No, 0},
    {"jy1/21", {BackTarget::LessonMenu, {1, 2}}, {10, kRed}, FeedbackPlaced::No, 0},
    {"jy1/24", {BackTarget::LessonList, {1, 2}}, {3, kRed}, FeedbackPlaced::No, 0},
    {"jy8/24", {BackTarget::LessonList, {7, 8}}, {3, kRed}, FeedbackPlaced::Yes, 9},
};

}  // namespace

std::span<const CanvasRow> canvasPages() { return kRows; }

// The pointer leads into the static table and stays valid until the program ends. An unknown class
// name gives null, which the caller must test for.
const CanvasRow* canvasPage(std::string_view className) {
    for (const CanvasRow& row : kRows)
        if (row.className == className) return &row;
    return nullptr;
}

rt::ScreenNeeds canvasNeeds(const CanvasRow& row) {
    // The shared needs come first, and the steps below add to them.
    rt::ScreenNeeds needs = ActivityPage::needs(row.frame);
    // Placed like on every judging page, and never played: the canvas judges nothing.
    if (row.feedback == FeedbackPlaced::Yes) boards::FeedbackClips::declare(needs, true);
    boards::DrawingCanvas::declare(needs);
    return needs;
}

void registerCanvasPages(rt::Registry& registry) {
    // The factory captures row by reference and runs after the loop. This holds because row names
    // an element of the static table; a loop that copied each row would leave the reference
    // dangling.
    for (const CanvasRow& row : kRows)
        registry.addScreen(std::string(row.className),
                           ActivityPage::binder(row.frame, [&row] { return std::make_unique<CanvasPage>(row); }),
                           canvasNeeds(row));
}

}  // namespace pages
