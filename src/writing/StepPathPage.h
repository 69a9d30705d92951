#pragma once
// Lesson 7's writing page 3: beside its drawing canvas a path of step buttons that can only be
// clicked one after another. Each step shows its picture for good; at two steps a dead-end button
// is offered beside the right one and does nothing. The path gives no verdict and plays nothing.
#include <span>
#include <string_view>
#include <vector>

#include "boards/DrawingCanvas.h"
#include "runtime/Clip.h"
#include "runtime/ScreenNeeds.h"
#include "writing/WritingButtons.h"

namespace writing {

// One step: the button that takes it, the picture it shows, the buttons clickable after it.
struct Step {
    int button;
    int picture;
    std::vector<int> next;
};

struct StepPathRow {
    std::string_view className;
    PageButtons buttons;
    int pathButtons;           // b1..b<pathButtons>: the steps and the dead ends
    int pictures;              // mc1..mc<pictures>
    std::vector<int> atEntry;  // clickable when the page is entered
    std::vector<Step> steps;   // a button not listed here is a dead end
};

const std::vector<StepPathRow>& stepPathPages();

class StepPathPage : public rt::ClipCode {
public:
    StepPathPage(rt::Clip& self, const StepPathRow& row);
    static rt::ScreenNeeds needs(const StepPathRow& row);

    const boards::DrawingCanvas& canvas() const { return canvas_; }

private:
    void setUpPath();
    void bFun(rt::Element& button);
    void makeClickable(const std::vector<int>& buttons);

    rt::Clip& self_;
    const StepPathRow& row_;
    WritingButtons buttons_;
    boards::DrawingCanvas canvas_;
    bool setUp_ = false;
};

}  // namespace writing
