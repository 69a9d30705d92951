#pragma once
// The writing pages 3 that sort six targets into two colours with a colouring board: two with a
// drawing canvas whose pen no pick changes, one with a brush that shows the picked colour.
#include <string_view>
#include <vector>

#include "boards/ColouringBoard.h"
#include "boards/DrawingCanvas.h"
#include "boards/FeedbackClips.h"
#include "boards/PointerFollower.h"
#include "runtime/Clip.h"
#include "runtime/ScreenNeeds.h"
#include "writing/WritingButtons.h"

namespace writing {

enum class ColouringTool {
    Canvas,  // a drawing canvas with its pen, unchanged by a pick
    Brush,   // the brush `maomc` follows the pointer and parks at frame c+1 on each pick
};

struct ColouringPageRow {
    std::string_view className;
    PageButtons buttons;
    ColouringTool tool;
    boards::ColouringOptions options;
};

const std::vector<ColouringPageRow>& colouringPages();

class ColouringPage : public rt::ClipCode {
public:
    ColouringPage(rt::Clip& self, const ColouringPageRow& row);
    static rt::ScreenNeeds needs(const ColouringPageRow& row);

    const boards::ColouringBoard& board() const { return board_; }
    const boards::DrawingCanvas& canvas() const { return canvas_; }

private:
    WritingButtons buttons_;
    boards::DrawingCanvas canvas_;
    boards::PointerFollower brush_;
    boards::ColouringBoard board_;
    bool setUp_ = false;
};

}  // namespace writing
