/*
 * Defines the click-to-choose pages as rows and registers a screen for each. A row's items and
 * options serve twice: choiceNeeds builds a board from them to declare elements, and ChoicePage
 * builds its own board from them for the running page. On frame 1 the page finds the feedback
 * clips and hands them to that board.
 */
#include "pages/ChoicePages.h"

#include <vector>

namespace pages {

namespace {

using boards::ItemKind;
using boards::MarkRight;
using boards::RevealClip;
using boards::RightItems;
using host::BackTarget;

// Fills in what the rows share, the name prefix and the handler. A count of 6 stands for a1 to a6.
boards::ChoiceItems items(int count, ItemKind kind) { return {.prefix = "a", .count = count, .handler = "aFun", .kind = kind}; }

// The table is built on the first call and kept until the program ends. Later calls return the
// same vector, so pointers and references to its rows stay valid.
const std::vector<ChoiceRow>& rows() {
    static const std::vector<ChoiceRow> kRows = {
        {"jy2/1", {BackTarget::LessonMenu, {1, 2}}, items(6, ItemKind::Clip),
         {.rightItems = RightItems::atOrAbove(3), .markRight = MarkRight::Yes}, 10},
        {"jy5/19", {BackTarget::LessonList, {4, 6}}, items(8, ItemKind::Clip),
         {.rightItems = RightItems::of({1, 3, 5, 8}), .markRight = MarkRight::Yes}, 4},
        {"jy7/19", {BackTarget::LessonList, {6, 7}}, items(6, ItemKind::Clip),
         {.rightItems = RightItems::of({1, 4, 6}), .markRight = MarkRight::Yes}, 7},
        {"jy1/22", {BackTarget::LessonMenu, {1, 2}}, items(6, ItemKind::Clip),
         {.rightItems = RightItems::of({1, 2, 3, 4}), .revealClip = RevealClip::Yes}, 0},
        {"jy1/25", {BackTarget::LessonMenu, {1, 2}}, items(11, ItemKind::Button),
         {.rightItems = RightItems::of({1, 2}), .revealClip = RevealClip::Yes}, 0},
        {"jy2/26", {BackTarget::LessonMenu, {1, 2}}, items(8, ItemKind::Button),
         {.rightItems = RightItems::below(3), .revealClip = RevealClip::Yes}, 0},
        {"jy1/28", {BackTarget::LessonMenu, {1, 2}}, items(16, ItemKind::Clip),
         {.rightItems = RightItems::of({10}), .markRight = MarkRight::Yes}, 9},
    };
    return kRows;
}

}  // namespace

std::span<const ChoiceRow> choicePages() { return rows(); }

// Searches row by row and gives null when no row has this class name.
const ChoiceRow* choicePage(std::string_view className) {
    for (const ChoiceRow& row : rows())
        if (row.className == className) return &row;
    return nullptr;
}

rt::ScreenNeeds choiceNeeds(const ChoiceRow& row) {
    rt::ScreenNeeds needs = ActivityPage::needs(row.frame);
    boards::FeedbackClips::declare(needs);
    // This board exists only to declare its needs and is gone after the statement; it is never set
    // up on a page.
    boards::ChoiceBoard(row.items, row.options).declare(needs);
    return needs;
}

void ChoicePage::setUp(rt::Clip& page) {
    // The clips must be found before the board receives them. On a repeated call the lookup is
    // left out, yet the board is still called.
    if (!board.isSetUp()) feedback.find(page);
    board.setUp(page, feedback);
}

void registerChoicePages(rt::Registry& registry) {
    // The factory keeps a reference to row, which is an element of the static vector and so
    // outlives the loop.
    for (const ChoiceRow& row : rows())
        registry.addScreen(std::string(row.className),
                           ActivityPage::binder(row.frame, [&row] { return std::make_unique<ChoicePage>(row); }),
                           choiceNeeds(row));
}

}  // namespace pages
