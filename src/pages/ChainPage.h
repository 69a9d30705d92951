#pragma once
// The three-column chain page: each middle item linked to its partner on the left and on the right.
#include <span>
#include <string_view>

#include "boards/ChainBoard.h"
#include "boards/FeedbackClips.h"
#include "pages/ActivityPage.h"

namespace pages {

struct ChainRow {
    std::string_view className;
    PageFrame frame;
};

std::span<const ChainRow> chainPages();
rt::ScreenNeeds chainNeeds(const ChainRow& row);
void registerChainPages(rt::Registry& registry);

class ChainPage : public PageBoard {
public:
    void setUp(rt::Clip& page) override;

    boards::FeedbackClips feedback;
    boards::ChainBoard board;
};

}  // namespace pages
