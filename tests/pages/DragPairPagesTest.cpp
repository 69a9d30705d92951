// The two pages that drag and pair at once: every item on every slot from the answer keys, and
// the two boards sharing the page without touching each other's state.
#include <gtest/gtest.h>

#include "LessonPage.h"
#include "pages/DragPairPages.h"

using fixture::LessonPage;

namespace {

struct PageAt {
    int lesson, page;
    const char* className;
};
constexpr PageAt kPages[] = {{12, 2, "jy2/12"}, {30, 2, "jy2/30"}};

rt::Point at(const rt::Element& e) { return player::HeadlessPlayer::registrationPoint(e); }

}  // namespace

TEST(DragPairPages, EveryItemOnEverySlotIsJudgedByCategoryAndRestsThere) {
    for (const PageAt& where : kPages) {
        const pages::DragPairRow& row = *pages::dragPairPage(where.className);
        LessonPage p(where.lesson, where.page);
        SCOPED_TRACE(p.path);
        ASSERT_TRUE(p.shown());
        for (int i = 1; i <= row.items(); ++i) EXPECT_FALSE(p.get("b" + std::to_string(i))->visible());
        for (int k = 1; k <= row.items(); ++k) {
            const auto item = p.get("a" + std::to_string(k));
            for (int i = 1; i <= row.items(); ++i) {
                SCOPED_TRACE("a" + std::to_string(k) + " on b" + std::to_string(i));
                const auto slot = p.get("b" + std::to_string(i));
                const bool right = row.itemCategories[static_cast<std::size_t>(k - 1)] ==
                                   row.slotCategories[static_cast<std::size_t>(i - 1)];
                const int rights = p.rights(), wrongs = p.wrongs();
                ASSERT_TRUE(p.player.drop(*item, at(*slot)));
                EXPECT_EQ(p.rights() - rights, right ? 1 : 0);
                EXPECT_EQ(p.wrongs() - wrongs, right ? 0 : 1);
                EXPECT_EQ(item->position(), slot->position());
            }
        }
    }
}

TEST(DragPairPages, LessonThirtyItemOneIsRightOnlyOnItsCategorysSlots) {
    LessonPage p(30, 2);
    const auto a1 = p.get("a1");
    std::string rightOn;
    for (int i = 1; i <= 10; ++i) {
        const int rights = p.rights();
        p.player.drop(*a1, at(*p.get("b" + std::to_string(i))));
        if (p.rights() > rights) rightOn += "b" + std::to_string(i) + " ";
    }
    EXPECT_EQ(rightOn, "b5 b8 b10 ");
}

TEST(DragPairPages, ThePairingAndTheDragBoardLeaveEachOthersStateAlone) {
    LessonPage p(12, 2);
    ASSERT_TRUE(p.shown());
    auto* page = p.board<pages::DragPairPage>();
    // Line layers lie above every drag item; the wrong clip between sp5 and the right clip.
    const auto& kids = p.page().children();
    const int sp1 = p.page().indexOf(*p.get("sp1"));
    for (int k = 1; k <= 8; ++k) EXPECT_LT(p.page().indexOf(*p.get("a" + std::to_string(k))), sp1);
    EXPECT_EQ(kids.back()->name(), "duimc");
    EXPECT_EQ(kids[kids.size() - 2]->name(), "cuomc");
    EXPECT_EQ(kids[kids.size() - 3]->name(), "sp5");

    // A pair joined, a start pending, then drags: the glow, the flags and the line survive.
    p.click("mc1");
    p.click("nc1");
    p.click("mc2");
    const auto a3 = p.get("a3");
    p.player.drop(*a3, at(*p.get("b6")));  // category 2 on category 2: right
    EXPECT_EQ(a3->position(), p.get("b6")->position());
    p.player.drop(*a3, at(*p.get("b2")));  // on category 3: wrong, and it rests there
    EXPECT_EQ(a3->position(), p.get("b2")->position());
    EXPECT_TRUE(p.get("mc2")->glow());
    EXPECT_TRUE(page->pairing.ncisSleep);
    EXPECT_EQ(page->pairing.layer(1)->segments().size(), 1u);
    // The pairing goes on from its pending start; the right close restarts the right clip.
    p.player.drop(*p.get("a8"), at(*p.get("b8")));
    const int rights = p.rights();
    p.click("nc2");
    EXPECT_EQ(p.rights(), rights + 1);
    EXPECT_EQ(page->pairing.layer(2)->segments().size(), 1u);
    // Clicks on pairing items move no drag item.
    const rt::Point a8 = p.get("a8")->position();
    p.click("mc3");
    p.click("nc4");
    EXPECT_EQ(p.get("a8")->position(), a8);
    EXPECT_EQ(page->drag.n, 8);
}
