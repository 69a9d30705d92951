#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "RenderTestSupport.h"
#include "render/Renderer.h"

using namespace rendertest;

namespace {

struct LineCase {
    const char* name;
    std::function<void(rt::Layer&)> draw;
    bool visible;
};
// Test listings show a case by its name.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class LineLooks : public ::testing::TestWithParam<LineCase> {};

// A 2-pixel line along y = 50 from x = 20 to x = 180 covers rows 49 and 50.
TEST_P(LineLooks, RedTwoPixelLineShowsOnlyWhereDrawnWithStyle) {
    render::Renderer r(200, 100);
    auto root = rt::Layer::create("root");
    auto layer = rt::Layer::create("lines");
    root->addChild(layer);
    GetParam().draw(*layer);
    r.render(*root);
    for (int x : {30, 100, 170}) {
        for (int y : {49, 50}) {
            const Rgba p = pixel(r.surface(), x, y);
            if (GetParam().visible) EXPECT_TRUE(isRed(p)) << x << "," << y << " " << describe(p);
            else EXPECT_TRUE(isWhite(p)) << x << "," << y << " " << describe(p);
        }
        EXPECT_TRUE(isWhite(pixel(r.surface(), x, 47))) << x;
        EXPECT_TRUE(isWhite(pixel(r.surface(), x, 52))) << x;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineLooks,
    ::testing::Values(
        LineCase{"WithStyle", [](rt::Layer& l) { l.lineStyle(2, 0xFF0000); l.moveTo({20, 50}); l.lineTo({180, 50}); }, true},
        LineCase{"WithoutStyle", [](rt::Layer& l) { l.moveTo({20, 50}); l.lineTo({180, 50}); }, false},
        LineCase{"AfterClear", [](rt::Layer& l) { l.lineStyle(2, 0xFF0000); l.moveTo({20, 50}); l.lineTo({180, 50}); l.clear(); }, false},
        // Clearing forgets the style too, so the next line leaves nothing.
        LineCase{"ClearedThenDrawnAgain", [](rt::Layer& l) {
             l.lineStyle(2, 0xFF0000); l.moveTo({20, 50}); l.lineTo({180, 50}); l.clear();
             l.moveTo({20, 50}); l.lineTo({180, 50}); }, false},
        LineCase{"ManyShortSegments", [](rt::Layer& l) {
             l.lineStyle(2, 0xFF0000); l.moveTo({20, 50});
             for (int i = 1; i <= 320; ++i) l.lineTo({20 + i * 0.5, 50}); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A layer with many lines keeps them drawn between frames; what shows must still follow every
// new line, a clear and a move of the layer.
TEST(LineRender, KeptLinesFollowNewLinesClearsAndMoves) {
    render::Renderer r(300, 200);
    auto root = rt::Layer::create("root");
    auto layer = rt::Layer::create("canvas");
    root->addChild(layer);
    layer->lineStyle(4, 0x0000FF);
    // Row after row of short strokes, one more each frame, as a child scribbles.
    const auto strokeAt = [&](int i) {
        const double y = 10 + (i / 40) * 8, x = 10 + (i % 40) * 6;
        if (i % 40 == 0) layer->moveTo({x, y});
        layer->lineTo({x + 6, y});
    };
    for (int i = 0; i < 400; ++i) {
        strokeAt(i);
        r.render(*root);
    }
    EXPECT_GT(r.lines().size(), 0u) << "a layer with many lines keeps them";
    EXPECT_TRUE(isBlue(pixel(r.surface(), 13, 10))) << "first line";
    EXPECT_TRUE(isBlue(pixel(r.surface(), 247, 82))) << "last line";
    EXPECT_TRUE(isWhite(pixel(r.surface(), 150, 100)));

    layer->setPosition({20, 100});
    r.render(*root);
    EXPECT_TRUE(isBlue(pixel(r.surface(), 33, 110))) << "lines moved with the layer";
    EXPECT_TRUE(isWhite(pixel(r.surface(), 13, 10))) << "nothing left at the old place";

    layer->clear();
    layer->lineStyle(4, 0xFF0000);
    layer->moveTo({0, 0});
    for (int i = 1; i <= 100; ++i) layer->lineTo({i * 2.0, 0});
    r.render(*root);
    EXPECT_TRUE(isRed(pixel(r.surface(), 120, 100))) << "new lines after the clear";
    EXPECT_TRUE(isWhite(pixel(r.surface(), 33, 110))) << "cleared lines are gone";
}

TEST(LineRender, LineAlphaAndLayerAlphaBlend) {
    render::Renderer r(100, 100);
    auto root = rt::Layer::create("root");
    auto layer = rt::Layer::create("lines");
    root->addChild(layer);
    layer->lineStyle(10, 0x000000, 0.5);
    layer->moveTo({10, 50});
    layer->lineTo({90, 50});
    layer->setAlpha(0.5);
    r.render(*root);
    const Rgba p = pixel(r.surface(), 50, 50);
    EXPECT_NEAR(p.r, 191, 3) << describe(p);  // black at a quarter over white
}

struct MaskCase {
    const char* name;
    bool buttonMask;
    int segments;
};
// Test listings show a case by its name.
void PrintTo(const MaskCase& c, std::ostream* os) { *os << c.name; }

class MaskedLines : public ::testing::TestWithParam<MaskCase> {};

// The drawing canvas shows strokes only inside its mask, and the mask itself never shows.
TEST_P(MaskedLines, StrokesShowOnlyInsideTheMask) {
    render::Renderer r(200, 200);
    TestDocument d;
    auto root = rt::Layer::create("root");
    auto layer = rt::Layer::create("canvas");
    root->addChild(layer);
    // The mask covers x 50..150, y 40..160, drawn in blue, placed at an offset inside its parent.
    auto holder = rt::Layer::create("holder");
    holder->setPosition({40, 30});
    root->addChild(holder);
    rt::ElementPtr mask;
    if (GetParam().buttonMask) {
        auto up = d.rect("up", 0, 0, 10, 10, 0x00FF00);
        auto over = d.rect("over", 10, 10, 100, 120, 0x0000FF);
        auto button = rt::Button::create(up, over, nullptr, nullptr);
        button->setLook(rt::Button::Look::Over);  // the look shown is the shape that masks
        mask = button;
    } else {
        mask = d.rect("mask", 10, 10, 100, 120, 0x0000FF);
    }
    holder->addChild(mask);
    layer->setMask(mask);

    layer->lineStyle(6, 0xFF0000);
    layer->moveTo({0, 100});
    const int n = GetParam().segments;
    for (int i = 1; i <= n; ++i) layer->lineTo({200.0 * i / n, 100});
    r.render(*root);

    EXPECT_TRUE(isRed(pixel(r.surface(), 100, 100))) << describe(pixel(r.surface(), 100, 100));
    EXPECT_TRUE(isRed(pixel(r.surface(), 52, 100)));
    EXPECT_TRUE(isRed(pixel(r.surface(), 147, 100)));
    EXPECT_TRUE(isWhite(pixel(r.surface(), 47, 100))) << describe(pixel(r.surface(), 47, 100));
    EXPECT_TRUE(isWhite(pixel(r.surface(), 153, 100)));
    EXPECT_TRUE(isWhite(pixel(r.surface(), 100, 60))) << "the mask itself is not drawn";
    EXPECT_TRUE(isWhite(pixel(r.surface(), 55, 45)));

    // The mask is found where it is now.
    holder->setPosition({0, 30});
    r.render(*root);
    EXPECT_TRUE(isRed(pixel(r.surface(), 15, 100)));
    EXPECT_TRUE(isWhite(pixel(r.surface(), 130, 100)));
}

INSTANTIATE_TEST_SUITE_P(Cases, MaskedLines,
                         ::testing::Values(MaskCase{"ShapeFewLines", false, 4}, MaskCase{"ShapeManyLines", false, 300},
                                           MaskCase{"ButtonFewLines", true, 4}, MaskCase{"ButtonManyLines", true, 300}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
