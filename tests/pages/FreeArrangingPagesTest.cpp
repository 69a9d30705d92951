// All twelve free-arranging pages on the generated course.
#include <gtest/gtest.h>

#include "PagePlayer.h"
#include "pages/FreeArrangingPages.h"

namespace {

struct Where {
    int lesson = 0, page = 0;
};

// The first lesson and page number at which the course table shows the class.
Where firstUse(std::string_view className) {
    for (const course::Lesson& l : course::lessons())
        for (const course::ScreenEntry& s : l.screens)
            if (s.className == className) return {l.number, std::stoi(std::string(s.name.substr(2)))};
    return {};
}

}  // namespace

TEST(FreeArrangingPages, ItemsGoAnywhereBelowHigherItemsAndNothingIsJudged) {
    fixture::PagePlayer p;
    for (const pages::FreeArrangingRow& row : pages::freeArrangingPages()) {
        SCOPED_TRACE(row.className);
        const Where at = firstUse(row.className);
        ASSERT_TRUE(p.open(at.lesson, at.page));
        rt::Clip& page = *p.screen();
        const bool hand = row.handCursor == boards::HandCursor::Yes;
        p.player.stage().setPointerShape(rt::PointerShape::Auto);

        // Taken off its centre, the item keeps its offset to the pointer.
        const rt::Point a1 = p.position("a1");
        const rt::Point grab = *p.player.pointOn(*p.get("a1"));
        p.player.move({grab.x + 6, grab.y + 4});
        p.player.press({grab.x + 6, grab.y + 4});
        EXPECT_EQ(p.player.stage().pointerShape(), hand ? rt::PointerShape::Hand : rt::PointerShape::Auto);
        const rt::Point to = p.stagePoint(*p.get("a2"));
        p.player.move({to.x + 6, to.y + 4});
        p.player.release({to.x + 6, to.y + 4});
        EXPECT_EQ(p.player.stage().pointerShape(), hand ? rt::PointerShape::Arrow : rt::PointerShape::Auto);
        EXPECT_EQ(p.position("a1"), (rt::Point{a1.x + to.x - grab.x, a1.y + to.y - grab.y}));
        // It passed below a2, which lies above it, and stays below it there.
        EXPECT_LT(page.indexOf(*p.get("a1")), page.indexOf(*p.get("a2")));
        auto a2 = std::dynamic_pointer_cast<rt::Container>(p.get("a2"));
        EXPECT_TRUE(a2->contains(*p.player.stage().pick(to)));
        EXPECT_EQ(p.player.stage().dragged(), nullptr);

        // Off the page it stays; the page's own tab brings a fresh copy with every item home.
        p.drop("a3", {-120, 900});
        EXPECT_EQ(p.stagePoint(*p.get("a3")), (rt::Point{-120, 900}));
        EXPECT_EQ(p.seen("duimc") + p.seen("cuomc"), 0);
        const rt::Point a3 = p.position("a3");
        ASSERT_TRUE(p.player.click("g" + std::to_string(at.page)));
        p.player.settle();
        EXPECT_NE(p.position("a3"), a3);
        EXPECT_EQ(p.position("a1"), a1);
        // The old copy's "arrow" went with its unload: the pointer is automatic again.
        EXPECT_EQ(p.player.stage().pointerShape(), rt::PointerShape::Auto);
    }
}
