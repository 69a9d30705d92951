// The drawing canvas on a small fixture (tests/fixtures/boards/canvas.json): a round area button
// `huabu_mask` centred on 200,150 with radius 80 (its box 120..280 by 70..230), the pen `penmc`
// (with `color_mc`) low in the file's display order, `clear_btn` and `allClear_btn` outside the
// box, `inner_btn` inside it. Events go through the real stage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardHarness.h"
#include "boards/DrawingCanvas.h"

using fixture::BoardHarness;

namespace {

constexpr rt::Point kCentre{200, 150}, kBoxCorner{122, 72}, kOutside{60, 150}, kBoxEdge{120, 150};

struct Canvas {
    explicit Canvas(boards::CanvasStyle style = {.width = 5, .penColor = 0x0000FF}) : canvas(style) {}
    boards::DrawingCanvas canvas;
    BoardHarness h{"canvas", [this](rt::Clip& page) { canvas.setUp(page); }};

    // A press where the pointer jumps to, with no move heard before it.
    void press(rt::Point p) { h.stage.pointerDown(p); }
    void move(rt::Point p) { h.stage.pointerMove(p); }
    void release(rt::Point p) { h.stage.pointerUp(p); }
    void click(const std::string& name) {
        const rt::Point p = h.get(name)->localToStage({0, 0});
        press(p);
        release(p);
    }
    // A stroke of `moves` moves from p to the right.
    void stroke(rt::Point p, int moves = 3) {
        press(p);
        for (int i = 1; i <= moves; ++i) move({p.x + 10 * i, p.y});
        release({p.x + 10 * moves, p.y});
    }
    std::size_t strokes() { return canvas.huabu()->childCount(); }
    std::vector<std::size_t> linesPerStroke() {
        std::vector<std::size_t> out;
        for (const auto& s : canvas.huabu()->children()) out.push_back(std::static_pointer_cast<rt::Layer>(s)->segments().size());
        return out;
    }
};

}  // namespace

TEST(DrawingCanvas, SetUpLayersThePageAndPenInOrder) {
    Canvas c;
    ASSERT_TRUE(c.h.started);
    auto& page = c.h.screen();
    const auto& kids = page.children();
    ASSERT_GE(kids.size(), 2u);
    EXPECT_EQ(kids.back()->name(), "penmc");
    EXPECT_EQ(kids[kids.size() - 2]->name(), "huabu");
    auto huabu = c.canvas.huabu();
    EXPECT_EQ(huabu->position(), (rt::Point{0, 0}));
    EXPECT_EQ(huabu->mask(), c.h.get("huabu_mask"));
    EXPECT_EQ(huabu->childCount(), 0u);
    EXPECT_FALSE(c.h.get("penmc")->pointerHits());
    EXPECT_EQ(c.h.get<rt::Clip>("penmc")->childAs<rt::Clip>("color_mc")->currentFrame(), 1);
    EXPECT_FALSE(c.canvas.isDown);
    EXPECT_EQ(c.canvas.penColor, 0x0000FFu);
    EXPECT_TRUE(c.h.get("clear_btn")->hasHandler(rt::PointerEventType::Click, "clearF"));
    EXPECT_TRUE(c.h.get("allClear_btn")->hasHandler(rt::PointerEventType::Click, "allClearF"));
}

TEST(DrawingCanvas, EventSequencesFollowTheStateTable) {
    struct Event {
        enum { Press, Move, Release } kind;
        rt::Point at;
    };
    struct Case {
        const char* what;
        std::vector<Event> events;
        std::vector<std::size_t> lines;  // per stroke layer, oldest first
        bool down;
    };
    using E = Event;
    const Case cases[] = {
        {"press inside, two moves, release: one stroke of two lines",
         {{E::Press, kCentre}, {E::Move, {210, 150}}, {E::Move, {220, 160}}, {E::Release, {220, 160}}}, {2}, false},
        {"a tap inside adds an empty stroke", {{E::Press, kCentre}, {E::Release, kCentre}}, {0}, false},
        {"a press outside and a drag draw nothing", {{E::Press, kOutside}, {E::Move, kCentre}, {E::Release, kCentre}}, {}, false},
        {"the box counts, edges included, not the round shape",
         {{E::Press, kBoxCorner}, {E::Move, kCentre}, {E::Release, kCentre}, {E::Press, kBoxEdge}, {E::Move, kCentre}},
         {1, 1}, true},
        {"a press inside while drawing ends the open stroke and starts a new one",
         {{E::Press, kCentre}, {E::Move, {210, 150}}, {E::Press, {230, 150}}, {E::Move, {240, 150}}, {E::Move, {250, 150}}},
         {1, 2}, true},
        {"a press outside while drawing goes on adding to the open stroke",
         {{E::Press, kCentre}, {E::Move, {210, 150}}, {E::Press, kOutside}, {E::Move, {70, 150}}}, {2}, true},
        {"moves while idle draw nothing", {{E::Move, kCentre}, {E::Move, {210, 150}}}, {}, false},
        {"a drag that leaves the area goes on in the same stroke",
         {{E::Press, kCentre}, {E::Move, {300, 150}}, {E::Move, {390, 150}}, {E::Move, {210, 150}}, {E::Release, {210, 150}}},
         {3}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Canvas cv;
        for (const Event& e : c.events) {
            if (e.kind == Event::Press) cv.press(e.at);
            if (e.kind == Event::Move) cv.move(e.at);
            if (e.kind == Event::Release) cv.release(e.at);
        }
        EXPECT_EQ(cv.linesPerStroke(), c.lines);
        EXPECT_EQ(cv.canvas.isDown, c.down);
    }
}

TEST(DrawingCanvas, EachMoveDrawsOneLineFromTheLastHeardPoint) {
    Canvas c({.width = 10, .penColor = 0x000000});
    c.press({150, 150});
    c.move({160, 150});
    c.move({200, 190});
    EXPECT_EQ(c.canvas.oldX, 200);
    EXPECT_EQ(c.canvas.oldY, 190);
    const auto& lines = c.canvas.bihua()->segments();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].from, (rt::Point{150, 150}));
    EXPECT_EQ(lines[0].to, (rt::Point{160, 150}));
    EXPECT_EQ(lines[1].from, (rt::Point{160, 150}));
    EXPECT_EQ(lines[1].to, (rt::Point{200, 190}));
    EXPECT_EQ(lines[1].style, (rt::LineStyle{10, 0x000000, 1}));
    EXPECT_EQ(c.canvas.bihua()->name(), "bihua");
    // A press outside still sets where the next line starts.
    c.press(kOutside);
    c.move({70, 150});
    EXPECT_EQ(c.canvas.bihua()->segments().back().from, kOutside);
}

