#pragma once
// The writing pages 3 with a drawing canvas and a choice board beside it: judged choices, or
// buttons that only reveal a clip.
#include <string_view>
#include <vector>

#include "boards/ChoiceBoard.h"
#include "boards/DrawingCanvas.h"
#include "boards/FeedbackClips.h"
#include "runtime/Clip.h"
#include "runtime/ScreenNeeds.h"
#include "writing/WritingButtons.h"

namespace writing {

enum class OwnTimeline { Untouched, StopsAtFrame1 };

struct ChoicePageRow {
    std::string_view className;
    PageButtons buttons;
    boards::ChoiceItems items;
    boards::ChoiceOptions options;
    OwnTimeline timeline = OwnTimeline::Untouched;
};

const std::vector<ChoicePageRow>& choicePages();

class ChoicePage : public rt::ClipCode {
public:
    ChoicePage(rt::Clip& self, const ChoicePageRow& row);
    static rt::ScreenNeeds needs(const ChoicePageRow& row);

    const boards::DrawingCanvas& canvas() const { return canvas_; }

private:
    WritingButtons buttons_;
    boards::DrawingCanvas canvas_;
    boards::ChoiceBoard board_;
    bool setUp_ = false;
};

}  // namespace writing
