#pragma once
// The ring page: the child drags a ring onto one of six picture cards. The first card the ring
// meets decides: a right card is marked (it parks at frame 2 and stays so) and the right clip
// plays, a wrong one plays the wrong clip; after every release the ring is back at its home `p`.
#include <span>
#include <string_view>
#include <vector>

#include "boards/DragBoard.h"
#include "boards/FeedbackClips.h"
#include "pages/ActivityPage.h"

namespace pages {

struct RingPageRow {
    std::string_view className;
    PageFrame frame;
    std::string_view ring;      // the one item
    int targets = 0;            // a1..a<targets>, the slots
    std::vector<int> right;     // the right targets
    int editorTexts = 0;        // one word in characters on each card
};

std::span<const RingPageRow> ringPages();
boards::DragOptions ringOptions(const RingPageRow& row);
rt::ScreenNeeds ringPageNeeds(const RingPageRow& row);
void registerRingPages(rt::Registry& registry);

class RingPage : public PageBoard {
public:
    explicit RingPage(const RingPageRow& row);
    void setUp(rt::Clip& page) override;
    // The ring's home point, recorded at entry.
    rt::Point p() const { return {board.xarr.at(0), board.yarr.at(0)}; }

    boards::FeedbackClips feedback;
    boards::DragBoard board;
};

}  // namespace pages