TEST(DrawingCanvas, UndoAndClearAllRemoveStrokesNewestFirst) {
    Canvas c;
    c.stroke({150, 100}, 1);
    c.stroke({150, 130}, 2);
    c.stroke({150, 160}, 3);
    const auto oldest = c.canvas.huabu()->children().front();
    c.click("clear_btn");
    EXPECT_EQ(c.linesPerStroke(), (std::vector<std::size_t>{1, 2}));
    c.click("clear_btn");
    c.click("clear_btn");
    EXPECT_EQ(c.strokes(), 0u);
    c.click("clear_btn");  // on an empty canvas: nothing
    EXPECT_EQ(c.strokes(), 0u);
    c.stroke({150, 100});
    c.stroke({150, 130});
    c.click("allClear_btn");
    EXPECT_EQ(c.strokes(), 0u);
    c.click("allClear_btn");
    c.click("clear_btn");
    EXPECT_EQ(c.strokes(), 0u);
    // The layer, its mask, the pen and the values stay; drawing goes on.
    EXPECT_EQ(c.canvas.huabu()->mask(), c.h.get("huabu_mask"));
    EXPECT_EQ(c.canvas.penColor, 0x0000FFu);
    c.stroke({150, 100}, 2);
    EXPECT_EQ(c.linesPerStroke(), (std::vector<std::size_t>{2}));
    EXPECT_EQ(c.canvas.huabu()->parent(), &c.h.screen());
    (void)oldest;
}

TEST(DrawingCanvas, AControlInsideTheAreaStartsAStrokeOfItsOwn) {
    Canvas c;
    c.stroke({150, 100}, 2);
    c.click("inner_btn");  // a tap on a control inside the box: an empty stroke
    EXPECT_EQ(c.linesPerStroke(), (std::vector<std::size_t>{2, 0}));
    // Undo inside the area removes only the empty stroke its own press opened.
    c.h.get("clear_btn")->setPosition({200, 120});
    c.click("clear_btn");
    EXPECT_EQ(c.linesPerStroke(), (std::vector<std::size_t>{2, 0}));
    c.h.get("clear_btn")->setPosition({40, 270});
    c.click("clear_btn");
    EXPECT_EQ(c.linesPerStroke(), (std::vector<std::size_t>{2}));
}

TEST(DrawingCanvas, AStrokeStaysOpenUntilAReleaseIsHeard) {
    Canvas c;
    c.press(kCentre);
    c.move({210, 150});
    // The button comes up where the page does not hear it; later moves go on drawing, also during
    // a drag that began outside the area.
    c.move({220, 150});
    c.press(kOutside);
    c.move({80, 150});
    EXPECT_EQ(c.linesPerStroke(), (std::vector<std::size_t>{3}));
    EXPECT_TRUE(c.canvas.isDown);
    // A release anywhere on the stage, over no element of the page, closes it.
    c.release({-50, -50});
    c.move({90, 150});
    EXPECT_FALSE(c.canvas.isDown);
    EXPECT_EQ(c.linesPerStroke(), (std::vector<std::size_t>{3}));
}

TEST(DrawingCanvas, ThePenFollowsThePointerAfterATickAboveTheStrokes) {
    Canvas c;
    c.press(kCentre);
    c.move({230, 170});
    EXPECT_EQ(c.h.get("penmc")->position(), (rt::Point{360, 40})) << "the pen moves on the next frame";
    c.h.ticks(1);
    EXPECT_EQ(c.h.get("penmc")->position(), (rt::Point{230, 170}));
    EXPECT_EQ(c.h.screen().children().back()->name(), "penmc");
    // A click through the pen reaches the button below it.
    c.release({230, 170});
    c.move({40, 270});
    c.h.ticks(1);
    c.click("clear_btn");
    EXPECT_EQ(c.strokes(), 0u);
}

TEST(DrawingCanvas, WithoutTheAreaNoStrokeOpens) {
    boards::DrawingCanvas canvas({});
    BoardHarness h("canvas", [&canvas](rt::Clip& page) {
        page.removeChild(*page.child("huabu_mask"));
        page.removeChild(*page.child("penmc"));
        canvas.setUp(page);
    });
    ASSERT_TRUE(h.started);
    EXPECT_TRUE(h.log.contains("no element \"huabu_mask\""));
    EXPECT_TRUE(h.log.contains("no element \"penmc\""));
    h.stage.pointerDown(kCentre);
    h.stage.pointerMove({210, 150});
    h.stage.pointerUp({210, 150});
    EXPECT_EQ(canvas.huabu()->childCount(), 0u);
    h.ticks(2);
}
