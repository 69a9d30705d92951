#pragma once
// Judged dragging pages: items a1..a<N> dropped onto slots b1..b<M>, each drop tested against the
// slots in number order and answered with the right or the wrong clip, by the page's options.
#include <span>
#include <string_view>
#include <vector>

#include "boards/DragBoard.h"
#include "boards/FeedbackClips.h"
#include "pages/ActivityPage.h"

namespace pages {

struct JudgedDragRow {
    std::string_view className;
    PageFrame frame;
    int items = 0;  // a1..a<items>
    int slots = 0;  // b1..b<slots>
    boards::DragOptions options;
    // sameCategory pages: the category of each item and each slot, by number from 1 (the symbol
    // class r<category> it is an instance of). Empty on the other pages.
    std::vector<int> itemCategories{};
    std::vector<int> slotCategories{};
    int editorTexts = 0;  // static texts placed on the page itself
    int textClips = 0;    // authored clips holding more of the page's texts
};

std::span<const JudgedDragRow> judgedDragPages();
const JudgedDragRow* judgedDragPage(std::string_view className);
rt::ScreenNeeds judgedDragNeeds(const JudgedDragRow& row);
void registerJudgedDragPages(rt::Registry& registry);

class JudgedDragPage : public PageBoard {
public:
    explicit JudgedDragPage(const JudgedDragRow& row);
    void setUp(rt::Clip& page) override;

    boards::FeedbackClips feedback;
    boards::DragBoard board;
};

}  // namespace pages
