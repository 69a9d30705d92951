/*
 * Joins the buttons common to activity pages with an optional board; the wiring waits for frame
 * 1's action.
 */
#include "pages/ActivityPage.h"

namespace pages {

ActivityPage::ActivityPage(rt::Clip& self, PageFrame frame, std::unique_ptr<PageBoard> board)
    : self_(self), frame_(frame), board_(std::move(board)) {
    self_.addFrameAction(1, "wire", [this] {
        host::wireBack(self_, frame_.back);
        tabs_.wire(self_, frame_.tabs);
        if (board_) board_->setUp(self_);
    });
}

rt::Binder ActivityPage::binder(PageFrame frame, std::function<std::unique_ptr<PageBoard>()> make) {
    // The closure owns its copies of frame and make, so it can build pages after binder() has
    // returned. An empty make gives a null board, which frame 1's action skips.
    return [frame, make = std::move(make)](rt::Clip& clip) -> std::unique_ptr<rt::ClipCode> {
        return std::make_unique<ActivityPage>(clip, frame, make ? make() : nullptr);
    };
}

rt::ScreenNeeds ActivityPage::needs(const PageFrame& frame) {
    rt::ScreenNeeds n;
    n.element({.path = "_back", .kind = rt::NeedKind::Button});
    // A tab window {3, 5} asks for g3, g4 and g5.
    n.numbered("g", frame.tabs.first, frame.tabs.last, {.path = {}, .kind = rt::NeedKind::Button});
    n.maxFrames = 1;
    return n;
}

}  // namespace pages
