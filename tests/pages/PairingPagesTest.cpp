// Every pairing page of the generated course: each right pair draws its red line between the two
// registration points and plays the right clip; a wrong close draws nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "LessonPage.h"
#include "course/CourseTable.h"
#include "pages/ChainPage.h"
#include "pages/PairingPages.h"

using fixture::LessonPage;
using fixture::textsIn;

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

namespace {

std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

bool holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

TEST(ChainPage, EachPictureBelongsToOneSentenceAlone) {
    // A picture's caption is its character and its syllable: the child finds the sentence that says
    // it, so exactly one sentence in pinyin and one in characters may hold either.
    LessonPage p(29, 1);
    ASSERT_TRUE(p.shown());
    for (int k = 1; k <= 3; ++k) {
        const std::vector<std::string> caption = wordsOf(textsIn(*p.get("mc" + std::to_string(k))));
        ASSERT_EQ(caption.size(), 2u) << "mc" << k;
        const std::string& character = caption[0];
        const std::string& syllable = caption[1];
        for (int j = 1; j <= 3; ++j) {
            const std::vector<std::string> pinyin = wordsOf(textsIn(*p.get("nc" + std::to_string(j))));
            const bool says = std::find(pinyin.begin(), pinyin.end(), syllable) != pinyin.end();
            EXPECT_EQ(says, j == k) << "mc" << k << " (" << syllable << ") and nc" << j;
            EXPECT_EQ(holds(textsIn(*p.get("sc" + std::to_string(j))), character), j == k)
                << "mc" << k << " (" << character << ") and sc" << j;
        }
    }
}

TEST(PairingPages, ASyllableSpelledOutAfterJQXYWritesItsU) {
    // The right card spells the left card's syllable as initial + final; after j, q, x and y the
    // written u is ü.
    const struct {
        int lesson, page, pair;
        const char* left;
        const char* right;
    } cases[] = {
        {18, 1, 5, "jūn", "j + ǖn"},
        {19, 4, 5, "qún", "q + ǘn"},
        {24, 6, 5, "yún", "y + ǘn"},
        {4, 6, 5, "fó", "f + ó"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.lesson) + " jy" + std::to_string(c.page));
        LessonPage p(c.lesson, c.page);
        ASSERT_TRUE(p.shown());
        EXPECT_EQ(textsIn(*p.get("mc" + std::to_string(c.pair))), std::string(c.left) + " ");
        EXPECT_EQ(textsIn(*p.get("nc" + std::to_string(c.pair))), std::string(c.right) + " ");
    }
}
