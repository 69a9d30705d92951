/*
 * Draws one stage with a renderer that repaints only what changed and with others that paint
 * everything, and compares the pixels. The first three tests walk a table of changes applied to
 * one living tree, so each step starts from the state the earlier ones left and the order of a
 * table matters. Counters and byte totals of the partial renderer are checked too, because a right
 * picture alone does not tell whether kept drawings were reused. The last two tests use the stroke
 * area only and check what is kept on its sheet and how much memory that takes.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <functional>

#include "RenderTestSupport.h"
#include "render/Renderer.h"
#include "runtime/Clip.h"
#include "runtime/Registry.h"
#include "runtime/SoundSystem.h"
#include "runtime/Stage.h"

using namespace rendertest;

namespace {

// The largest difference of any channel between two surfaces of the same size.
int largestDifference(cairo_surface_t* a, cairo_surface_t* b) {
    // Cairo may hold back drawing, so both surfaces are flushed before their bytes are read
    // directly.
    cairo_surface_flush(a);
    cairo_surface_flush(b);
    const int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
    // One stride serves both surfaces, which holds only when width and pixel format are equal. The
    // inner loop stops at w * 4 bytes, so padding at the end of a row is never compared.
    const int stride = cairo_image_surface_get_stride(a);
    const unsigned char* pa = cairo_image_surface_get_data(a);
    const unsigned char* pb = cairo_image_surface_get_data(b);
    int worst = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w * 4; ++x) worst = std::max(worst, std::abs(pa[y * stride + x] - pb[y * stride + x]));
    return worst;
}

// The changes capture the test's locals by reference and run later, inside the loop, so those
// locals must outlive the table.
struct Step {
    const char* name;
    std::function<void()> change;
    // True demands that the drawn area stays under half the stage, 30000 of 60000 square pixels.
    // False demands nothing about the area; the pictures are compared either way.
    bool small;  // only a small part of the stage needs drawing again
};

// renderIfChanged draws again only what changed; after every kind of change its picture must be
// the one a full redraw gives.
TEST(PartialRedraw, EveryChangeLooksAsAFullRedraw) {
    rt::DebugLog log;
    rt::RecordingWindow window;
    rt::SimulatedSoundSystem sound;
    rt::Registry registry;
    // The stage is handed addresses of the locals above it. Being declared later it is destroyed
    // first, so those addresses stay valid for its whole life.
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
    // Mixes an accented Latin letter with a Chinese character, so the label depends on more than
    // plain ASCII glyphs.
    label.text = "pīn 拼";
    label.font = "DejaVu Sans";
    label.size = 14;
    label.width = 40;
    label.height = 20;
    tile->addChild(d.text("tileText", label));
    tile->setPosition({20, 20});
    screen->addChild(tile);
    // The square covers x 40..90, y 30..80 and the tile x 20..60, y 20..50. They overlap in x
    // 40..60, y 30..50, which is where the later changes of stacking order become visible.
    auto other = d.rect("other", 0, 0, 50, 50, 0xE53935);
    other->setPosition({40, 30});
    screen->addChild(other);
    auto button = rt::Button::create(d.rect("up", 0, 0, 60, 20, 0x1E88E5), d.rect("over", 0, 0, 60, 20, 0xFDD835), nullptr, nullptr);
    button->setPosition({200, 20});
    screen->addChild(button);
    auto canvas = rt::Layer::create("canvas");
    screen->addChild(canvas);
    // The mask spans x 150..290 while the scribbled points run from x 140 to 299, so lines cross
    // both its left and right edges.
    auto mask = d.rect("mask", 150, 80, 140, 110, 0x000000);
    screen->addChild(mask);
    canvas->setMask(mask);
    canvas->lineStyle(5, 0x8E24AA);
    canvas->moveTo({140, 100});
    // The counter lives outside the lambda, so a later scribble goes on where the last one
    // stopped. Point 0 is (140, 90), point 1 is (147, 103); the pattern repeats only after 800
    // points, far more than the steps draw.
    int pen = 0;
    const auto scribble = [&](int n) {
        for (int i = 0; i < n; ++i, ++pen) canvas->lineTo({140.0 + (pen * 7) % 160, 90.0 + (pen * 13) % 100});
    };
    scribble(100);

    // Several steps need the ones before them: the square must still be a child when the tile is
    // put below it, it is hidden before it is moved unseen, and the line without style relies on
    // the clear just before having dropped the style.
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
        // One level out of 255 is allowed in each channel, which leaves room for rounding when a
        // part is blended again but not for a stale or missing piece.
        EXPECT_LE(largestDifference(partial.surface(), full.surface()), 1) << step.name;
        if (step.small) {
            const rt::Box& area = partial.drawnArea();
            EXPECT_LT(area.width() * area.height(), 0.5 * 300 * 200) << step.name;
        }
    }
    // Nothing has changed since the last step was drawn, so the call must report that there was no
    // work. The full renders in between must not count as changes.
    EXPECT_FALSE(partial.renderIfChanged(stage));
}

struct RasterStep {
    const char* name;
    std::function<void()> change;
    // True means the count of rasters made must not rise in the frame that shows the change. False
    // makes no claim, as a subtree that changed may or may not be made again at once.
    bool keepsRaster;  // the change leaves the kept rasters as they are
};

// Subtrees that stay unchanged are kept as rasters and composited. After every kind of change to
// a kept subtree, and once the changed one is kept again, the partial redraw must look as a full
// redraw and as a renderer that draws everything afresh.
TEST(PartialRedraw, RetainedRastersLookAsAFullRedraw) {
    rt::DebugLog log;
    rt::RecordingWindow window;
    rt::SimulatedSoundSystem sound;
    rt::Registry registry;
    rt::Stage stage({std::filesystem::temp_directory_path(), &sound, &window, &log, &registry});
    TestDocument d;
    d.doc->fonts = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"};
    // The process id in the name keeps test processes that run at the same time from writing each
    // other's picture.
    const auto png = std::filesystem::temp_directory_path() / ("playroom-raster-" + std::to_string(::getpid()) + ".png");
    {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 40, 40);
        cairo_t* cr = cairo_create(s);
        cairo_pattern_t* grad = cairo_pattern_create_linear(0, 0, 40, 40);
        cairo_pattern_add_color_stop_rgb(grad, 0, 0.9, 0.2, 0.1);
        // The gradient ends at alpha 0.4, so the picture is partly see-through and a wrong blend
        // with the background would show in the comparison.
        cairo_pattern_add_color_stop_rgba(grad, 1, 0.1, 0.3, 0.9, 0.4);
        cairo_set_source(cr, grad);
        cairo_paint(cr);
        cairo_pattern_destroy(grad);
        cairo_destroy(cr);
        cairo_surface_write_to_png(s, png.c_str());
        cairo_surface_destroy(s);
    }

    auto screen = rt::Layer::create("screen");
    stage.root().addChild(screen);
    screen->addChild(d.rect("back", 0, 0, 300, 200, 0xDDEEFF));
    // Something far off that changes every frame, as an animated clip does, so frames keep coming.
    auto ticker = d.rect("ticker", 0, 0, 6, 6, 0x000000);
    // The ticker covers x 290..296, y 190..196, clear of the other elements, so its changes do not
    // touch the subtrees meant to stay unchanged.
    ticker->setPosition({290, 190});
    screen->addChild(ticker);

    rt::TextDef label;
    label.text = "pīn 拼";
    label.font = "DejaVu Sans";
    label.size = 16;
    label.width = 60;
    label.height = 24;
    auto card = rt::Layer::create("card");
    card->setPosition({20, 20});
    auto inner = rt::Layer::create("inner");
    auto face = d.shape("face", {rectItem(0, 0, 70, 50, 0x43A047)});
    inner->addChild(face);
    auto text = d.text("text", label);
    text->setPosition({4, 12});
    inner->addChild(text);
    rt::TimelineDef frames;
    frames.frames = 2;
    frames.scenes = {{"scene1", 1, 2}};
    // The returned shapes of both dots are dropped on purpose: the calls are made to enter the
    // definitions in the document's library, where the timeline placements name them. Frame 1
    // shows dotA and frame 2 shows dotB.
    d.rect("dotA", 0, 0, 10, 10, 0xFF0000);
    d.shape("dotB", {[] { auto i = rectItem(0, 0, 12, 12, 0x0000FF); i.type = rt::ShapeItem::Type::Ellipse; return i; }()});
    frames.placements = {{"dotA", "", 1, 1, {rt::Key{1, 50, 30}}, true}, {"dotB", "", 2, 2, {rt::Key{2, 48, 28}}, true}};
    auto anim = rt::Clip::create(d.doc, frames, "dots", nullptr);
    inner->addChild(anim);
    card->addChild(inner);
    screen->addChild(card);
    anim->start();

    auto framed = rt::Layer::create("framed");
    framed->setPosition({120, 30});
    framed->addChild(d.rect("framedFace", 0, 0, 80, 60, 0xFDD835));
    auto framedText = d.text("framedText", label);
    framedText->setPosition({8, 20});
    framed->addChild(framedText);
    screen->addChild(framed);
    // The framed layer spans x 120..200, y 30..90 and the mask x 110..170, y 40..120, so x
    // 120..170, y 40..90 shows. Once the mask has moved by (-20, 10) this shrinks to x 120..150, y
    // 50..90.
    auto mask = d.shape("frameMask", {rectItem(110, 40, 60, 80, 0)});
    screen->addChild(mask);
    framed->setMask(mask);

    auto picture = d.picture("picture", png, 40, 40);
    // The half pixel matters: the later move to x 210.5 is a shift of exactly -10, so the raster
    // can be reused although neither position is whole.
    picture->setPosition({220.5, 120});
    picture->setScale(1.3, 1.3);
    screen->addChild(picture);

    // What counts for a move is the shift since the last position, not the position itself. From
    // (20, 20) to (23, 18) is whole, to (23.5, 18.25) is not, and from there to (25.5, 20.25) is
    // whole again, by (2, 2). Changing a card position earlier in the table can therefore alter
    // what a later step proves.
    const std::vector<RasterStep> steps = {
        {"card moves by whole pixels", [&] { card->setPosition({23, 18}); }, true},
        {"card moves by part of a pixel", [&] { card->setPosition({23.5, 18.25}); }, false},
        {"card scaled", [&] { card->setScale(1.2, 0.9); }, false},
        {"card turned", [&] { card->setRotation(10); }, false},
        {"card half transparent", [&] { card->setAlpha(0.5); }, false},
        {"card opaque again", [&] { card->setAlpha(1); }, false},
        {"clip deep inside changes frame", [&] { anim->parkAt(2); }, false},
        {"text added deep inside", [&] { auto t = d.text("late", label); t->setPosition({10, 30}); inner->addChild(t); }, false},
        {"child removed deep inside", [&] { inner->removeChild(*face); }, false},
        {"child deep inside moves", [&] { text->setPosition({2, 2}); }, false},
        {"child deep inside hidden", [&] { text->setVisible(false); }, false},
        {"card glows", [&] { rt::Glow g; g.color = 0xFF00FF; card->setGlow(g); }, false},
        {"glowing card moves by whole pixels", [&] { card->setPosition({25.5, 20.25}); }, true},
        {"glow cleared", [&] { card->clearFilters(); }, false},
        {"mask moves", [&] { mask->setPosition({-20, 10}); }, true},
        {"masked element moves by whole pixels", [&] { framed->setPosition({124, 30}); }, true},
        {"scaled picture moves by whole pixels", [&] { picture->setPosition({210.5, 118}); }, true},
        {"scaled picture scaled again", [&] { picture->setScale(1.1, 1.4); }, false},
        {"card goes", [&] { screen->removeChild(*card); }, true},
    };

    render::Renderer partial(300, 200), full(300, 200);
    const auto frame = [&] {
        // Toggles between two whole numbers, which a double holds exactly, so the equality test is
        // reliable and every frame has a change to draw.
        ticker->setX(ticker->x() == 290 ? 291 : 290);
        partial.renderIfChanged(stage);
        full.render(stage.root());
    };
    // The full renderer repaints everything but carries kept drawings from frame to frame; the
    // fresh one has no past at all. Comparing with both catches an error that the two long-lived
    // renderers share.
    const auto compare = [&](const std::string& what) {
        render::Renderer fresh(300, 200);
        fresh.render(stage.root());
        EXPECT_LE(largestDifference(partial.surface(), full.surface()), 1) << what;
        EXPECT_LE(largestDifference(partial.surface(), fresh.surface()), 1) << what;
    };
    partial.renderIfChanged(stage);
    full.render(stage.root());
    // Gives the unchanged subtrees a few frames in which to become kept rasters.
    for (int i = 0; i < 3; ++i) frame();
    // Without any kept raster the steps below would pass while testing nothing of interest, so the
    // test stops here.
    ASSERT_GT(partial.rasters().size(), 0u);
    compare("settled");
    for (const auto& step : steps) {
        const std::uint64_t made = partial.rasters().made();
        step.change();
        partial.renderIfChanged(stage);
        full.render(stage.root());
        compare(step.name);
        if (step.keepsRaster) {
            // The compare in between renders only with a separate fresh renderer, so this count
            // reflects the step's single partial frame.
            EXPECT_EQ(partial.rasters().made(), made) << step.name;
        }
        // Lets the changed subtree settle again, so that the next step also starts from kept
        // rasters.
        for (int i = 0; i < 3; ++i) frame();
        compare(std::string(step.name) + ", kept again");
    }
    std::filesystem::remove(png);
}

// A drawing area as the canvas page makes it: a layer per stroke inside a masked layer.
struct StrokeArea {
    rt::DebugLog log;
    rt::RecordingWindow window;
    rt::SimulatedSoundSystem sound;
    rt::Registry registry;
    // Members are initialised in the order of declaration, so the four objects whose addresses go
    // in here must stay above the stage, and the document must stay above the mask built from it.
    rt::Stage stage{{std::filesystem::temp_directory_path(), &sound, &window, &log, &registry}};
    TestDocument d;
    std::shared_ptr<rt::Layer> screen = rt::Layer::create("screen");
    std::shared_ptr<rt::Layer> area = rt::Layer::create("area");
    std::shared_ptr<rt::Shape> mask = d.shape("mask", {rectItem(20, 20, 250, 160, 0)});
    // Counts strokes ever made and does not go down when one is removed, so new strokes keep
    // varying. Stroke 5 gets width 8, the second colour and the start (125, 95).
    int made = 0;

    StrokeArea() {
        stage.root().addChild(screen);
        screen->addChild(d.rect("back", 0, 0, 300, 200, 0xFFF3C4));
        screen->addChild(area);
        screen->addChild(mask);
        area->setMask(mask);
        for (int i = 0; i < 24; ++i) stroke(30);
    }
    // A new stroke of n lines on top, crossing the ones before it and the mask's edge.
    std::shared_ptr<rt::Layer> stroke(int n) {
        auto layer = rt::Layer::create("bihua");
        area->addChild(layer);
        const std::uint32_t colours[] = {0xE53935, 0x1E88E5, 0x43A047, 0x000000};
        layer->lineStyle(6 + made % 3, colours[made % 4]);
        layer->moveTo({10.0 + (made * 23) % 260, 10.0 + (made * 17) % 180});
        grow(*layer, n);
        ++made;
        return layer;
    }
    // Goes on from the layer's pen: from (125, 95) the first two lines end at (142, 106) and (160,
    // 124). Passing 290 or 190 wraps round, so x 280 + 17 becomes 7 and the line runs back across
    // the area. The index restarts with each call, so many calls with n = 1 draw a different path
    // from one call with a large n.
    void grow(rt::Layer& layer, int n) {
        for (int i = 0; i < n; ++i) {
            const rt::Point p = layer.pen();
            layer.lineTo({std::fmod(p.x + 17 + i % 5, 290.0), std::fmod(p.y + 11 + (i * 7) % 9, 190.0)});
        }
    }
    // The last child is the topmost. The area must not be empty and its last child must be a
    // Layer, since the cast is unchecked.
    rt::Layer& top() { return static_cast<rt::Layer&>(*area->children().back()); }
};

struct AreaStep {
    const char* name;
    std::function<void(StrokeArea&)> change;
    bool small;     // only a small part of the stage needs drawing again
    // An exact count for the one partial frame after the change, so both too many and too few
    // rebuilds fail.
    int rebuilds;   // times the kept strokes are drawn again from all of them
};

// The finished strokes of a drawing area are kept on one sheet. After every change the partial
// redraw must look as a full redraw, and as a renderer that never saw the earlier frames; only
// changes to finished strokes draw the sheet again, once.
TEST(PartialRedraw, StrokeAreaChangesLookAsAFullRedraw) {
    StrokeArea a;
    // Changes made before one frame share one rebuild, so undoing twice costs the same as once.
    // Strokes added on top cost none, and neither does clearing all; the strokes drawn after that
    // need one. The loops that hide and show use i + 1 < childCount(), which leaves out the top
    // stroke and cannot wrap below zero: with 24 strokes at that point they reach 23.
    const std::vector<AreaStep> steps = {
        {"the top stroke grows", [](StrokeArea& a) { a.grow(a.top(), 1); }, true, 0},
        {"the top stroke grows a lot", [](StrokeArea& a) { a.grow(a.top(), 40); }, false, 0},
        {"a new stroke begins", [](StrokeArea& a) { a.stroke(1); }, false, 0},
        {"the new stroke grows", [](StrokeArea& a) { a.grow(a.top(), 3); }, true, 0},
        {"three strokes at once", [](StrokeArea& a) { for (int i = 0; i < 3; ++i) a.stroke(5); }, false, 0},
        {"undo: the top stroke goes", [](StrokeArea& a) { a.area->removeChild(a.top()); }, false, 1},
        {"undo twice", [](StrokeArea& a) { a.area->removeChild(a.top()); a.area->removeChild(a.top()); }, false, 1},
        {"a finished stroke grows", [](StrokeArea& a) { a.grow(static_cast<rt::Layer&>(*a.area->children()[2]), 4); }, false, 1},
        {"a finished stroke hidden", [](StrokeArea& a) { a.area->children()[3]->setVisible(false); }, false, 1},
        {"a finished stroke cleared", [](StrokeArea& a) { static_cast<rt::Layer&>(*a.area->children()[4]).clear(); }, false, 1},
        {"a stroke taken from the middle", [](StrokeArea& a) { a.area->removeChild(*a.area->children()[5]); }, false, 1},
        {"more strokes hidden at once than a container lists", [](StrokeArea& a) { for (std::size_t i = 0; i + 1 < a.area->childCount(); ++i) a.area->children()[i]->setVisible(false); }, false, 1},
        {"and shown again", [](StrokeArea& a) { for (std::size_t i = 0; i + 1 < a.area->childCount(); ++i) a.area->children()[i]->setVisible(true); }, false, 1},
        {"the mask moves", [](StrokeArea& a) { a.mask->setPosition({15, -10}); }, false, 0},
        {"the area moves", [](StrokeArea& a) { a.area->setPosition({-12, 7}); }, false, 1},
        {"the area half transparent", [](StrokeArea& a) { a.area->setAlpha(0.5); }, false, 0},
        {"clear all", [](StrokeArea& a) { while (a.area->childCount() > 0) a.area->removeChild(*a.area->children().back()); }, false, 0},
        {"drawing again after clearing", [](StrokeArea& a) { for (int i = 0; i < 10; ++i) a.stroke(30); }, false, 1},
    };

    render::Renderer partial(300, 200), full(300, 200);
    // This first frame builds the sheet before the counter is read, so the initial build is not
    // charged to any step.
    ASSERT_TRUE(partial.renderIfChanged(a.stage));
    full.render(a.stage.root());
    for (const auto& step : steps) {
        const std::uint64_t before = partial.strokeAreas().rebuilds();
        step.change(a);
        partial.renderIfChanged(a.stage);
        full.render(a.stage.root());
        render::Renderer fresh(300, 200);
        fresh.render(a.stage.root());
        EXPECT_LE(largestDifference(partial.surface(), full.surface()), 1) << step.name;
        EXPECT_LE(largestDifference(partial.surface(), fresh.surface()), 1) << step.name;
        EXPECT_EQ(partial.strokeAreas().rebuilds() - before, static_cast<std::uint64_t>(step.rebuilds)) << step.name;
        if (step.small) {
            const rt::Box& area = partial.drawnArea();
            // A tighter limit than in the first test: a fifth of the stage, 12000 square pixels.
            EXPECT_LT(area.width() * area.height(), 0.2 * 300 * 200) << step.name;
        }
    }
    EXPECT_FALSE(partial.renderIfChanged(a.stage));
}

// A child that is more than lines (here a stroke holding a dot) cannot join the sheet: the area
// is drawn child by child, and in order, until it goes.
TEST(PartialRedraw, StrokeAreaWithOtherChildrenIsDrawnChildByChild) {
    StrokeArea a;
    render::Renderer r(300, 200);
    r.renderIfChanged(a.stage);
    // This stroke goes in before the red one, so it lies below it. Its dot covers x 130..142, y
    // 96..102, inside the mask, and the pixel read at (136, 99) is near the dot's middle.
    auto odd = a.stroke(2);
    odd->addChild(a.d.rect("dot", 130, 96, 12, 6, 0x0000FF));
    // With no lines asked for, the stroke only has a style and a start point, both replaced below.
    // The red line is 20 wide around y 104, so it covers y 94..114 and ends short of the dot.
    auto last = a.stroke(0);
    last->lineStyle(20, 0xFF0000);
    last->moveTo({90, 104});
    last->lineTo({104, 104});
    r.renderIfChanged(a.stage);
    EXPECT_TRUE(isRed(pixel(r.surface(), 104, 104))) << "the stroke above the dot";
    EXPECT_TRUE(isBlue(pixel(r.surface(), 136, 99))) << "the dot, above the strokes before it";
    // One child that does not fit is enough to give up the sheet for the entire area.
    EXPECT_EQ(r.strokeAreas().keptBytes(), 0u);
    a.area->removeChild(*odd);
    r.renderIfChanged(a.stage);
    EXPECT_GT(r.strokeAreas().keptBytes(), 0u) << "kept on a sheet again";
    // The red stroke must survive the change back from drawing child by child to the sheet.
    EXPECT_TRUE(isRed(pixel(r.surface(), 104, 104)));
}

// Strokes long enough to be kept one by one while they grow give up their own surfaces once
// they are finished: what is kept stays one sheet whatever the number of strokes.
TEST(PartialRedraw, FinishedStrokesKeepNoSurfaceOfTheirOwn) {
    StrokeArea a;
    render::Renderer r(300, 200);
    r.renderIfChanged(a.stage);
    for (int i = 0; i < 30; ++i) {
        auto layer = a.stroke(1);
        for (int k = 0; k < 80; ++k) {
            a.grow(*layer, 1);
            // A frame after every single line makes the renderer see each stroke grow through 81
            // lines, instead of meeting it complete.
            r.renderIfChanged(a.stage);
        }
    }
    r.renderIfChanged(a.stage);
    // Two stage-sized surfaces at 4 bytes a pixel are 480000 bytes. With 54 strokes in the area by
    // now, surfaces kept per stroke would add up well beyond that.
    EXPECT_LE(r.keptLineBytes(), 2u * 300 * 200 * 4) << "the sheet and the growing stroke's surface at most";
}

}  // namespace
