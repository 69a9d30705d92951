#include <gtest/gtest.h>

#include <functional>

#include "RenderTestSupport.h"
#include "render/Renderer.h"
#include "runtime/Registry.h"
#include "runtime/SoundSystem.h"
#include "runtime/Stage.h"

using namespace rendertest;

namespace {

// The largest difference of any channel between two surfaces of the same size.
int largestDifference(cairo_surface_t* a, cairo_surface_t* b) {
    cairo_surface_flush(a);
    cairo_surface_flush(b);
    const int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
    const int stride = cairo_image_surface_get_stride(a);
    const unsigned char* pa = cairo_image_surface_get_data(a);
    const unsigned char* pb = cairo_image_surface_get_data(b);
    int worst = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w * 4; ++x) worst = std::max(worst, std::abs(pa[y * stride + x] - pb[y * stride + x]));
    return worst;
}

struct Step {
    const char* name;
    std::function<void()> change;
    bool small;  // only a small part of the stage needs drawing again
};

// renderIfChanged draws again only what changed; after every kind of change its picture must be
// the one a full redraw gives.
TEST(PartialRedraw, EveryChangeLooksAsAFullRedraw) {
    rt::DebugLog log;
    rt::RecordingWindow window;
    rt::SimulatedSoundSystem sound;
    rt::Registry registry;
    rt::Stage stage({std::filesystem::temp_directory_path(), &sound, &window, &log, &registry});
    TestDocument d;
    d.doc->fonts = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"};

    auto screen = rt::Layer::create("screen");
    stage.root().addChild(screen);
    auto back = d.rect("back", 0, 0, 300, 200, 0xDDEEFF);
    screen->addChild(back);
    auto tile = rt::Layer::create("tile");
    tile->addChild(d.rect("tileFace", 0, 0, 40, 30, 0x43A047));
    rt::TextDef label;
    label.text = "pīn 拼";
    label.font = "DejaVu Sans";
    label.size = 14;
    label.width = 40;
    label.height = 20;
    tile->addChild(d.text("tileText", label));
    tile->setPosition({20, 20});
    screen->addChild(tile);
    auto other = d.rect("other", 0, 0, 50, 50, 0xE53935);
    other->setPosition({40, 30});
    screen->addChild(other);
    auto button = rt::Button::create(d.rect("up", 0, 0, 60, 20, 0x1E88E5), d.rect("over", 0, 0, 60, 20, 0xFDD835), nullptr, nullptr);
    button->setPosition({200, 20});
    screen->addChild(button);
    auto canvas = rt::Layer::create("canvas");
    screen->addChild(canvas);
    auto mask = d.rect("mask", 150, 80, 140, 110, 0x000000);
    screen->addChild(mask);
    canvas->setMask(mask);
    canvas->lineStyle(5, 0x8E24AA);
    canvas->moveTo({140, 100});
    int pen = 0;
    const auto scribble = [&](int n) {
        for (int i = 0; i < n; ++i, ++pen) canvas->lineTo({140.0 + (pen * 7) % 160, 90.0 + (pen * 13) % 100});
    };
    scribble(100);

    const std::vector<Step> steps = {
        {"one more line", [&] { scribble(1); }, true},
        {"many more lines", [&] { scribble(80); }, false},
        {"tile moves", [&] { tile->setPosition({60, 40}); }, true},
        {"tile raised above the red square", [&] { screen->raiseToTop(*tile); }, false},
        {"tile put below the red square again", [&] { screen->addChildBelow(tile, *other); }, false},
        {"button hovered", [&] { button->setLook(rt::Button::Look::Over); }, true},
        {"tile glows", [&] { tile->setGlow({}); }, true},
        {"glowing tile's face grows", [&] { tile->children()[0]->setScale(1.3, 1); }, true},
        {"glow cleared", [&] { tile->clearFilters(); }, true},
        {"tile half transparent as a whole", [&] { tile->setAlpha(0.5); }, true},
        {"red square half transparent", [&] { other->setAlpha(0.5); }, true},
        {"red square hidden", [&] { other->setVisible(false); }, true},
        {"hidden square moves", [&] { other->setPosition({100, 100}); }, true},
        {"red square removed", [&] { screen->removeChild(*other); }, false},
        {"mask moves", [&] { mask->setPosition({-40, 0}); }, false},
        {"canvas cleared", [&] { canvas->clear(); }, false},
        {"line without style", [&] { canvas->lineTo({10, 10}); }, true},
        {"new style and lines", [&] { canvas->lineStyle(3, 0xFF0000); canvas->moveTo({150, 100}); scribble(5); }, true},
        {"tile rotated and scaled", [&] { tile->setRotation(30); tile->setScale(1.5, 1.5); }, true},
        {"screen moves", [&] { screen->setPosition({5, 3}); }, false},
        {"new element on top", [&] { screen->addChild(d.rect("late", 10, 150, 30, 30, 0x000000)); }, true},
    };

    render::Renderer partial(300, 200), full(300, 200);
    // Both draw every frame, so both keep their lines the same way.
    ASSERT_TRUE(partial.renderIfChanged(stage));
    full.render(stage.root());
    for (const auto& step : steps) {
        step.change();
        partial.renderIfChanged(stage);
        full.render(stage.root());
        EXPECT_LE(largestDifference(partial.surface(), full.surface()), 1) << step.name;
        if (step.small) {
            const rt::Box& area = partial.drawnArea();
            EXPECT_LT(area.width() * area.height(), 0.5 * 300 * 200) << step.name;
        }
    }
    EXPECT_FALSE(partial.renderIfChanged(stage));
}

}  // namespace
