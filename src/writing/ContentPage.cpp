#include "writing/ContentPage.h"

namespace writing {

ContentPage::ContentPage(rt::Clip& self, const ContentPageRow& row) {
    // Runs again each time the page loops through frame 1; the wiring is by name, so it adds nothing.
    self.addFrameAction(1, "wire", [this, &self, row] { buttons_.wire(self, row.buttons); });
}

rt::ScreenNeeds ContentPage::needs(const ContentPageRow& row) {
    rt::ScreenNeeds needs;
    WritingButtons::declare(needs, row.buttons);
    return needs;
}

}  // namespace writing
