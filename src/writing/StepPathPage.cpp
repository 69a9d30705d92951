/*
 * Runs a page whose numbered buttons form a path: each step taken reveals a picture and decides
 * which buttons can be clicked next. The frame 1 action wires the navigation, then sets up the
 * canvas and the path a single time. From there a click goes to bFun, which finds the step with
 * the button's number in the page's row, closes the path buttons and opens that step's successors.
 * The screen's needs are derived from the same row.
 */
#include "writing/StepPathPage.h"

#include <algorithm>

#include "host/ScreenConventions.h"
#include "writing/CanvasPage.h"

namespace writing {

const std::vector<StepPathRow>& stepPathPages() {
    // Static, because each page keeps a reference to its row. In the first step b1 shows mc1 and
    // opens b2 and b7; b7 has no step of its own, so clicking it leaves both open.
    static const std::vector<StepPathRow> rows = {
        {"shu3/7", {1, 3, Prev::Prev}, 8, 6, {1},
         {{1, 1, {2, 7}}, {2, 2, {3, 8}}, {3, 3, {4}}, {4, 4, {5}}, {5, 5, {6}}, {6, 6, {}}}},
    };
    return rows;
}

StepPathPage::StepPathPage(rt::Clip& self, const StepPathRow& row) : self_(self), row_(row), canvas_(kExerciseCanvas) {
    self_.addFrameAction(1, "wire", [this] {
        buttons_.wire(self_, row_.buttons);
        // Frame 1 can be entered again. A second setUpPath would hide the pictures already earned
        // and put the path back to its entry.
        if (setUp_) return;
        setUp_ = true;
        canvas_.setUp(self_);
        setUpPath();
    });
}

void StepPathPage::setUpPath() {
    for (int k = 1; k <= row_.pictures; ++k)
        host::named(self_, "mc" + std::to_string(k), [](rt::Element& picture) { picture.setVisible(false); });
    for (int k = 1; k <= row_.pathButtons; ++k) {
        host::named(self_, "b" + std::to_string(k), [this](rt::Element& button) {
            button.setPointerHits(false);
            host::onClickOf(button, "bFun", [this](rt::Element& clicked) { bFun(clicked); });
        });
    }
    makeClickable(row_.atEntry);
}

void StepPathPage::bFun(rt::Element& button) {
    const int k = host::instanceNumber(button.name());
    const auto step = std::find_if(row_.steps.begin(), row_.steps.end(), [k](const Step& s) { return s.button == k; });
    if (step == row_.steps.end()) return;  // a dead end: nothing changes
    // Closing comes before opening, so the button just taken and the dead end beside it stop
    // answering as well.
    for (int b = 1; b <= row_.pathButtons; ++b)
        if (rt::ElementPtr e = host::findQuiet(self_, "b" + std::to_string(b))) e->setPointerHits(false);
    makeClickable(step->next);
    host::named(self_, "mc" + std::to_string(step->picture), [](rt::Element& picture) { picture.setVisible(true); });
}

void StepPathPage::makeClickable(const std::vector<int>& buttons) {
    for (int b : buttons) host::named(self_, "b" + std::to_string(b), [](rt::Element& e) { e.setPointerHits(true); });
}

rt::ScreenNeeds StepPathPage::needs(const StepPathRow& row) {
    rt::ScreenNeeds needs;
    WritingButtons::declare(needs, row.buttons);
    boards::DrawingCanvas::declare(needs);
    needs.numbered("b", 1, row.pathButtons, {.path = {}, .kind = rt::NeedKind::Button});
    needs.numbered("mc", 1, row.pictures, {.path = {}, .kind = rt::NeedKind::Clip});
    return needs;
}

}  // namespace writing
