// The drawing canvas of every writing page that carries one, with the page's navigation around it.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "WritingFixture.h"
#include "runtime/Layer.h"

namespace writingtest {
namespace {

std::shared_ptr<rt::Layer> drawing(Writing& w) { return w.onAs<rt::Layer>("huabu"); }

// Counts the children of the drawing layer, one per stroke. Without a layer the result is -1, so a
// check for 0 also proves that the canvas exists.
int strokes(Writing& w) {
    const auto layer = drawing(w);
    return layer ? static_cast<int>(layer->childCount()) : -1;
}

// A scribble across the middle of the drawing area.
void scribble(Writing& w) { w.player().scribble(w.on("huabu_mask")->bounds()); }

struct CanvasCase {
    int lesson;
    const char* screen;
    double width;
};

TEST(WritingCanvas, EveryCanvasPageWritesRedLinesOfItsWidth) {
    // The width belongs to the page, not to the screen name: shu3 writes lines of 5 in the other
    // lessons listed but of 10 in lesson 30.
    const CanvasCase cases[] = {
        {1, "shu2", 10}, {2, "shu2", 10}, {11, "shu2", 10}, {25, "shu2", 10}, {17, "shu3", 5}, {18, "shu3", 5},
        {30, "shu", 10}, {30, "shu1", 10}, {30, "shu2", 10}, {30, "shu3", 10},
        {1, "shu3", 5},  {2, "shu3", 5},  {3, "shu3", 5},  {5, "shu3", 5},  {6, "shu3", 5},  {7, "shu3", 5},
        {9, "shu3", 5},  {10, "shu3", 5}, {13, "shu3", 5}, {14, "shu3", 5}, {15, "shu3", 5}, {20, "shu3", 5},
        {21, "shu3", 5},
    };
    for (const CanvasCase& c : cases) {
        SCOPED_TRACE(Writing::path(c.lesson, c.screen));
        Writing w;
        ASSERT_TRUE(w.open(c.lesson, c.screen));
        ASSERT_EQ(strokes(w), 0);
        scribble(w);
        ASSERT_EQ(strokes(w), 1);
        const auto stroke = std::dynamic_pointer_cast<rt::Layer>(drawing(w)->children().front());
        ASSERT_TRUE(stroke);
        ASSERT_EQ(stroke->segments().size(), 4u);
        // Style is kept per segment, so a check of the first one alone would miss a change partway
        // through the stroke.
        for (const rt::Segment& s : stroke->segments()) {
            EXPECT_EQ(s.style.width, c.width);
            EXPECT_EQ(s.style.color, 0xFF0000u);
        }
        // The pen stays above the drawing.
        const rt::ClipPtr page = w.page();
        EXPECT_GT(page->indexOf(*w.on("penmc")), page->indexOf(*drawing(w)));
    }
}

TEST(WritingCanvas, TheOwnPageButtonAndTheEntryPagesPrevStartAfresh) {
    const struct {
        int lesson;
        const char* screen;
        const char* button;
    } cases[] = {{1, "shu2", "a2"}, {11, "shu2", "a2"}, {17, "shu3", "a3"}, {30, "shu", "_prev"}, {30, "shu1", "btn"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Writing::path(c.lesson, c.screen) + " " + c.button);
        Writing w;
        ASSERT_TRUE(w.open(c.lesson, c.screen));
        scribble(w);
        scribble(w);
        ASSERT_EQ(strokes(w), 2);
        ASSERT_TRUE(w.click(c.button));
        ASSERT_TRUE(w.player().settle(20));
        // 0 and not -1: the page has a drawing layer again, and neither of the two strokes came
        // along.
        EXPECT_EQ(strokes(w), 0);
        // The pen lies above the drawing, so it has to let the pointer through to what is below
        // it.
        EXPECT_FALSE(w.on("penmc")->pointerHits());
    }
}

TEST(WritingCanvas, UndoAndClearAllTouchOnlyStrokes) {
    Writing w;
    ASSERT_TRUE(w.open(21, "shu3"));
    ASSERT_TRUE(w.click("b1"));  // marked; its press also started an empty stroke
    scribble(w);
    // One empty stroke from the press on b1 and one from the scribble.
    EXPECT_EQ(strokes(w), 2);
    ASSERT_TRUE(w.click("clear_btn"));  // its own press adds an empty stroke only where it lies inside
    ASSERT_TRUE(w.click("allClear_btn"));
    EXPECT_EQ(strokes(w), 0);
    EXPECT_EQ(w.clip("b1")->currentFrame(), 2) << "the mark stays";
    // Undo with nothing drawn must do no harm. If its own press adds an empty stroke, that is the
    // one it takes away, so the count is 0 either way.
    ASSERT_TRUE(w.click("clear_btn"));
    EXPECT_EQ(strokes(w), 0);
}

TEST(WritingCanvas, LeavingMidStrokeLeavesNoLineOnTheNewPage) {
    Writing w;
    ASSERT_TRUE(w.open(1, "shu2"));
    const rt::Box area = w.on("huabu_mask")->bounds();
    const rt::Point mid{(area.minX + area.maxX) / 2, (area.minY + area.maxY) / 2};
    w.player().press(mid);
    w.player().move({mid.x + 30, mid.y + 10});
    // The stroke counts from the press on, before any release.
    ASSERT_EQ(strokes(w), 1);
    // The page is changed through the host and not by a click, because a click would need the
    // pointer released first; here it is still down when the new page arrives.
    w.host().shuxieIndex = 2;
    w.host().shuxieLoader();
    ASSERT_TRUE(w.player().settle(20));
    w.player().move({mid.x + 60, mid.y + 30});
    w.player().move({mid.x + 90, mid.y + 40});
    w.player().release({mid.x + 90, mid.y + 40});
    // The new page saw moves and a release but no press of its own, so it must not have begun a
    // stroke.
    EXPECT_EQ(strokes(w), 0);
}

TEST(WritingCanvas, APageThatComesBackToFrame1KeepsOneDrawingLayerAndItsStrokes) {
    // A copy of lesson 1's page 2 whose timeline has three frames, so it plays through frame 1 again.
    fixture::CourseCopy copy;
    const auto file = copy.dir() / "Menu/lession1/shu2.json";
    nlohmann::json doc = nlohmann::json::parse(std::ifstream(file));
    doc["timeline"]["frames"] = 3;
    // The temporary stream closes at the end of this statement, so the whole file is written
    // before the page is opened.
    std::ofstream(file) << doc.dump();
    Writing w(copy.dir());
    ASSERT_TRUE(w.open(1, "shu2"));
    scribble(w);
    // With three frames, seven ticks enter frame 1 at least twice wherever they start; from frame
    // 1 they go 2, 3, 1, 2, 3, 1, 2.
    w.player().ticks(7);
    const rt::ClipPtr page = w.page();
    int layers = 0;
    // Goes through the children itself, since a lookup by name would return one layer and hide a
    // second; each match adds 1.
    for (const auto& child : page->children()) layers += child->name() == "huabu";
    EXPECT_EQ(layers, 1);
    EXPECT_EQ(strokes(w), 1);
    EXPECT_FALSE(w.player().log().contains("set up already"));
    // Its buttons, placed anew on frame 1, are wired again: one click, one load.
    while (page->currentFrame() != 1) w.player().ticks(1);
    // Drops the load line of the page's own opening, so that only loads caused by the click are
    // counted.
    w.player().clearTrace();
    ASSERT_TRUE(w.click("a1"));
    // Buttons wired twice would give 2 here, and buttons left unwired 0.
    EXPECT_EQ(w.traced("load "), 1);
}

}  // namespace
}  // namespace writingtest
