// The frame of every activity page the program binds, on every lesson that shows it.
#include <gtest/gtest.h>

#include "FrameAndDragClasses.h"
#include "PagePlayer.h"
#include "host/ScreenConventions.h"
#include "pages/StaticPages.h"
#include "program/Classes.h"

namespace {

// Lists, in order and each followed by a space, the tabs g1 to g8 that exist on the page and carry
// a Click handler named "gFun". A tab missing either is left out, so a gap in the wiring shows as
// a gap in the string.
std::string wiredTabs(fixture::PagePlayer& p) {
    std::string out;
    for (int k = 1; k <= 8; ++k) {
        auto tab = p.get("g" + std::to_string(k));
        if (tab && tab->hasHandler(rt::PointerEventType::Click, "gFun")) out += "g" + std::to_string(k) + " ";
    }
    return out;
}

// Spells the expected range in the format of wiredTabs, trailing space included, so that the two
// compare as plain strings: first 3 and last 5 give "g3 g4 g5 ".
std::string window(int page, int pages) {
    const host::TabWindow w = host::tabWindow(page, pages);
    std::string out;
    for (int k = w.first; k <= w.last; ++k) out += "g" + std::to_string(k) + " ";
    return out;
}

}  // namespace

TEST(PageFrame, EveryBoundPageWiresItsTabWindowAndItsBackCall) {
    // This registry only answers which class names are bound; the player p opens the pages.
    rt::Registry program;
    program::registerClasses(program);
    fixture::PagePlayer p;
    int pagesSeen = 0;
    for (const course::Lesson& lesson : course::lessons()) {
        for (const course::ScreenEntry& entry : lesson.screens) {
            if (entry.kind != course::ScreenKind::Activity || !program.hasScreen(entry.className)) continue;
            // The page number follows a two-letter prefix: "jy4" leaves "4", and stoi would throw
            // if no digit followed.
            const int page = std::stoi(std::string(entry.name.substr(2)));
            SCOPED_TRACE(lesson.path(entry.name) + " (" + std::string(entry.className) + ")");
            ASSERT_TRUE(p.open(lesson.number, page));
            ++pagesSeen;
            EXPECT_EQ(wiredTabs(p), window(page, lesson.activityPages()));
            // The back click comes last because it leaves the page; the next pass opens its own
            // page from scratch.
            ASSERT_TRUE(p.player.click("_back"));
            p.player.settle();
            const bool ordinary = lesson.kind == course::LessonKind::Ordinary;
            // shown() joins the contents of all three loader slots, so this equality also fails if
            // the old page is still in another slot.
            EXPECT_EQ(p.shown(), ordinary ? lesson.path("caidan") : "menu");
        }
    }
    // Unbound classes are skipped above, so without this floor the test would pass with no page
    // checked.
    EXPECT_GE(pagesSeen, 38);
}

TEST(PageFrame, AStaticPageAnswersOnlyItsBackButtonAndItsTabs) {
    const std::pair<int, int> pages[] = {{4, 7}, {19, 1}, {19, 2}};
    fixture::PagePlayer p;
    for (const auto& [lesson, page] : pages) {
        SCOPED_TRACE("lesson " + std::to_string(lesson) + " jy" + std::to_string(page));
        ASSERT_TRUE(p.open(lesson, page));
        rt::Clip& screen = *p.screen();
        // Points on the back button or a tab, or off the page (the start screen's own buttons).
        auto skip = [&](rt::Point at) {
            rt::ElementPtr hit = p.player.stage().pick(at);
            // Climbs from the element hit, so a picture or text inside a tab counts as the tab.
            // Reaching the screen first means the point belongs to the page; running out of
            // parents, or hitting nothing, means it lies outside and is skipped.
            for (rt::Element* e = hit.get(); e; e = e->parent()) {
                if (e == &screen) return false;
                if (e->name() == "_back" || (e->name().size() == 2 && e->name()[0] == 'g')) return true;
            }
            return true;
        };
        // The grid runs from 8 to 1016 across and from 8 to 752 down, 43 by 32 points, less those
        // skipped.
        for (double x = 8; x < 1024; x += 24) {
            for (double y = 8; y < 768; y += 24) {
                if (skip({x, y})) continue;
                p.player.click({x, y});
                p.player.ticks(1);
            }
        }
        // open() cleared the trace, so these counts cover the grid clicks alone.
        EXPECT_EQ(p.seen("load "), 0);
        EXPECT_EQ(p.seen("plays from") + p.seen("parks at"), 0);
        EXPECT_EQ(p.shown(), p.path);
        EXPECT_FALSE(p.player.window().quitRequested);
        // The page's own tab must still load it exactly once, which shows that the zeros above do
        // not come from a page that had stopped answering.
        ASSERT_TRUE(p.player.click("g" + std::to_string(page)));
        p.player.settle();
        EXPECT_EQ(p.seen("load " + p.path), 1);
    }
}

// The start screen's corner badge and window buttons lie above every page: nothing a page places
// (its back button, tabs, items, places, texts, clips) may sit under them, where the child could
// neither see nor take it.
TEST(PageFrame, NothingOfAPageLiesUnderTheStartScreensCornerButtons) {
    fixture::PagePlayer p;
    ASSERT_TRUE(p.started);
    rt::Clip& start = *p.player.stage().startScreen();
    std::vector<std::pair<std::string, rt::Box>> corners;
    for (const char* name : {host::Host::kJiaobiao, host::Host::kNormal, host::Host::kFull, host::Host::kExit})
        if (rt::ElementPtr e = start.child(name)) corners.emplace_back(name, e->bounds());
    // The loop passes over a name it cannot find; this count catches that before a missing corner
    // could make the checks below too easy.
    ASSERT_EQ(corners.size(), 4u);
    const auto own = fixture::frameAndDragClasses();
    for (const course::Lesson& lesson : course::lessons()) {
        for (int page = 1; page <= lesson.activityPages(); ++page) {
            ASSERT_TRUE(p.open(lesson.number, page));
            // The class is read from the open screen, so the page has to be loaded before it can
            // be passed over.
            if (!own.contains(p.screen()->className())) continue;
            SCOPED_TRACE(p.path);
            for (const rt::ElementPtr& e : p.screen()->children()) {
                const rt::Box box = e->bounds();
                if (!e->visible() || box.maxX - box.minX >= 1000) continue;  // the page's background
                for (const auto& [name, corner] : corners)
                    EXPECT_FALSE(box.intersects(corner)) << (e->name().empty() ? e->className() : e->name()) << " under " << name;
            }
        }
    }
}
