/*
 * Renders small element trees and checks single pixels of the result, where white means that
 * nothing was painted. Tables of cases cover the ways an element can be left out and the outlines
 * a shape can have; separate tests cover blending, nested transforms, button looks and picture
 * files. These draw a root layer directly through Drawn, which also collects the renderer's
 * messages. The last tests go through a stage instead, to see when a frame is drawn again and
 * where faults are reported.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>

#include "RenderTestSupport.h"
#include "render/CairoHandles.h"
#include "render/Renderer.h"
#include "runtime/Registry.h"
#include "runtime/SoundSystem.h"
#include "runtime/Stage.h"

using namespace rendertest;

namespace {

// The log callback holds `this`, so a Drawn has to stay where it was built and must not be copied
// or moved.
struct Drawn {
    render::Renderer renderer{200, 200};
    std::vector<std::string> log;
    Drawn() {
        renderer.setLog([this](const std::string& line) { log.push_back(line); });
    }
    Rgba at(int x, int y) { return pixel(renderer.surface(), x, y); }
};

// `hide` runs after the box has been added to root, so a case may change the box itself or
// rearrange the tree around it.
struct HiddenCase {
    const char* name;
    std::function<void(rt::Element& box, rt::Layer& root, TestDocument& d)> hide;
};
// Test listings show a case by its name.
void PrintTo(const HiddenCase& c, std::ostream* os) { *os << c.name; }

class NotDrawn : public ::testing::TestWithParam<HiddenCase> {};

TEST_P(NotDrawn, ElementLeavesNothing) {
    TestDocument d;
    auto root = rt::Layer::create("root");
    auto box = d.rect("box", 0, 0, 100, 100, 0xFF0000);
    // The box then covers 50 to 150 both ways, and the pixel checked at (100,100) is its middle,
    // red unless the case hides it.
    box->setPosition({50, 50});
    root->addChild(box);
    GetParam().hide(*box, *root, d);
    Drawn out;
    out.renderer.render(*root);
    EXPECT_TRUE(isWhite(out.at(100, 100))) << describe(out.at(100, 100));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NotDrawn,
    ::testing::Values(
        HiddenCase{"Hidden", [](rt::Element& e, rt::Layer&, TestDocument&) { e.setVisible(false); }},
        HiddenCase{"InsideHiddenParent",
                   [](rt::Element& e, rt::Layer& root, TestDocument&) {
                       auto parent = rt::Layer::create("parent");
                       root.addChild(parent);
                       // Relies on addChild taking the box out of root. If it stayed there too,
                       // root would still draw it and the case would fail.
                       parent->addChild(e.shared_from_this());
                       parent->setVisible(false);
                   }},
        HiddenCase{"FullyTransparent", [](rt::Element& e, rt::Layer&, TestDocument&) { e.setAlpha(0); }},
        HiddenCase{"UsedAsMask",
                   [](rt::Element& e, rt::Layer& root, TestDocument& d) {
                       // Lies at 0 to 10, well away from the checked pixel, so only the box
                       // serving as its mask could colour that pixel.
                       auto other = d.rect("other", 0, 0, 10, 10, 0x00FF00);
                       root.addChild(other);
                       other->setMask(e.shared_from_this());
                   }},
        HiddenCase{"ScaledToNothing", [](rt::Element& e, rt::Layer&, TestDocument&) { e.setScale(0, 1); }},
        HiddenCase{"MaskedByNothingDrawn",
                   [](rt::Element& e, rt::Layer& root, TestDocument&) {
                       // A mask with no content still counts as a mask: it lets nothing through,
                       // unlike having no mask at all.
                       auto emptyMask = rt::Layer::create("empty");
                       root.addChild(emptyMask);
                       e.setMask(emptyMask);
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ElementRender, HalfAlphaBlendsWithWhatLiesBelow) {
    TestDocument d;
    auto root = rt::Layer::create("root");
    auto box = d.rect("box", 0, 0, 100, 100, 0xFF0000);
    box->setAlpha(0.5);
    root->addChild(box);
    Drawn out;
    out.renderer.render(*root);
    // Half red over white leaves red at 255, while green and blue come to 0.5 * 0 + 0.5 * 255 =
    // 127.5. The tolerance of 2 allows for rounding.
    const Rgba p = out.at(50, 50);
    EXPECT_EQ(p.r, 255);
    EXPECT_NEAR(p.g, 128, 2) << describe(p);
    EXPECT_NEAR(p.b, 128, 2);
}

// A half-transparent group fades as one picture: where its own parts overlap, the lower part
// does not show through the upper one.
TEST(ElementRender, HalfAlphaGroupFadesAsAWhole) {
    TestDocument d;
    auto root = rt::Layer::create("root");
    auto group = rt::Layer::create("group");
    group->addChild(d.rect("green", 0, 0, 100, 100, 0x00FF00));
    group->addChild(d.rect("red", 50, 0, 100, 100, 0xFF0000));
    group->setAlpha(0.5);
    group->setPosition({0, 50});
    root->addChild(group);
    Drawn out;
    out.renderer.render(*root);
    const Rgba overlap = out.at(75, 100), redOnly = out.at(125, 100);
    EXPECT_EQ(overlap.g, redOnly.g) << describe(overlap) << " " << describe(redOnly);
    EXPECT_NEAR(overlap.g, 128, 2);
    // Only the green part lies here, so red is 0 from the shape and half of the white below, about
    // 128.
    EXPECT_NEAR(out.at(25, 100).r, 128, 2) << "green half faded";
}

TEST(ElementRender, TransformsNestAndApplyInOrder) {
    TestDocument d;
    auto root = rt::Layer::create("root");
    auto outer = rt::Layer::create("outer");
    outer->setPosition({100, 100});
    outer->setRotation(90);  // clockwise: +x goes down the screen
    auto box = d.rect("box", 0, 0, 40, 10, 0x0000FF);
    box->setScale(2, 1);  // 80 long along the rotated x axis
    outer->addChild(box);
    root->addChild(outer);
    Drawn out;
    out.renderer.render(*root);
    // Scaled, the box is 80 by 10; turned clockwise and moved by (100,100), it covers x 90 to 100
    // and y 100 to 180. Without the scale it would end at y 140 and miss (95,175).
    EXPECT_TRUE(isBlue(out.at(95, 175))) << describe(out.at(95, 175));
    EXPECT_TRUE(isWhite(out.at(95, 185)));
    // This pixel would be blue if the rotation were left out, as the box would then cover x 100 to
    // 180 and y 100 to 110.
    EXPECT_TRUE(isWhite(out.at(130, 105)));
}

struct ShapeCase {
    const char* name;
    rt::ShapeItem item;
    // Pixels of the 200 by 200 surface. They equal the shape's own coordinates, since neither the
    // shape nor root is moved.
    std::vector<std::pair<int, int>> inside, outside;
};
// Test listings show a case by its name.
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

rt::ShapeItem withFill(rt::ShapeItem item) {
    item.fill = rt::Rgb{0x0000FF, 1};
    return item;
}

class ShapeFill : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeFill, PaintsInsideAndNotOutside) {
    TestDocument d;
    auto root = rt::Layer::create("root");
    root->addChild(d.shape("s", {GetParam().item}));
    Drawn out;
    out.renderer.render(*root);
    for (const auto& [x, y] : GetParam().inside) EXPECT_TRUE(isBlue(out.at(x, y))) << x << "," << y << " " << describe(out.at(x, y));
    for (const auto& [x, y] : GetParam().outside) EXPECT_TRUE(isWhite(out.at(x, y))) << x << "," << y << " " << describe(out.at(x, y));
}

// The top left corner is an arc about (60,60). The point (23,23) lies in the square but about 52
// from that centre, beyond the radius of 40, so it must stay white; (177,177) mirrors it.
rt::ShapeItem roundRect() {
    rt::ShapeItem i = rectItem(20, 20, 160, 160, 0x0000FF);
    i.radius = 40;
    return i;
}
// Centre (100,100), half axes 100 and 50. For (5,55) the sum 0.95² + 0.9² is about 1.71, above 1,
// so it is outside although it lies in the box; (5,100) gives about 0.90 and is inside.
rt::ShapeItem ellipse() {
    rt::ShapeItem i;
    i.type = rt::ShapeItem::Type::Ellipse;
    i.x = 0; i.y = 50; i.w = 200; i.h = 100;
    return withFill(i);
}
// The slanted side is the line x + y = 200: (90,90) adds up to 180 and is inside, (110,110) to 220
// and is outside.
rt::ShapeItem triangle() {
    rt::ShapeItem i;
    i.type = rt::ShapeItem::Type::Polygon;
    i.points = {{0, 0}, {200, 0}, {0, 200}};
    return withFill(i);
}
// A quadratic curve bulging down to y = 100 at its middle (control point at y = 200).
rt::ShapeItem quadPath() {
    rt::ShapeItem i;
    i.type = rt::ShapeItem::Type::Path;
    using Op = rt::PathCommand::Op;
    // Along the curve x = 200t and y = 400t(1 - t). At x 30 it is 51 deep, so (30,20) is filled;
    // at x 10 it is only 19 deep, so (10,60) is not.
    i.path = {{Op::Move, {{0, 0}}}, {Op::Quad, {{100, 200}, {200, 0}}}, {Op::Close, {}}};
    return withFill(i);
}
// A square with a square hole: the hole shows what lies beneath.
rt::ShapeItem ringPath() {
    rt::ShapeItem i;
    i.type = rt::ShapeItem::Type::Path;
    using Op = rt::PathCommand::Op;
    // Both squares run the same way round, so the hole appears only under the even-odd rule.
    // Counting windings would give 2 in the middle and fill it.
    i.path = {{Op::Move, {{0, 0}}},    {Op::Line, {{200, 0}}},  {Op::Line, {{200, 200}}}, {Op::Line, {{0, 200}}},  {Op::Close, {}},
              {Op::Move, {{50, 50}}},  {Op::Line, {{150, 50}}}, {Op::Line, {{150, 150}}}, {Op::Line, {{50, 150}}}, {Op::Close, {}}};
    return withFill(i);
}
// The stroke lies half on each side of the outline: the left edge paints x 45 to 55 and the bottom
// edge y 145 to 155. So (100,148) is blue and (40,100) white, and without a fill the middle stays
// white.
rt::ShapeItem strokedOnly() {
    rt::ShapeItem i;
    i.type = rt::ShapeItem::Type::Rect;
    i.x = 50; i.y = 50; i.w = 100; i.h = 100;
    i.stroke = rt::Rgb{0x0000FF, 1};
    i.strokeWidth = 10;
    return i;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShapeFill,
    ::testing::Values(ShapeCase{"RoundedRect", roundRect(), {{100, 100}, {30, 100}}, {{23, 23}, {177, 177}}},
                      ShapeCase{"Ellipse", ellipse(), {{100, 100}, {5, 100}}, {{5, 55}, {100, 45}}},
                      ShapeCase{"Polygon", triangle(), {{20, 20}, {90, 90}}, {{110, 110}}},
                      ShapeCase{"QuadCurve", quadPath(), {{100, 90}, {30, 20}}, {{100, 110}, {10, 60}}},
                      ShapeCase{"PathWithHole", ringPath(), {{20, 20}, {175, 100}}, {{100, 100}}},
                      ShapeCase{"StrokeOnly", strokedOnly(), {{50, 100}, {100, 148}}, {{100, 100}, {40, 100}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ElementRender, ButtonShowsTheLookItIsIn) {
    TestDocument d;
    auto root = rt::Layer::create("root");
    auto button = rt::Button::create(d.rect("up", 0, 0, 100, 100, 0x00FF00), d.rect("over", 0, 0, 100, 100, 0xFF0000),
                                     d.rect("down", 0, 0, 100, 100, 0x0000FF), nullptr);
    root->addChild(button);
    Drawn out;
    const std::vector<std::pair<rt::Button::Look, std::function<bool(Rgba)>>> looks = {
        {rt::Button::Look::Up, isGreen}, {rt::Button::Look::Over, isRed}, {rt::Button::Look::Down, isBlue}};
    // One renderer draws all three looks in turn, so each render must also replace the pixels of
    // the one before. The looks are the same size and differ only in colour.
    for (const auto& [look, expected] : looks) {
        button->setLook(look);
        out.renderer.render(*root);
        EXPECT_TRUE(expected(out.at(50, 50))) << static_cast<int>(look) << " " << describe(out.at(50, 50));
    }
}

class PictureFiles : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so the folder is made and removed around every
    // one; the process id keeps parallel test programs apart.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("playroom-render-" + std::to_string(::getpid()));
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path write(const std::string& name, const std::string& content) {
        // The unnamed stream closes at the end of this statement, so the file is complete when its
        // path is returned.
        std::ofstream(dir / name, std::ios::binary) << content;
        return dir / name;
    }
    std::filesystem::path redPng(const std::string& name, int w, int h) {
        render::SurfacePtr s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
        render::ContextPtr cr(cairo_create(s.get()));
        cairo_set_source_rgb(cr.get(), 1, 0, 0);
        cairo_paint(cr.get());
        cairo_surface_write_to_png(s.get(), (dir / name).c_str());
        return dir / name;
    }
};

TEST_F(PictureFiles, PngAndSvgAreStretchedToTheirBox) {
    TestDocument d;
    auto root = rt::Layer::create("root");
    // The 4 by 2 picture is stretched 25 times across and 50 times down. Red at (95,95) shows that
    // it reaches the far corner, white at (105,50) that it stops at its box.
    root->addChild(d.picture("png", redPng("red.png", 4, 2), 100, 100));
    // The SVG's own proportions are 1:1; its box is 2:1, and it fills all of it.
    auto svg = d.picture("svg", write("blue.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">
        <rect width="10" height="10" fill="#0000ff"/></svg>)"), 100, 50);
    svg->setPosition({100, 150});
    root->addChild(svg);
    Drawn out;
    out.renderer.render(*root);
    EXPECT_TRUE(isRed(out.at(50, 50)));
    EXPECT_TRUE(isRed(out.at(95, 95)));
    EXPECT_TRUE(isWhite(out.at(105, 50)));
    // The box covers x 100 to 200 and y 150 to 200. Kept at 1:1 the picture would be 50 wide and
    // leave at least one end empty, so both ends are checked.
    EXPECT_TRUE(isBlue(out.at(105, 155))) << describe(out.at(105, 155));
    EXPECT_TRUE(isBlue(out.at(195, 195))) << describe(out.at(195, 195));
    EXPECT_TRUE(isWhite(out.at(150, 140)));
    EXPECT_TRUE(out.log.empty());
}

TEST_F(PictureFiles, UnreadablePictureDrawsNothingAndIsReportedOnce) {
    // One file that does not exist, two whose contents cannot be read as their type, and one with
    // the suffix .gif.
    const std::vector<std::filesystem::path> files = {
        dir / "missing.png", write("broken.png", "not a png"), write("broken.svg", "<svg"), write("picture.gif", "GIF89a")};
    TestDocument d;
    auto root = rt::Layer::create("root");
    // All four lie on the same place at (0,0), so one white pixel there shows that none of them
    // painted.
    for (std::size_t i = 0; i < files.size(); ++i) root->addChild(d.picture("p" + std::to_string(i), files[i], 100, 100));
    root->addChild(d.rect("box", 150, 150, 50, 50, 0x0000FF));
    Drawn out;
    out.renderer.render(*root);
    // The second render meets the same four files again, yet the log must still hold four lines
    // and not eight.
    out.renderer.render(*root);
    EXPECT_TRUE(isWhite(out.at(50, 50)));
    EXPECT_TRUE(isBlue(out.at(175, 175))) << "the rest of the screen is drawn";
    // Stops the test before the loop below indexes a log that is too short. The loop also expects
    // the messages in the order the pictures were added.
    ASSERT_EQ(out.log.size(), files.size());
    for (std::size_t i = 0; i < files.size(); ++i)
        EXPECT_NE(out.log[i].find(files[i].filename().string()), std::string::npos) << out.log[i];
}

TEST(RenderIfChanged, DrawsOnlyWhenTheStageChanged) {
    rt::DebugLog log;
    rt::RecordingWindow window;
    rt::SimulatedSoundSystem sound;
    rt::Registry registry;
    // The stage is given the addresses of these objects. Declared before it, they are destroyed
    // after it.
    rt::Stage stage({std::filesystem::temp_directory_path(), &sound, &window, &log, &registry});
    auto layer = rt::Layer::create("canvas");
    stage.root().addChild(layer);
    render::Renderer r(100, 100);

    // Nothing has been drawn yet, so the first call draws although the stage may have no changes
    // to show.
    EXPECT_TRUE(r.renderIfChanged(stage)) << "the first frame is drawn";
    EXPECT_FALSE(r.renderIfChanged(stage));
    stage.tick();
    EXPECT_FALSE(r.renderIfChanged(stage)) << "a tick that changed nothing";

    // Drawing on a layer already in the tree has to count as a change. The line is 4 wide and
    // covers y 48 to 52, so (50,50) is well inside it.
    layer->lineStyle(4, 0xFF0000);
    layer->moveTo({10, 50});
    layer->lineTo({90, 50});
    EXPECT_TRUE(r.renderIfChanged(stage));
    EXPECT_TRUE(isRed(pixel(r.surface(), 50, 50)));
    EXPECT_FALSE(r.renderIfChanged(stage));

    // Hiding counts as a change too, and the new frame must wipe the line that the last one left.
    layer->setVisible(false);
    EXPECT_TRUE(r.renderIfChanged(stage));
    EXPECT_TRUE(isWhite(pixel(r.surface(), 50, 50)));
    // Makes the next call draw although nothing on the stage has changed since the last frame.
    r.invalidate();
    EXPECT_TRUE(r.renderIfChanged(stage));
}

// Faults found while drawing the stage go to the stage's debug log.
TEST(RenderIfChanged, ReportsToTheStageLog) {
    rt::DebugLog log;
    rt::RecordingWindow window;
    rt::SimulatedSoundSystem sound;
    rt::Registry registry;
    rt::Stage stage({std::filesystem::temp_directory_path(), &sound, &window, &log, &registry});
    TestDocument d;
    stage.root().addChild(d.picture("gone", "/nonexistent/gone.png", 10, 10));
    // No setLog here, unlike in Drawn: the message has to reach the stage's log through
    // renderIfChanged alone.
    render::Renderer r(100, 100);
    r.renderIfChanged(stage);
    EXPECT_TRUE(log.contains("gone.png"));
}

}  // namespace
