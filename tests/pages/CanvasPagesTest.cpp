// Every drawing page of the generated course: its width and colour, its pen above the drawing,
// a stroke drawn by real pointer events, undo and clear all.
#include <gtest/gtest.h>

#include "LessonPage.h"
#include "course/CourseTable.h"
#include "pages/CanvasPages.h"

using fixture::LessonPage;

// Goes through the whole course table and tests each screen whose class has a canvas row,
// comparing the page with that row.
TEST(CanvasPages, EighteenFilesDrawWithTheirOwnWidthAndColour) {
    int files = 0;
    for (const course::Lesson& l : course::lessons()) {
        for (const course::ScreenEntry& s : l.screens) {
            const pages::CanvasRow* row = pages::canvasPage(s.className);
            if (!row) continue;
            ++files;
            // The third character of the screen name is the page number: "jy1" gives '1' - '0' =
            // 1. This works for one digit.
            LessonPage p(l.number, s.name[2] - '0');
            SCOPED_TRACE(p.path);
            ASSERT_TRUE(p.shown());
            auto* page = p.board<pages::CanvasPage>();
            ASSERT_NE(page, nullptr);
            auto& canvas = page->canvas;
            const auto& kids = p.page().children();
            // Children are drawn in order, so the last lies on top. The pen must come last and the
            // drawing just below it, or strokes would cover the pen.
            EXPECT_EQ(kids.back()->name(), "penmc");
            EXPECT_EQ(kids[kids.size() - 2]->name(), "huabu");
            EXPECT_EQ(canvas.huabu()->mask(), p.get("huabu_mask"));
            EXPECT_EQ(p.get<rt::Clip>("penmc")->childAs<rt::Clip>("color_mc")->currentFrame(), 1);
            EXPECT_EQ(p.get("duimc") != nullptr, row->feedback == pages::FeedbackPlaced::Yes);
            int texts = 0;
            for (const auto& e : kids) texts += e->kind() == rt::ElementKind::Text;
            EXPECT_EQ(texts, row->editorTexts);

            const rt::Box area = p.get("huabu_mask")->bounds();
            p.player.scribble(area);
            ASSERT_EQ(canvas.huabu()->childCount(), 1u);
            const auto& lines = canvas.bihua()->segments();
            ASSERT_EQ(lines.size(), 4u);
            EXPECT_EQ(lines[0].style, (rt::LineStyle{row->style.width, row->style.penColor, 1}));
            p.player.ticks(1);
            EXPECT_EQ(p.get("penmc")->position(), p.player.stage().pointer());
            // Two strokes minus one leaves 1, so clear_btn takes back a single stroke. The next
            // scribble makes it 2 again, and allClear_btn empties the canvas.
            p.player.scribble(area);
            p.click("clear_btn");
            EXPECT_EQ(canvas.huabu()->childCount(), 1u);
            p.player.scribble(area);
            p.click("allClear_btn");
            EXPECT_EQ(canvas.huabu()->childCount(), 0u);
            EXPECT_EQ(p.wrongs() + p.rights(), 0);
            EXPECT_EQ(p.logged("no element"), 0);
        }
    }
    // Screens without a row are skipped silently above, so this count is what notices a drawing
    // page that dropped out of the table.
    EXPECT_EQ(files, 18);
}

// The colour is checked on the canvas and again on the drawn line. The pen's colour clip stays at
// frame 1 for all three colours.
TEST(CanvasPages, LessonEightDrawsInBlueBlackAndRedWithThePenAtRest) {
    const std::pair<int, std::uint32_t> pagesOf8[] = {{1, 0x0000FF}, {2, 0x000000}, {3, 0xFF0000}};
    for (const auto& [page, colour] : pagesOf8) {
        LessonPage p(8, page);
        SCOPED_TRACE(p.path);
        auto& canvas = p.board<pages::CanvasPage>()->canvas;
        EXPECT_EQ(canvas.penColor, colour);
        EXPECT_EQ(p.get<rt::Clip>("penmc")->childAs<rt::Clip>("color_mc")->currentFrame(), 1);
        p.player.scribble(p.get("huabu_mask")->bounds());
        EXPECT_EQ(canvas.bihua()->segments().front().style.color, colour);
    }
}

TEST(CanvasPages, OwnTabReloadGivesAnEmptyCanvas) {
    LessonPage p(3, 1);
    p.player.scribble(p.get("huabu_mask")->bounds());
    // The page's own tab loads it anew, so the board has to be fetched again after settling.
    p.click("g1");
    p.player.settle();
    ASSERT_TRUE(p.shown());
    EXPECT_EQ(p.board<pages::CanvasPage>()->canvas.huabu()->childCount(), 0u);
}

TEST(CanvasPages, ClearAllLeavesAFlatTreeAfterManyStrokes) {
    LessonPage p(21, 1);
    // Counted before the first stroke. Strokes belong inside huabu, so after 200 of them and a
    // clear the page must have as many children as at the start.
    const std::size_t before = p.page().childCount();
    const rt::Box area = p.get("huabu_mask")->bounds();
    for (int i = 0; i < 200; ++i) p.player.scribble(area);
    EXPECT_EQ(p.board<pages::CanvasPage>()->canvas.huabu()->childCount(), 200u);
    p.click("allClear_btn");
    EXPECT_EQ(p.board<pages::CanvasPage>()->canvas.huabu()->childCount(), 0u);
    EXPECT_EQ(p.page().childCount(), before);
}
