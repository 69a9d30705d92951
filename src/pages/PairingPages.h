#pragma once
// Two-column pairing pages: left items mc1..mcN joined to right items nc1..ncN by red lines.
#include <span>
#include <string_view>

#include "boards/FeedbackClips.h"
#include "boards/PairingBoard.h"
#include "pages/ActivityPage.h"

namespace pages {

struct PairingRow {
    std::string_view className;
    PageFrame frame;
    int pairs = 0;  // N: 3, 4 or 5
};

std::span<const PairingRow> pairingPages();
const PairingRow* pairingPage(std::string_view className);
rt::ScreenNeeds pairingNeeds(const PairingRow& row);
void registerPairingPages(rt::Registry& registry);

class PairingPage : public PageBoard {
public:
    explicit PairingPage(const PairingRow& row) : board(row.pairs) {}
    void setUp(rt::Clip& page) override;

    boards::FeedbackClips feedback;
    boards::PairingBoard board;
};

}  // namespace pages
