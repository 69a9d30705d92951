#pragma once
// The writing dragging page: items dragged onto slots of a DragBoard, no canvas.
#include <string_view>
#include <vector>

#include "boards/DragBoard.h"
#include "boards/FeedbackClips.h"
#include "runtime/Clip.h"
#include "runtime/ScreenNeeds.h"
#include "writing/WritingButtons.h"

namespace writing {

struct DraggingPageRow {
    std::string_view className;
    PageButtons buttons;
    int items;  // c1..c<items>
    int slots;  // d1..d<slots>
    boards::DragOptions options;
};

// Eight syllable cards, five of them (c1..c5) right on any of five transparent slots.
const std::vector<DraggingPageRow>& draggingPages();

class DraggingPage : public rt::ClipCode {
public:
    DraggingPage(rt::Clip& self, const DraggingPageRow& row);
    static rt::ScreenNeeds needs(const DraggingPageRow& row);

    const boards::DragBoard& board() const { return board_; }

private:
    WritingButtons buttons_;
    boards::FeedbackClips feedback_;
    boards::DragBoard board_;
    bool setUp_ = false;
};

}  // namespace writing
