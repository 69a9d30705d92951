#pragma once
// Pages that carry a drag board and a pairing board at once: items a<k> dropped onto hidden slots
// b<k> of their category, and left items mc<k> joined to right items nc<k> by lines. The boards
// share the page, the feedback clips and the display order, and nothing else.
#include <span>
#include <string_view>
#include <vector>

#include "boards/DragBoard.h"
#include "boards/FeedbackClips.h"
#include "boards/PairingBoard.h"
#include "pages/ActivityPage.h"

namespace pages {

struct DragPairRow {
    std::string_view className;
    PageFrame frame;
    int pairs = 0;  // P: mc1..mcP with nc1..ncP
    // The category of each drag item a<k> and slot b<k>, by number from 1: the symbol class
    // r<category> it is an instance of. There are as many slots as items.
    std::vector<int> itemCategories;
    std::vector<int> slotCategories;
    int items() const { return static_cast<int>(itemCategories.size()); }
};

std::span<const DragPairRow> dragPairPages();
const DragPairRow* dragPairPage(std::string_view className);
rt::ScreenNeeds dragPairNeeds(const DragPairRow& row);
void registerDragPairPages(rt::Registry& registry);

// Hidden slots, boxes that overlap, right on a slot of the item's category, put onto every slot it
// meets, left where a wrong hit put it, every slot tested, no hand pointer, no homes.
boards::DragOptions dragPairOptions();

class DragPairPage : public PageBoard {
public:
    explicit DragPairPage(const DragPairRow& row);
    void setUp(rt::Clip& page) override;

    boards::FeedbackClips feedback;
    boards::DragBoard drag;
    boards::PairingBoard pairing;
};

}  // namespace pages
