// Every choice page of the generated course, every item: its verdict, its mark and its companion,
// as the page's row says; then the page's own tab brings every item and companion back to rest.
#include <gtest/gtest.h>

#include "LessonPage.h"
#include "course/CourseTable.h"
#include "pages/ChoicePages.h"

using fixture::LessonPage;

TEST(ChoicePages, EveryItemOfEveryPageIsJudgedByItsRow) {
    int files = 0;
    for (const course::Lesson& l : course::lessons()) {
        for (const course::ScreenEntry& s : l.screens) {
            const pages::ChoiceRow* row = pages::choicePage(s.className);
            if (!row) continue;
            ++files;
            LessonPage p(l.number, s.name[2] - '0');
            SCOPED_TRACE(p.path);
            ASSERT_TRUE(p.shown());
            int texts = 0;
            for (const auto& e : p.page().children()) texts += e->kind() == rt::ElementKind::Text;
            EXPECT_EQ(texts, row->editorTexts);
            const bool marks = row->options.markRight == boards::MarkRight::Yes;
            const bool companions = row->options.revealClip == boards::RevealClip::Yes;
            for (int k = 1; k <= row->items.count; ++k) {
                const std::string id = std::to_string(k);
                SCOPED_TRACE("a" + id);
                const bool right = row->options.rightItems.contains(k);
                const int rights = p.rights(), wrongs = p.wrongs(), companion = p.seen("clip mc" + id + " plays from 2");
                p.click("a" + id);
                EXPECT_EQ(p.rights() - rights, right ? 1 : 0);
                EXPECT_EQ(p.wrongs() - wrongs, right ? 0 : 1);
                if (row->items.kind == boards::ItemKind::Clip) { EXPECT_EQ(p.frameOf("a" + id), right && marks ? 2 : 1); }
                EXPECT_EQ(p.seen("clip mc" + id + " plays from 2") - companion, right && companions ? 1 : 0);
                if (!(right && companions)) { EXPECT_EQ(p.get("mc" + id), nullptr); }
            }
            EXPECT_EQ(p.logged("no element"), 0);
            EXPECT_EQ(p.logged("cannot be marked"), 0);
            // A second click on a right item: judged again, still marked, its companion restarted.
            int firstRight = 1;
            while (!row->options.rightItems.contains(firstRight)) ++firstRight;
            const std::string id = std::to_string(firstRight);
            p.player.ticks(2);
            const int rights = p.rights();
            p.click("a" + id);
            EXPECT_EQ(p.rights(), rights + 1);
            if (companions) { EXPECT_EQ(p.frameOf("mc" + id), 2); }
            if (marks) { EXPECT_EQ(p.frameOf("a" + id), 2); }
            // The page's own tab: everything at rest again.
            p.click("g" + std::string(1, s.name[2]));
            p.player.settle();
            ASSERT_TRUE(p.shown());
            for (int k = 1; k <= row->items.count; ++k) {
                const std::string n = std::to_string(k);
                if (row->items.kind == boards::ItemKind::Clip) { EXPECT_EQ(p.frameOf("a" + n), 1); }
                if (auto mc = p.get<rt::Clip>("mc" + n)) { EXPECT_EQ(mc->currentFrame(), 1); }
            }
        }
    }
    EXPECT_EQ(files, 15);
}

TEST(ChoicePages, LessonOneAsksWhichCarryAToneMark) {
    LessonPage p(1, 2);
    ASSERT_TRUE(p.shown());
    // a and o are wrong; ā á ǎ à are right and take their mark.
    for (const char* wrong : {"a1", "a2"}) {
        p.click(wrong);
        EXPECT_EQ(p.frameOf(wrong), 1);
    }
    EXPECT_EQ(p.wrongs(), 2);
    for (const char* right : {"a3", "a4", "a5", "a6"}) p.click(right);
    EXPECT_EQ(p.rights(), 4);
    // Nothing announces an end: the page answers as before.
    p.click("a1");
    EXPECT_EQ(p.wrongs(), 3);
}

TEST(ChoicePages, TheReusedToneMarkPageAsksForEachLessonsOwnInitials) {
    // Later lessons show the page with their own syllables: the right items (a3..a6) begin with an
    // initial the lesson teaches, the wrong ones (a1, a2) with none of them.
    const struct {
        int lesson;
        std::vector<std::string> initials;
    } cases[] = {
        {3, {"b", "p", "m", "f"}},
        {5, {"d", "t", "n", "l"}},
        {6, {"g", "k", "h"}},
        {7, {"j", "q", "x"}},
    };
    for (const auto& c : cases) {
        LessonPage p(c.lesson, 2);
        SCOPED_TRACE(p.path);
        ASSERT_TRUE(p.shown());
        for (int k = 1; k <= 6; ++k) {
            const std::string text = fixture::textsIn(*p.get("a" + std::to_string(k)));
            bool taught = false;
            for (const std::string& i : c.initials) taught = taught || text.rfind(i, 0) == 0;
            EXPECT_EQ(taught, k >= 3) << "a" << k << " shows " << text;
        }
    }
}
