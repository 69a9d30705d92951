#pragma once
// The frame of every activity page: its back button, its tab buttons and one board or none.
//
// A page kind keeps a table of rows, one per page class, each with a PageFrame, and binds every
// class with ActivityPage::binder. The frame action of frame 1 then wires, in this order, `_back`
// to `backF` (the row's Host call), the row's tab buttons to `gFun` in number order, and last the
// board (PageBoard::setUp). An activity page is a single-frame screen: the action runs once, when
// the page is shown, and nothing plays or stops the page's own timeline.
//
//   registry.addScreen("jy1/5", ActivityPage::binder(row.frame, [&row] { return std::make_unique<RingPage>(row); }),
//                      needs);
#include <functional>
#include <memory>

#include "host/ScreenConventions.h"
#include "runtime/Registry.h"

namespace pages {

// What is fixed with a page class: the Host call of its back button and its tab window.
struct PageFrame {
    host::BackTarget back = host::BackTarget::LessonMenu;
    host::TabWindow tabs{};
};

// The board of one page. It is made with the page, set up by frame 1's action after the back
// button and the tabs, and dies with the page.
class PageBoard {
public:
    virtual ~PageBoard() = default;
    virtual void setUp(rt::Clip& page) = 0;
};

class ActivityPage : public rt::ClipCode {
public:
    ActivityPage(rt::Clip& self, PageFrame frame, std::unique_ptr<PageBoard> board = nullptr);

    int youxiID() const { return tabs_.youxiID; }  // the page's own copy, never read by the page
    PageBoard* board() const { return board_.get(); }

    // Binds a page class: every page built from one of its files gets a fresh board from `make`
    // (none for a static page).
    static rt::Binder binder(PageFrame frame, std::function<std::unique_ptr<PageBoard>()> make = {});
    // What every activity page needs of its file: `_back`, the buttons of its tab window, and a
    // timeline of a single frame. Boards add their own elements.
    static rt::ScreenNeeds needs(const PageFrame& frame);

private:
    rt::Clip& self_;
    PageFrame frame_;
    host::TabBar tabs_;
    std::unique_ptr<PageBoard> board_;
};

}  // namespace pages
