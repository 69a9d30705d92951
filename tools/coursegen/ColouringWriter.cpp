// Colouring pages: paint pots to pick a colour, things to paint, and a pen whose tip takes the
// colour picked (through its child `color_mc`, or by its own frames).
#include <cmath>

#include "ActivityPageArt.h"
#include "ActivityPageWriters.h"
#include "LessonContent.h"
#include "pages/ColouringPages.h"

namespace coursegen {

namespace {

const Colour kPaints[] = {palette::red, palette::blue, palette::sun, palette::green, palette::orange, palette::purple,
                          palette::pink};

const pages::ColouringRow* rowOf(std::string_view className) {
    for (const pages::ColouringRow& row : pages::colouringPages())
        if (row.className == className) return &row;
    return nullptr;
}

// A paint pot of one colour.
Shape pot(Colour c) {
    Shape s;
    s.rect(-30, -16, 60, 46, {.fill = "#f4f4f4", .stroke = palette::ink.hex(), .strokeWidth = 3}, 8);
    s.ellipse(-30, -26, 60, 20, {.fill = c.hex(), .stroke = c.darker(0.3).hex(), .strokeWidth = 3});
    s.rect(-30, 0, 60, 12, {.fill = c.hex()});
    return s;
}

std::string swatch(ScreenBuilder& b, const pages::ColouringRow& row, int k) {
    const std::string n = std::to_string(k);
    const std::string face = b.shape("PotFace" + n, pot(kPaints[(k - 1) % 7]));
    if (row.swatchKind == rt::NeedKind::Button) return b.button("Pot" + n, face);
    Timeline t;
    t.place(face, 0, 0);
    return b.clip("Pot" + n, t);
}

// The pen: its tip at the registration point, its body up to the right. Colour c shows on the
// tip at frame c+1 of `frames`; frame 1 shows a grey tip.
std::string penTip(ScreenBuilder& b, const std::string& name, int colours) {
    Timeline t(colours + 1);
    for (int f = 1; f <= colours + 1; ++f) {
        const Colour c = f == 1 ? Colour{0xbbbbbb} : kPaints[(f - 2) % 7];
        Shape tip;
        tip.polygon({{0, 0}, {8, -20}, {20, -8}}, {.fill = c.hex(), .stroke = palette::ink.hex(), .strokeWidth = 1.5});
        tip.circle(0, 0, 4, {.fill = c.hex()});  // the point that writes, right under the pointer
        t.place(b.shape(name + "Tip" + std::to_string(f), tip), Place{.from = f, .to = f});
    }
    t.command(1, Command::Stop);
    return b.clip(name, t);
}

Shape penBody() {
    Shape s;
    s.polygon({{8, -20}, {70, -82}, {82, -70}, {20, -8}}, {.fill = palette::sun.hex(), .stroke = palette::ink.hex(), .strokeWidth = 2});
    s.polygon({{70, -82}, {78, -90}, {90, -78}, {82, -70}}, {.fill = palette::pink.hex(), .stroke = palette::ink.hex(), .strokeWidth = 2});
    return s;
}

std::string pen(ScreenBuilder& b, const pages::ColouringRow& row) {
    if (row.colourDisplay == boards::ColourDisplay::ChildClip) {
        Timeline t;
        t.place(b.shape("PenBody", penBody()), 0, 0);
        t.place(penTip(b, "PenTip", row.swatches), Place{.name = "color_mc"});
        return b.clip("Pen", t);
    }
    // The pen shows the colour by its own frames: one body, a tip per frame.
    Timeline t(row.swatches + 1);
    t.place(b.shape("PenBody", penBody()), 0, 0);
    for (int f = 1; f <= row.swatches + 1; ++f) {
        const Colour c = f == 1 ? Colour{0xbbbbbb} : kPaints[(f - 2) % 7];
        Shape tip;
        tip.polygon({{0, 0}, {8, -20}, {20, -8}}, {.fill = c.hex(), .stroke = palette::ink.hex(), .strokeWidth = 1.5});
        tip.circle(0, 0, 4, {.fill = c.hex()});
        t.place(b.shape("PenTip" + std::to_string(f), tip), Place{.from = f, .to = f});
    }
    t.command(1, Command::Stop);
    return b.clip("Pen", t);
}

// A tile with a syllable: white at frame 1, then one frame per colour.
std::string tile(ScreenBuilder& b, int k, const std::string& syllable, int colours) {
    const std::string n = std::to_string(k);
    Timeline t(colours + 1);
    for (int f = 1; f <= colours + 1; ++f) {
        const Colour c = f == 1 ? palette::white : kPaints[(f - 2) % 7].lighter(0.25);
        t.place(b.shape("Tile" + n + "Face" + std::to_string(f), card(130, 110, c, 18)), Place{.from = f, .to = f});
    }
    const Content text = centredText(b, "Tile" + n + "Syllable", syllable, 0, 0, 120, {.size = 34, .bold = true,
                                                                                      .color = palette::ink.hex()});
    t.place(text.symbol, text.place);
    t.command(1, Command::Stop);
    return b.clip("Tile" + n, t);
}

// A picture to paint: an outline on frame 1, filled in colour c on frame c+1.
std::string paintable(ScreenBuilder& b, int k, int colours) {
    const std::string n = std::to_string(k);
    Timeline t(colours + 1);
    for (int f = 1; f <= colours + 1; ++f) {
        const Paint paint{.fill = f == 1 ? "#ffffff" : kPaints[(f - 2) % 7].hex(), .stroke = palette::ink.hex(),
                          .strokeWidth = 4};
        Shape s;
        switch ((k - 1) % 4) {
            case 0: star(s, 0, 0, 70, 30, paint); break;  // xīng xing
            case 1:                                      // hóng huā
                for (int p = 0; p < 5; ++p) {
                    const double a = p * 2 * 3.14159265 / 5;
                    s.circle(34 * std::sin(a), -34 * std::cos(a), 26, paint);
                }
                s.circle(0, 0, 20, {.fill = palette::sun.hex(), .stroke = palette::ink.hex(), .strokeWidth = 3});
                break;
            case 2:  // a cloud
                s.ellipse(-80, -24, 160, 64, paint).circle(-30, -22, 36, paint).circle(24, -30, 42, paint);
                break;
            default:  // a lantern
                s.ellipse(-50, -60, 100, 120, paint).rect(-20, -74, 40, 16, {.fill = palette::sun.hex()});
        }
        t.place(b.shape("Picture" + n + "Frame" + std::to_string(f), s), Place{.from = f, .to = f});
    }
    t.command(1, Command::Stop);
    return b.clip("Paintable" + n, t);
}

}  // namespace

std::optional<ScreenBuilder> colouringPage(const course::Lesson& lesson, const course::ScreenEntry& entry) {
    const pages::ColouringRow* row = rowOf(entry.className);
    if (!row) return std::nullopt;
    const LessonContent& content = lessonContent(lesson.number);
    ScreenBuilder b = activityPageStart(lesson, entry);
    Timeline& t = b.timeline();

    const auto pots = grid(row->swatches, 7, 512, 600, 110, 0);
    for (int k = 1; k <= row->swatches; ++k)
        t.place(swatch(b, *row, k), pots[k - 1].first, pots[k - 1].second, "a" + std::to_string(k));
    const auto spots = grid(row->targets, 5, 512, 330, row->targets > 4 ? 170 : 220, 0);
    for (int k = 1; k <= row->targets; ++k) {
        const std::string symbol =
            row->colourDisplay == boards::ColourDisplay::ChildClip
                ? tile(b, k, nth(content.syllables, static_cast<std::size_t>(k - 1)), row->swatches)
                : paintable(b, k, row->swatches);
        t.place(symbol, spots[k - 1].first, spots[k - 1].second, "b" + std::to_string(k));
    }
    t.place(pen(b, *row), 900, 520, "penmc");
    placeIdleClip(b);
    placeFrame(b, lesson, row->frame);
    if (row->judging == pages::Judging::Judges) placeFeedbackClips(b);
    return b;
}

}  // namespace coursegen
