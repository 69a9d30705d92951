#include "writing/CanvasPage.h"

namespace writing {

CanvasPage::CanvasPage(rt::Clip& self, const CanvasPageRow& row)
    : canvas_({.width = row.width, .penColor = row.penColor}) {
    self.addFrameAction(1, "wire", [this, &self, row] {
        buttons_.wire(self, row.buttons);
        // One drawing layer per visit, should the file bring the page back to frame 1.
        if (!canvas_.isSetUp()) canvas_.setUp(self);
    });
}

rt::ScreenNeeds CanvasPage::needs(const CanvasPageRow& row) {
    rt::ScreenNeeds needs;
    WritingButtons::declare(needs, row.buttons);
    boards::DrawingCanvas::declare(needs);
    needs.element({.path = "art_mc", .kind = rt::NeedKind::Clip});
    return needs;
}

}  // namespace writing
