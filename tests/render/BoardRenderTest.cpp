// What the pairing board and the drawing canvas show, read back from the renderer's pixels, on
// the fixtures of tests/fixtures/boards.
#include <gtest/gtest.h>

#include "../boards/BoardHarness.h"
#include "RenderTestSupport.h"
#include "boards/DrawingCanvas.h"
#include "boards/PairingBoard.h"
#include "render/Renderer.h"

using fixture::BoardHarness;
using rendertest::isRed;
using rendertest::isWhite;
using rendertest::pixel;

namespace {

void click(BoardHarness& h, const char* name) {
    const rt::Point p = h.get(name)->localToStage({0, 0});
    h.stage.pointerMove(p);
    h.stage.pointerDown(p);
    h.stage.pointerUp(p);
}

struct Pairing {
    boards::PairingBoard board{5};
    BoardHarness h{"pairing", [this](rt::Clip& page) {
                       boards::FeedbackClips f;
                       f.find(page);
                       board.setUp(page, f);
                   }};
    render::Renderer r{400, 300};
    cairo_surface_t* draw() {
        r.render(h.stage.root());
        return r.surface();
    }
};

// Red pixels in the column at x between y0 and y1.
int redIn(cairo_surface_t* s, int x, int y0, int y1) {
    int n = 0;
    for (int y = y0; y <= y1; ++y) n += isRed(pixel(s, x, y));
    return n;
}

}  // namespace

TEST(BoardRender, ARightPairShowsARedTwoPixelLineAndAWrongCloseNone) {
    Pairing p;
    click(p.h, "mc2");
    click(p.h, "nc2");
    cairo_surface_t* s = p.draw();
    // Between the cards, on the line from (60,90) to (340,90): about two pixels of red.
    const int red = redIn(s, 150, 80, 100);
    EXPECT_GE(red, 1);
    EXPECT_LE(red, 3);
    click(p.h, "mc4");
    click(p.h, "nc5");
    s = p.draw();
    for (int x : {120, 200, 280}) EXPECT_EQ(redIn(s, x, 180, 250), 0) << x;
}

TEST(BoardRender, AFeedbackClipLiesOverALine) {
    Pairing p;
    click(p.h, "mc3");
    click(p.h, "nc3");  // the line of pair 3 runs through duimc's place, and duimc plays
    p.h.ticks(1);
    cairo_surface_t* s = p.draw();
    const rendertest::Rgba dot = pixel(s, 200, 140);  // the clip's dot, #3bb273, not the red line under it
    EXPECT_TRUE(dot.r == 59 && dot.g == 178 && dot.b == 115) << rendertest::describe(dot);
    EXPECT_GE(redIn(s, 160, 130, 150), 1);
}

TEST(BoardRender, StrokesShowOnlyInsideTheRoundAreaAndThePenLiesAbove) {
    boards::DrawingCanvas canvas({.width = 9, .penColor = 0xFF0000});
    BoardHarness h("canvas", [&canvas](rt::Clip& page) { canvas.setUp(page); });
    // From the box's corner, outside the circle, across its middle to the far corner.
    h.stage.pointerDown({122, 72});
    for (int i = 1; i <= 10; ++i) h.stage.pointerMove({122 + 15.6 * i, 72 + 15.6 * i});
    h.stage.pointerUp({278, 228});
    render::Renderer r(400, 300);
    r.render(h.stage.root());
    EXPECT_TRUE(isRed(pixel(r.surface(), 200, 150))) << rendertest::describe(pixel(r.surface(), 200, 150));
    EXPECT_TRUE(isWhite(pixel(r.surface(), 127, 77))) << rendertest::describe(pixel(r.surface(), 127, 77));
    EXPECT_TRUE(isWhite(pixel(r.surface(), 273, 223)));
    // The pen follows to the middle of the stroke and is drawn over it.
    h.stage.pointerMove({200, 150});
    h.ticks(1);
    r.render(h.stage.root());
    EXPECT_TRUE(rendertest::isBlue(pixel(r.surface(), 200, 150))) << rendertest::describe(pixel(r.surface(), 200, 150));
}
