// The colouring scene: four paint pots se1..se4, three pictures shu1..shu3 to paint (the sun, a
// lantern and the sea, each with its name under it) and a brush `maomc` whose tip shows the colour.
// Every picture and the brush show colour c on frame c+1 and rest unpainted on frame 1.
#include <array>
#include <stdexcept>

#include "NarratedArt.h"
#include "SceneWriting.h"
#include "narrated/ColouringScene.h"

namespace coursegen {

namespace art = narrated_art;

namespace {

// Colour k of the pots: red, yellow, blue, green.
constexpr std::array<Colour, 4> kPaint{palette::red, palette::sun, palette::blue, palette::green};
const Colour kUnpainted{0xffffff};

struct Target {
    const char* name;  // what the picture names, shown under it
    double x;
};
constexpr std::array<Target, 3> kTargets{{{"tài yáng", 240}, {"dēng", 512}, {"hǎi yáng", 784}}};

Shape sunShape(Colour fill, Colour edge) {
    Shape s;
    for (int i = 0; i < 8; ++i) {
        const double dx[] = {0, 0.7, 1, 0.7, 0, -0.7, -1, -0.7};
        const double dy[] = {-1, -0.7, 0, 0.7, 1, 0.7, 0, -0.7};
        s.polygon({{dx[i] * 95, dy[i] * 95}, {dx[(i + 1) % 8] * 60 + dx[i] * 10, dy[(i + 1) % 8] * 60 + dy[i] * 10},
                   {dx[(i + 7) % 8] * 60 + dx[i] * 10, dy[(i + 7) % 8] * 60 + dy[i] * 10}},
                  {.fill = fill.hex(), .stroke = edge.hex(), .strokeWidth = 3});
    }
    return s.circle(0, 0, 60, {.fill = fill.hex(), .stroke = edge.hex(), .strokeWidth = 4});
}

Shape lanternShape(Colour fill, Colour edge) {
    Shape s;
    s.rect(-20, -100, 40, 22, {.fill = palette::gold.hex(), .stroke = edge.hex(), .strokeWidth = 3});
    s.ellipse(-80, -80, 160, 150, {.fill = fill.hex(), .stroke = edge.hex(), .strokeWidth = 4});
    s.path("M -40 -75 Q -60 -5 -40 65 M 40 -75 Q 60 -5 40 65", {.stroke = edge.hex(), .strokeWidth = 3});
    return s.rect(-20, 68, 40, 20, {.fill = palette::gold.hex(), .stroke = edge.hex(), .strokeWidth = 3});
}

Shape seaShape(Colour fill, Colour edge) {
    Shape s;
    s.path("M -100 -20 Q -50 -60 0 -20 Q 50 20 100 -20 L 100 80 L -100 80 Z",
           {.fill = fill.hex(), .stroke = edge.hex(), .strokeWidth = 4});
    return s.path("M -90 30 Q -45 0 0 30 Q 45 60 90 30", {.stroke = edge.hex(), .strokeWidth = 3});
}

Shape targetShape(int t, Colour fill) {
    const Colour edge = palette::ink;
    if (t == 1) return sunShape(fill, edge);
    if (t == 2) return lanternShape(fill, edge);
    return seaShape(fill, edge);
}

// Frame 1 unpainted, frame c+1 in colour c; the clip rests where code parks it.
std::string paintable(ScreenBuilder& b, const std::string& name, int colours, const std::function<Shape(Colour)>& draw) {
    Timeline frames(colours + 1);
    for (int f = 1; f <= colours + 1; ++f) {
        const Colour c = f == 1 ? kUnpainted : kPaint[static_cast<std::size_t>(f - 2)];
        frames.place(b.shape(name + "Frame" + std::to_string(f), draw(c)), Place{.from = f, .to = f});
    }
    for (int f = 1; f <= colours + 1; ++f) frames.command(f, Command::Stop);
    return b.clip(name, frames);
}

Shape brushShape(Colour tip) {
    Shape s;
    s.rect(-8, -150, 16, 100, {.fill = Colour{0xa0522d}.hex(), .stroke = palette::ink.hex(), .strokeWidth = 2}, 6);
    s.rect(-12, -55, 24, 20, {.fill = "#c0c0c0", .stroke = palette::ink.hex(), .strokeWidth = 2});
    // The tip ends at the registration point, where the pointer is.
    return s.path("M -12 -35 Q -14 -10 0 0 Q 14 -10 12 -35 Z", {.fill = tip.hex(), .stroke = palette::ink.hex(), .strokeWidth = 2});
}

}  // namespace

void colouringQuizScene(const QuizSceneSpot& spot) {
    ScreenBuilder& b = spot.b;
    Timeline& t = spot.t;
    const narrated::LayoutARow& layout = spot.layout;
    const int index = spot.index;
    const Colour colour = spot.colour;
    const narrated::ColouringSceneRow* row = narrated::colouringSceneRow(layout.className);
    if (!row || row->swatches > static_cast<int>(kPaint.size()) || row->targets > static_cast<int>(kTargets.size()))
        throw std::logic_error("no colouring scene content for " + std::string(layout.className));
    const std::string id = std::to_string(index + 2);
    auto at = [&](double x, double y, std::string name = {}) { return spot.at(x, y, std::move(name)); };
    for (int k = 1; k <= row->targets; ++k) {
        const Target& target = kTargets[static_cast<std::size_t>(k - 1)];
        const std::string name = "Paintable" + id + "_" + std::to_string(k);
        t.place(paintable(b, name, row->swatches, [k](Colour c) { return targetShape(k, c); }),
                at(target.x, 280, narrated::ColouringScene::kTargetPrefix + std::to_string(k)));
        for (const Content& c : art::cardContent(b, "PaintableName" + id + "_" + std::to_string(k), target.name, 200, 50, colour.darker(0.4))) {
            Place p = at(target.x + c.place.pose.x, 420 + c.place.pose.y);
            t.place(c.symbol, p);
        }
    }
    for (int k = 1; k <= row->swatches; ++k) {
        const Colour paint = kPaint[static_cast<std::size_t>(k - 1)];
        Shape pot;
        pot.rect(-40, -20, 80, 60, {.fill = "#ffffff", .stroke = palette::ink.hex(), .strokeWidth = 3}, 10);
        pot.ellipse(-40, -32, 80, 26, {.fill = paint.hex(), .stroke = palette::ink.hex(), .strokeWidth = 3});
        pot.rect(-40, 0, 80, 22, {.fill = paint.hex()});
        const std::string potName = b.shape("PaintPot" + id + "_" + std::to_string(k), pot);
        t.place(b.button("PaintPotButton" + id + "_" + std::to_string(k), potName),
                at(512 + (k - 2.5) * 130, 520, narrated::ColouringScene::kSwatchPrefix + std::to_string(k)));
    }
    // The brush lies above everything, so it is seen over the pots and the buttons.
    t.place(paintable(b, "Brush" + id, row->swatches, brushShape), at(900, 560, narrated::ColouringScene::kBrush));
}

}  // namespace coursegen
