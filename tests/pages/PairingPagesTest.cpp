// Every pairing page of the generated course: each right pair draws its red line between the two
// registration points and plays the right clip; a wrong close draws nothing.
#include <gtest/gtest.h>

#include "LessonPage.h"
#include "course/CourseTable.h"
#include "pages/ChainPage.h"
#include "pages/PairingPages.h"

using fixture::LessonPage;

namespace {

struct PageAt {
    int lesson;
    int page;
};

// Every lesson page bound by one of these classes, from the course table.
template <typename Rows>
std::vector<PageAt> pagesOf(const Rows& rows) {
    std::vector<PageAt> out;
    for (const course::Lesson& l : course::lessons())
        for (const course::ScreenEntry& s : l.screens)
            for (const auto& row : rows)
                if (s.className == row.className) out.push_back({l.number, s.name[2] - '0'});
    return out;
}

}  // namespace

TEST(PairingPages, FourteenFilesEachJoinEveryRightPairAndRefuseAWrongOne) {
    const auto all = pagesOf(pages::pairingPages());
    EXPECT_EQ(all.size(), 14u);
    for (const PageAt& at : all) {
        LessonPage p(at.lesson, at.page);
        SCOPED_TRACE(p.path);
        ASSERT_TRUE(p.shown());
        auto* page = p.board<pages::PairingPage>();
        ASSERT_NE(page, nullptr);
        const int n = page->board.pairs();
        for (int k = 1; k <= n; ++k) {
            const std::string id = std::to_string(k);
            const int rights = p.rights();
            p.click("mc" + id);
            EXPECT_TRUE(p.get("mc" + id)->glow());
            p.click("nc" + id);
            EXPECT_EQ(p.rights(), rights + 1);
            const auto& lines = page->board.layer(k)->segments();
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0].from, player::HeadlessPlayer::registrationPoint(*p.get("mc" + id)));
            EXPECT_EQ(lines[0].to, player::HeadlessPlayer::registrationPoint(*p.get("nc" + id)));
        }
        const int wrongs = p.wrongs();
        p.click("nc1");
        p.click("mc" + std::to_string(n));
        EXPECT_EQ(p.wrongs(), wrongs + 1);
        EXPECT_TRUE(page->board.layer(1)->segments().empty());
        EXPECT_EQ(page->board.layer(n)->segments().size(), 1u);
        EXPECT_EQ(p.logged("no element"), 0);
    }
}

TEST(PairingPages, OwnTabReloadsAnIdleBoardWithEmptyLayers) {
    LessonPage p(10, 1);
    ASSERT_TRUE(p.shown());
    p.click("mc1");
    p.click("nc1");
    p.click("mc2");
    p.click("g1");
    p.player.settle();
    ASSERT_TRUE(p.shown());
    auto* page = p.board<pages::PairingPage>();
    EXPECT_FALSE(page->board.ncisSleep || page->board.mcisSleep);
    for (int k = 1; k <= 5; ++k) EXPECT_TRUE(page->board.layer(k)->segments().empty());
    EXPECT_FALSE(p.get("mc2")->glow());
}

TEST(ChainPage, LessonTwentyNineCompletesAndLocksAndReloadsFresh) {
    LessonPage p(29, 1);
    ASSERT_TRUE(p.shown());
    auto* page = p.board<pages::ChainPage>();
    ASSERT_NE(page, nullptr);
    for (int k = 1; k <= 3; ++k) {
        const std::string id = std::to_string(k);
        p.click("mc" + id);
        p.click("nc" + id);
        p.click("sc" + id);
        p.click("nc" + id);
    }
    EXPECT_EQ(p.rights(), 3);
    EXPECT_EQ(p.seen("sound wrong started"), 0);
    p.click("mc1");
    EXPECT_FALSE(p.get("mc1")->glow());
    p.click("nc2");
    EXPECT_TRUE(p.get("nc2")->glow());
    // Two wrong links at once from the middle, on the page's own sound.
    p.click("g1");
    p.player.settle();
    page = p.board<pages::ChainPage>();
    EXPECT_FALSE(page->board.left[1]);
    p.click("mc1");
    p.click("nc2");
    p.click("mc3");
    p.click("nc1");
    EXPECT_EQ(p.seen("sound wrong started"), 2);
    EXPECT_EQ(p.wrongs(), 0);
    EXPECT_TRUE(p.get("mc1")->hasHandler(rt::PointerEventType::Click, "mcF"));
}
