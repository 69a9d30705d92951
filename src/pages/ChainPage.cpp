#include "pages/ChainPage.h"

namespace pages {

namespace {

constexpr ChainRow kRows[] = {
    {"jy1/29", {host::BackTarget::LessonMenu, {1, 2}}},
};

}  // namespace

std::span<const ChainRow> chainPages() { return kRows; }

rt::ScreenNeeds chainNeeds(const ChainRow& row) {
    rt::ScreenNeeds needs = ActivityPage::needs(row.frame);
    // The wrong clip is placed and raised, and never played: a wrong link sounds instead.
    boards::FeedbackClips::declare(needs);
    boards::ChainBoard::declare(needs);
    return needs;
}

void ChainPage::setUp(rt::Clip& page) {
    if (!board.isSetUp()) feedback.find(page);
    board.setUp(page, feedback);
}

void registerChainPages(rt::Registry& registry) {
    for (const ChainRow& row : kRows)
        registry.addScreen(std::string(row.className),
                           ActivityPage::binder(row.frame, [] { return std::make_unique<ChainPage>(); }),
                           chainNeeds(row));
}

}  // namespace pages
