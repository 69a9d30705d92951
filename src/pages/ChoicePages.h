#pragma once
// Click-to-choose pages: items a1..aN judged against the page's right items, with marks or
// companion clips.
#include <span>
#include <string_view>

#include "boards/ChoiceBoard.h"
#include "boards/FeedbackClips.h"
#include "pages/ActivityPage.h"

namespace pages {

struct ChoiceRow {
    std::string_view className;
    PageFrame frame;
    boards::ChoiceItems items;
    boards::ChoiceOptions options;
    int editorTexts = 0;  // static texts placed on the page
};

std::span<const ChoiceRow> choicePages();
const ChoiceRow* choicePage(std::string_view className);
rt::ScreenNeeds choiceNeeds(const ChoiceRow& row);
void registerChoicePages(rt::Registry& registry);

class ChoicePage : public PageBoard {
public:
    explicit ChoicePage(const ChoiceRow& row) : board(row.items, row.options) {}
    void setUp(rt::Clip& page) override;

    boards::FeedbackClips feedback;
    boards::ChoiceBoard board;
};

}  // namespace pages
