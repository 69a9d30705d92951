#pragma once
// Colouring pages: swatches a<k> pick colour k, targets b<k> park at the frame of the picked
// colour, and the pen `penmc` follows the pointer and may show the colour.
#include <span>
#include <string_view>

#include "boards/ColouringBoard.h"
#include "boards/FeedbackClips.h"
#include "boards/PointerFollower.h"
#include "pages/ActivityPage.h"

namespace pages {

enum class Judging { Judges, NoFeedbackClips };

struct ColouringRow {
    std::string_view className;
    PageFrame frame;
    int swatches = 0;  // a1..a<swatches>, one colour each
    rt::NeedKind swatchKind = rt::NeedKind::Button;
    int targets = 0;   // b1..b<targets>
    boards::ColouringOptions options;
    boards::ColourDisplay colourDisplay = boards::ColourDisplay::None;
    Judging judging = Judging::Judges;
};

std::span<const ColouringRow> colouringPages();
rt::ScreenNeeds colouringNeeds(const ColouringRow& row);
void registerColouringPages(rt::Registry& registry);

class ColouringPage : public PageBoard {
public:
    explicit ColouringPage(const ColouringRow& row);
    void setUp(rt::Clip& page) override;

    const ColouringRow& row;
    boards::FeedbackClips feedback;
    boards::PointerFollower pen;
    boards::ColouringBoard board;
};

}  // namespace pages
