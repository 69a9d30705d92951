/*
 * Registers pages that have a frame but no board, so a row only supplies its name, its frame and a
 * description of the content. The text counts are not turned into needs here.
 */
#include "pages/StaticPages.h"

#include "boards/FeedbackClips.h"

namespace pages {

namespace {

using host::BackTarget;

constexpr StaticPageRow kRows[] = {
    {"jy7/4", {BackTarget::LessonList, {6, 7}}, 0, 2, "a short rhyme with its title, in two clips"},
    {"jy1/19", {BackTarget::LessonList, {1, 2}}, 0, 0, "authored content only"},
    {"jy2/19", {BackTarget::LessonList, {1, 3}}, 6, 1, "six syllables and an arrow"},
};

}  // namespace

std::span<const StaticPageRow> staticPages() { return kRows; }

rt::ScreenNeeds staticPageNeeds(const StaticPageRow& row) {
    rt::ScreenNeeds needs = ActivityPage::needs(row.frame);
    // Placed like on every activity page, and never played here.
    boards::FeedbackClips::declare(needs, true);
    return needs;
}

void registerStaticPages(rt::Registry& registry) {
    // Unlike the other page families, binder gets no factory, so there is no board to create or
    // set up.
    for (const StaticPageRow& row : kRows)
        registry.addScreen(std::string(row.className), ActivityPage::binder(row.frame), staticPageNeeds(row));
}

}  // namespace pages
