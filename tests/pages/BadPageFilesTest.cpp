// Page files that lack what their class needs, or whose frame 1 comes again: one log line naming
// what is missing, the rest of the page works, nothing is set up twice.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "../support/CourseCopy.h"
#include "LessonPage.h"
#include "pages/CanvasPages.h"
#include "pages/ChainPage.h"
#include "pages/PairingPages.h"

using fixture::LessonPage;

namespace {

using Json = nlohmann::json;

// A private copy of the course in which one page file is changed.
class ChangedCourse : public testsupport::CourseCopy {
public:
    // The change is made on construction, so the copy has to exist before the page that reads it
    // is opened.
    ChangedCourse(const std::string& page, const std::function<void(Json&)>& change) { edit(page, change); }
};

// Removes the first placement of that name and returns at once, because the erase invalidates the
// iterator. A name that is not found fails the test; otherwise an unchanged page would be tested
// as a damaged one.
void removePlacement(Json& places, const std::string& name) {
    for (auto it = places.begin(); it != places.end(); ++it)
        if (it->value("name", "") == name) {
            places.erase(it);
            return;
        }
    FAIL() << "no placement " << name;
}

}  // namespace

// With mc2 gone, nc2 has no partner. The pairs mc1 with nc1 and mc3 with nc3 still count as right,
// and nc2 with mc3 counts as the one wrong answer.
TEST(BadPageFiles, APairingPageWithoutMc2AnswersWithTheRest) {
    ChangedCourse course("Menu/lession10/jy1", [](Json& doc) { removePlacement(doc["timeline"]["place"], "mc2"); });
    LessonPage p(10, 1, course.dir());
    ASSERT_TRUE(p.shown());
    EXPECT_EQ(p.logged("no element \"mc2\""), 1);
    auto& board = p.board<pages::PairingPage>()->board;
    p.click("mc1");
    p.click("nc1");
    EXPECT_EQ(board.layer(1)->segments().size(), 1u);
    p.click("nc2");
    p.click("mc3");
    EXPECT_EQ(p.wrongs(), 1);
    p.click("mc3");
    p.click("nc3");
    EXPECT_EQ(p.rights(), 2);
}

// Without huabu_mask there is no area to draw in, so the scribble leaves huabu empty. The pen
// still follows the pointer on the next tick.
TEST(BadPageFiles, ACanvasPageWithoutItsAreaOpensNoStroke) {
    ChangedCourse course("Menu/lession3/jy1", [](Json& doc) { removePlacement(doc["timeline"]["place"], "huabu_mask"); });
    LessonPage p(3, 1, course.dir());
    ASSERT_TRUE(p.shown());
    EXPECT_EQ(p.logged("no element \"huabu_mask\""), 1);
    p.player.scribble(rt::Box::of(200, 200, 400, 300));
    auto& canvas = p.board<pages::CanvasPage>()->canvas;
    EXPECT_EQ(canvas.huabu()->childCount(), 0u);
    p.player.ticks(1);
    EXPECT_EQ(p.get("penmc")->position(), p.player.stage().pointer());
}

// Two separate losses: the pen itself, and the colour clip inside it. A stroke must be drawn in
// both cases, and in the second the pen must still follow the pointer.
TEST(BadPageFiles, ACanvasPageWithoutItsPenOrThePensColourClipStillDraws) {
    {
        ChangedCourse course("Menu/lession3/jy1", [](Json& doc) { removePlacement(doc["timeline"]["place"], "penmc"); });
        LessonPage p(3, 1, course.dir());
        EXPECT_EQ(p.logged("no element \"penmc\""), 1);
        p.player.scribble(p.get("huabu_mask")->bounds());
        p.player.ticks(1);
        EXPECT_EQ(p.board<pages::CanvasPage>()->canvas.huabu()->childCount(), 1u);
    }
    {
        // The colour clip is placed on the Pen symbol's own timeline, not on the page's, so the
        // edit goes through the library. The log gives its path from the page, penmc/color_mc.
        ChangedCourse course("Menu/lession3/jy1", [](Json& doc) { removePlacement(doc["library"]["Pen"]["timeline"]["place"], "color_mc"); });
        LessonPage p(3, 1, course.dir());
        EXPECT_EQ(p.logged("penmc/color_mc"), 1);
        p.player.scribble(p.get("huabu_mask")->bounds());
        p.player.ticks(1);
        EXPECT_EQ(p.get("penmc")->position(), p.player.stage().pointer());
        EXPECT_EQ(p.board<pages::CanvasPage>()->canvas.huabu()->childCount(), 1u);
    }
}

TEST(BadPageFiles, AChainPageWithoutTheSoundWrongLinksSilently) {
    // The wrong clip plays the same tone from its own timeline, so the tone stays, under another name.
    ChangedCourse course("Menu/lession29/jy1", [](Json& doc) {
        // The tone is copied before the old entry is erased, and the timelines that play it are
        // then pointed at the new name. That leaves one thing missing: the name "wrong" in the
        // library.
        Json& library = doc["library"];
        library["otherTone"] = library["wrong"];
        library.erase("wrong");
        for (auto& [name, symbol] : library.items()) {
            // Symbols without a timeline, or whose timeline has no sounds, are passed over.
            // Indexing them here would add empty entries to the file.
            if (!symbol.contains("timeline") || !symbol["timeline"].contains("sounds")) continue;
            for (Json& sound : symbol["timeline"]["sounds"])
                if (sound["sound"] == "wrong") sound["sound"] = "otherTone";
        }
    });
    LessonPage p(29, 1, course.dir());
    ASSERT_TRUE(p.shown());
    EXPECT_EQ(p.logged("no library sound \"wrong\""), 1);
    // Two wrong links, mc1 to nc2 and mc1 to nc3. Neither starts the sound, and the log still
    // holds the single line from set-up, not one per link.
    p.click("mc1");
    p.click("nc2");
    p.click("mc1");
    p.click("nc3");
    EXPECT_EQ(p.seen("sound wrong started"), 0);
    EXPECT_EQ(p.logged("no library sound \"wrong\""), 1);
    EXPECT_EQ(p.wrongs(), 0);
    p.click("mc1");
    p.click("nc1");
    EXPECT_EQ(p.board<pages::ChainPage>()->board.layer("sp", 1)->segments().size(), 1u);
}

// In ten ticks a timeline of three frames comes back to frame 1 three times. The page must keep
// its first set-up, and the log mentions the repetition once.
TEST(BadPageFiles, APageOfThreeFramesWithNoStopIsSetUpOnce) {
    ChangedCourse course("Menu/lession10/jy1", [](Json& doc) { doc["timeline"]["frames"] = 3; });
    LessonPage p(10, 1, course.dir());
    ASSERT_TRUE(p.shown());
    p.click("mc2");
    p.player.ticks(10);
    // Counts the children whose names start with "sp", each match adding 1. A second set-up would
    // raise the number above 5.
    int layers = 0;
    for (const auto& e : p.page().children()) layers += e->name().starts_with("sp");
    EXPECT_EQ(layers, 5);
    // mc2 was clicked before the timeline went round. It still glows, and the click on nc2
    // completes that same pair.
    EXPECT_TRUE(p.get("mc2")->glow());
    EXPECT_EQ(p.logged("set up already"), 1);
    p.click("nc2");
    EXPECT_EQ(p.rights(), 1);
    EXPECT_EQ(p.board<pages::PairingPage>()->board.layer(2)->segments().size(), 1u);
}
