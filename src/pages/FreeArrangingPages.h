#pragma once
// Free-arranging pages: the child drags the page's items anywhere and leaves them there. No slots,
// no answer key, no verdict; the feedback clips stay as the screen file has them.
#include <span>
#include <string_view>

#include "boards/DragBoard.h"
#include "pages/ActivityPage.h"

namespace pages {

struct FreeArrangingRow {
    std::string_view className;
    PageFrame frame;
    int items = 0;  // a1..a<items>
    boards::HandCursor handCursor = boards::HandCursor::No;
    int editorTexts = 0;  // static texts placed on the page itself
    int textClips = 0;    // authored clips holding one static text each
};

std::span<const FreeArrangingRow> freeArrangingPages();
rt::ScreenNeeds freeArrangingNeeds(const FreeArrangingRow& row);
void registerFreeArrangingPages(rt::Registry& registry);

class FreeArrangingPage : public PageBoard {
public:
    explicit FreeArrangingPage(const FreeArrangingRow& row);
    void setUp(rt::Clip& page) override { board.setUp(page); }

    boards::DragBoard board;
};

}  // namespace pages
