/*
 * Writes picture files into a scratch folder, registers symbols in a document's library and hangs
 * elements made from them under one root layer. Both builders start from `emptyScreen`, then work
 * in the same order: write the file, `add` the definition, create the element from the reference
 * `add` returns, and attach it. The result owns document, layers and folder together, and
 * destroying it deletes the folder. Elements that a benchmark has to reach afterwards are handed
 * over through `movers`.
 */
#include "BenchScreens.h"

#include <cairo.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "runtime/Button.h"
#include "runtime/Leaves.h"

namespace bench {

namespace {

// Returns a reference into the library entry, not to the argument. `makeBusyScreen` uses `tileDef`
// and `starDef` after well over a hundred further calls, so the library must keep its entries in
// place while others are inserted. Using a name twice replaces the earlier definition under any
// reference to it, which is why names in loops carry the index.
template <typename Def>
const Def& add(rt::ScreenDocument& doc, const std::string& name, rt::SymbolKind kind, Def def) {
    rt::SymbolDef& s = doc.library[name];
    s.name = name;
    s.kind = kind;
    s.def = std::move(def);
    return std::get<Def>(s.def);
}

// The stroke is 3 wide, so about 1.5 of it falls outside the outline. Callers therefore give
// bounds 2 larger on each side: a 110 by 64 card gets a box from -2, -2 of 114 by 68. Change the
// stroke width and those boxes together.
rt::ShapeItem item(rt::ShapeItem::Type type, double x, double y, double w, double h, std::uint32_t fill) {
    rt::ShapeItem i;
    i.type = type;
    i.x = x;
    i.y = y;
    i.w = w;
    i.h = h;
    i.radius = 12;
    i.fill = rt::Rgb{fill, 1};
    i.stroke = rt::Rgb{0x333333, 1};
    i.strokeWidth = 3;
    return i;
}

}  // namespace

// The process id keeps parallel runs apart, but within one process the same `what` gives the same
// folder. Two screens of one kind should not be alive at once, as the first one destroyed takes
// the other's pictures with it.
std::filesystem::path scratchFolder(const char* what) {
    auto dir = std::filesystem::temp_directory_path() / (std::string("playroom-bench-") + what + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir;
}

// The gradient runs from the given colour at the top left corner to white at the bottom right. The
// context holds its own reference to the pattern, so the pattern can be released first; the
// surface must last until the PNG is written.
std::filesystem::path writeGradientPng(const std::filesystem::path& file, int w, int h, double r, double g, double b) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    cairo_pattern_t* grad = cairo_pattern_create_linear(0, 0, w, h);
    cairo_pattern_add_color_stop_rgb(grad, 0, r, g, b);
    cairo_pattern_add_color_stop_rgb(grad, 1, 1, 1, 1);
    cairo_set_source(cr, grad);
    cairo_paint(cr);
    cairo_pattern_destroy(grad);
    cairo_destroy(cr);
    cairo_surface_write_to_png(s, file.c_str());
    cairo_surface_destroy(s);
    return file;
}

// The `error_code` overload keeps a failed removal from throwing a filesystem error out of a
// destructor.
BuiltScreen::~BuiltScreen() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

// An empty screen with the shipped fonts and a scratch folder for its pictures.
std::unique_ptr<BuiltScreen> emptyScreen(const char* what) {
    // The object exists before the folder does, so if a later step throws, its destructor still
    // removes what was written.
    auto out = std::make_unique<BuiltScreen>();
    out->dir = scratchFolder(what);
    out->doc = std::make_shared<rt::ScreenDocument>();
    out->doc->fonts = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"};
    out->screen = rt::Layer::create("screen");
    return out;
}

std::unique_ptr<BuiltScreen> makeBusyScreen() {
    auto out = emptyScreen("busy");
    rt::ScreenDocument& doc = *out->doc;
    rt::Layer& screen = *out->screen;

    rt::PictureDef background{"bg.png", writeGradientPng(out->dir / "bg.png", 1024, 768, 0.7, 0.85, 1.0), 1024, 768};
    screen.addChild(rt::Picture::create(out->doc, add(doc, "bg", rt::SymbolKind::Picture, background)));

    // The file is 128 pixels square but the definition says 96 by 96, so this picture is shown at
    // 0.75 of its pixel size, unlike the background.
    rt::PictureDef tile{"tile.png", writeGradientPng(out->dir / "tile.png", 128, 128, 1.0, 0.8, 0.3), 96, 96};
    const auto& tileDef = add(doc, "tile", rt::SymbolKind::Picture, tile);
    {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before any element refers to it.
        std::ofstream(out->dir / "star.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100"><polygon points="50,5 61,38 95,38 68,59 78,92 50,72 22,92 32,59 5,38 39,38" fill="#f5c000" stroke="#805000" stroke-width="3"/></svg>)";
    }
    const auto& starDef = add(doc, "star", rt::SymbolKind::Picture, rt::PictureDef{"star.svg", out->dir / "star.svg", 64, 64});

    const char* syllables[] = {"bā", "pó", "mǎ", "fù", "dé", "tè", "nǚ", "lǜ", "gē", "kě", "hē", "jī", "qí", "xǐ", "拼音", "zhī"};
    const std::uint32_t colours[] = {0xE53935, 0x43A047, 0x1E88E5, 0xFDD835, 0x8E24AA, 0x00ACC1};
    for (int i = 0; i < 64; ++i) {
        // Eight columns and eight rows: card 11 is in column 3, row 1, at 395, 225. The last card
        // starts at 895, 675 and ends at 1005, 739, still on the stage but level with the buttons
        // that start at 720.
        const double x = 20 + (i % 8) * 125, y = 150 + (i / 8) * 75;
        auto card = rt::Layer::create("card" + std::to_string(i));
        card->setPosition({x, y});
        rt::ShapeDef shape;
        shape.items.push_back(item(i % 3 == 0 ? rt::ShapeItem::Type::Ellipse : rt::ShapeItem::Type::Rect, 0, 0, 110, 64,
                                   colours[i % 6]));
        shape.bounds = rt::Box::of(-2, -2, 114, 68);
        // Each card registers a shape and a text of its own, so the library grows by 128 symbols
        // here instead of sharing a few.
        card->addChild(rt::Shape::create(out->doc, add(doc, "cardShape" + std::to_string(i), rt::SymbolKind::Shape, shape)));
        rt::TextDef text;
        text.text = syllables[i % 16];
        text.font = "DejaVu Sans";
        text.size = 30;
        text.bold = i % 2 == 0;
        text.width = 110;
        text.height = 50;
        text.align = rt::TextAlign::Center;
        auto t = rt::StaticText::create(out->doc, add(doc, "cardText" + std::to_string(i), rt::SymbolKind::Text, text));
        t->setPosition({0, 12});
        card->addChild(t);
        // One column glows, 8 cards of the 64. The glow is set on the card's layer, so it applies
        // to shape and text as a group.
        if (i % 8 == 3) {
            rt::Glow glow;
            glow.color = 0xFF0000;
            glow.blurX = glow.blurY = 8;
            card->setGlow(glow);
        }
        screen.addChild(card);
    }
    for (int i = 0; i < 12; ++i) {
        // Odd positions show the tile, even ones the star. Positions 1, 5 and 9 are turned, and 0,
        // 3, 6 and 9 become movers, so picture 9 is both turned and moving.
        auto p = rt::Picture::create(out->doc, i % 2 ? tileDef : starDef);
        p->setPosition({30 + i * 82.0, 30});
        if (i % 4 == 1) p->setRotation(15);
        screen.addChild(p);
        if (i % 3 == 0) out->movers.push_back(p);
    }
    for (int i = 0; i < 4; ++i) {
        rt::ShapeDef look;
        look.items.push_back(item(rt::ShapeItem::Type::Rect, 0, 0, 120, 48, 0x90CAF9));
        look.bounds = rt::Box::of(-2, -2, 124, 52);
        const auto& lookDef = add(doc, "buttonLook" + std::to_string(i), rt::SymbolKind::Shape, look);
        auto b = rt::Button::create(rt::Shape::create(out->doc, lookDef), nullptr, nullptr, nullptr);
        b->setPosition({100 + i * 220.0, 720});
        screen.addChild(b);
    }
    rt::ShapeDef path;
    rt::ShapeItem wave;
    wave.type = rt::ShapeItem::Type::Path;
    using Op = rt::PathCommand::Op;
    wave.path.push_back({Op::Move, {{0, 0}}});
    // Each step is a curve 64 wide that bends up and down in turn: the first goes through control
    // point 32, -40 to 64, 0, the second through 96, 40 to 128, 0. Sixteen of them end at 1024,
    // the stage width.
    for (int i = 0; i < 16; ++i) wave.path.push_back({Op::Quad, {{i * 64 + 32.0, i % 2 ? 40.0 : -40.0}, {i * 64 + 64.0, 0}}});
    wave.stroke = rt::Rgb{0x2E7D32, 1};
    wave.strokeWidth = 6;
    path.items.push_back(wave);
    // The box takes in the control points at 40 above and below plus half the stroke of 6, hence
    // -43 to 43 down and -3 to 1027 across. The curve itself only reaches half the control height.
    path.bounds = rt::Box::of(-3, -43, 1030, 86);
    auto w = rt::Shape::create(out->doc, add(doc, "wave", rt::SymbolKind::Shape, path));
    w->setPosition({0, 120});
    screen.addChild(w);
    return out;
}

std::unique_ptr<BuiltScreen> makeCanvasPage() {
    auto out = emptyScreen("canvas");
    rt::ScreenDocument& doc = *out->doc;
    rt::Layer& screen = *out->screen;

    rt::PictureDef board{"board.png", writeGradientPng(out->dir / "board.png", 1024, 768, 0.95, 0.9, 0.7), 1024, 768};
    screen.addChild(rt::Picture::create(out->doc, add(doc, "board", rt::SymbolKind::Picture, board)));
    rt::ShapeDef frame;
    frame.items.push_back(item(rt::ShapeItem::Type::Rect, 100, 90, 820, 580, 0xFFFFFF));
    // Replaces the corner radius of 12 that `item` gives every shape.
    frame.items.back().radius = 24;
    frame.bounds = rt::Box::of(98, 88, 824, 584);
    screen.addChild(rt::Shape::create(out->doc, add(doc, "frame", rt::SymbolKind::Shape, frame)));

    const std::uint32_t palette[] = {0xE53935, 0xFB8C00, 0xFDD835, 0x43A047, 0x1E88E5, 0x3949AB, 0x8E24AA, 0x000000};
    for (int i = 0; i < 8; ++i) {
        rt::ShapeDef pot;
        pot.items.push_back(item(rt::ShapeItem::Type::Ellipse, 0, 0, 56, 56, palette[i]));
        pot.bounds = rt::Box::of(-2, -2, 60, 60);
        auto b = rt::Button::create(rt::Shape::create(out->doc, add(doc, "pot" + std::to_string(i), rt::SymbolKind::Shape, pot)),
                                    nullptr, nullptr, nullptr);
        b->setPosition({940, 100 + i * 70.0});
        screen.addChild(b);
    }
    rt::TextDef title;
    title.text = "画一画 huà yī huà";
    title.font = "DejaVu Sans";
    title.size = 40;
    title.bold = true;
    title.width = 800;
    title.height = 60;
    title.align = rt::TextAlign::Center;
    auto t = rt::StaticText::create(out->doc, add(doc, "title", rt::SymbolKind::Text, title));
    t->setPosition({110, 20});
    screen.addChild(t);

    rt::ShapeDef maskShape;
    // Lies 10 inside the frame on every side, so strokes are cut off before they reach the frame's
    // border.
    maskShape.items.push_back(item(rt::ShapeItem::Type::Rect, 110, 100, 800, 560, 0xFFFFFF));
    maskShape.items.back().radius = 20;
    maskShape.bounds = rt::Box::of(108, 98, 804, 564);
    auto mask = rt::Shape::create(out->doc, add(doc, "canvasMask", rt::SymbolKind::Shape, maskShape));
    auto canvas = rt::Layer::create("canvas");
    // Canvas and mask are both children of the screen and stay at its origin, so the mask's
    // coordinates, the canvas's and the page's are the same. Moving one of them alone would shift
    // the clipping against the strokes.
    screen.addChild(canvas);
    screen.addChild(mask);
    canvas->setMask(mask);
    // Must stay the first mover and a `Layer`: the canvas benchmark casts `movers[0]` to one
    // without a check.
    out->movers.push_back(canvas);
    return out;
}

}  // namespace bench
