/*
 * Provides the shared look of the narrated screens: backgrounds, a title banner, round control
 * buttons, cards, highlight rings, and the sums for laying out rows and popping things in. Most
 * helpers add symbols to the caller's ScreenBuilder and return a name or content that the caller
 * places on a timeline, whereas the banner places itself. Banner and buttons are looked up by name
 * first, so several scenes of a screen can ask for them again; backgrounds and cards are made on
 * each call. Shapes are drawn around their own centre, except for the background, which starts at
 * the stage's corner.
 */
#include "NarratedArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

namespace coursegen::narrated_art {

// Unlike coursegen::lessonColour, this goes by the number alone and takes no notice of review
// lessons.
Colour lessonColour(int lesson) {
    static const Colour colours[] = {palette::blue, palette::green, palette::red, palette::teal, palette::purple,
                                     palette::orange, palette::pink, palette::navy};
    // The eight colours repeat: lesson 1 is green, lesson 8 blue and lesson 9 green again. The
    // cast to an unsigned type before the remainder keeps the index inside the array whatever the
    // number.
    return colours[static_cast<std::size_t>(lesson) % std::size(colours)];
}

// The hill along the bottom is drawn with fixed numbers for a stage of 1024 by 768, so it does not
// follow a change of kWidth or kHeight as the rectangle does.
std::string background(ScreenBuilder& b, const std::string& name, Colour c) {
    Shape s;
    s.rect(0, 0, kWidth, kHeight, {.fill = c.lighter(0.85).hex()});
    s.path("M 0 660 Q 260 610 512 650 Q 780 690 1024 640 L 1024 768 L 0 768 Z", {.fill = c.lighter(0.6).hex()});
    for (auto [x, y, r] : {std::tuple{90.0, 200.0, 34.0}, {940.0, 240.0, 46.0}, {150.0, 520.0, 22.0}, {880.0, 560.0, 28.0}})
        s.circle(x, y, r, {.fill = "#ffffff", .fillAlpha = 0.6});
    return b.shape(name, s);
}

// The lesson and colour count only on the first call for a builder. Later calls reuse the finished
// clip and take nothing but the frame range from their arguments.
void titleBanner(ScreenBuilder& b, Timeline& t, const course::Lesson& lesson, Colour c, int from, int to) {
    // Scenes place the same banner again; its symbols are made once.
    if (!b.has("TitleBanner")) {
        Shape banner;
        banner.rect(-300, -34, 600, 68, {.fill = c.hex(), .stroke = c.darker(0.3).hex(), .strokeWidth = 3}, 34);
        // Shape and text go on a timeline of their own, so the banner can be placed as a single
        // clip. Positions inside it are measured from its centre.
        Timeline inner;
        inner.place(b.shape("TitleBannerShape", banner), 0, 0);
        const FittedText title = fitText(lesson.title, 540, 56, 40, true, 1);
        const Content text = centredText(b, "TitleText", title.text, 0, 0, 560, {.size = title.size, .bold = true, .color = "#ffffff"});
        inner.place(text.symbol, text.place);
        b.clip("TitleBanner", inner);
    }
    t.place("TitleBanner", Place{.pose = {.x = 512, .y = 48}, .from = from, .to = to});
}

// Drawn around (0, 0), with h as half the size, so that one set of proportions serves every size.
Shape glyph(Glyph g, double size, Colour c) {
    const double h = size / 2;
    const Paint fill{.fill = c.hex()};
    Shape s;
    switch (g) {
        case Glyph::Play: return playGlyph(size, c);
        case Glyph::Pause:
            // The gap between the bars is centred: at size 40, h is 20 and the bars run from -14
            // to -4 and from 4 to 14.
            s.rect(-h * 0.7, -h, h * 0.5, size, fill, 3).rect(h * 0.2, -h, h * 0.5, size, fill, 3);
            return s;
        case Glyph::Repeat:
            // Most of a circle, with the arrow head where it opens.
            s.path("M " + std::to_string(h * 0.7) + " " + std::to_string(-h * 0.45) + " C " + std::to_string(h * 0.2) + " " +
                       std::to_string(-h * 1.1) + " " + std::to_string(-h) + " " + std::to_string(-h * 0.8) + " " +
                       std::to_string(-h * 0.85) + " 0 C " + std::to_string(-h * 0.8) + " " + std::to_string(h) + " " +
                       std::to_string(h * 0.6) + " " + std::to_string(h * 1.1) + " " + std::to_string(h * 0.85) + " " +
                       std::to_string(h * 0.2),
                   {.stroke = c.hex(), .strokeWidth = size * 0.16});
            // The arrow head covers the starting point of the stroke, at (0.7h, -0.45h), so the
            // two read as one line.
            s.polygon({{h * 0.35, -h * 0.75}, {h * 1.0, -h * 0.85}, {h * 0.85, -h * 0.15}}, fill);
            return s;
        case Glyph::Back: return arrowLeftGlyph(size, c);
        case Glyph::Prev: return arrowLeftGlyph(size, c);
        case Glyph::Next:
            return Shape().polygon({{h, 0}, {h * 0.05, -h * 0.8}, {h * 0.05, -h * 0.17}, {-h, -h * 0.17}, {-h, h * 0.17},
                                    {h * 0.05, h * 0.17}, {h * 0.05, h * 0.8}},
                                   fill);
        case Glyph::Down:
            return Shape().polygon({{0, h}, {-h * 0.8, h * 0.05}, {-h * 0.2, h * 0.05}, {-h * 0.2, -h}, {h * 0.2, -h},
                                    {h * 0.2, h * 0.05}, {h * 0.8, h * 0.05}},
                                   fill);
        case Glyph::Up:
            // The Down arrow with every y negated; change the two together to keep them a pair.
            return Shape().polygon({{0, -h}, {-h * 0.8, -h * 0.05}, {-h * 0.2, -h * 0.05}, {-h * 0.2, h}, {h * 0.2, h},
                                    {h * 0.2, -h * 0.05}, {h * 0.8, -h * 0.05}},
                                   fill);
        case Glyph::Speaker:
            s.polygon({{-h, -h * 0.35}, {-h * 0.45, -h * 0.35}, {h * 0.1, -h}, {h * 0.1, h}, {-h * 0.45, h * 0.35}, {-h, h * 0.35}},
                      fill);
            // Two sound waves, the outer one taller and further out. At size 40 the outer wave
            // runs from (11.6, -16) to (11.6, 16). Its control point is at 22.8, but a quadratic
            // curve goes only halfway there, to 17.2, and so stays inside the half size of 20.
            for (double r : {0.45, 0.8})
                s.path("M " + std::to_string(h * (0.1 + r * 0.6)) + " " + std::to_string(-h * r) + " Q " +
                           std::to_string(h * (0.1 + r * 1.3)) + " 0 " + std::to_string(h * (0.1 + r * 0.6)) + " " +
                           std::to_string(h * r),
                       {.stroke = c.hex(), .strokeWidth = size * 0.1});
            return s;
        case Glyph::Question:
            s.path("M " + std::to_string(-h * 0.5) + " " + std::to_string(-h * 0.4) + " C " + std::to_string(-h * 0.5) + " " +
                       std::to_string(-h * 1.1) + " " + std::to_string(h * 0.5) + " " + std::to_string(-h * 1.1) + " " +
                       std::to_string(h * 0.5) + " " + std::to_string(-h * 0.4) + " C " + std::to_string(h * 0.5) + " 0 0 0 0 " +
                       std::to_string(h * 0.4),
                   {.stroke = c.hex(), .strokeWidth = size * 0.16});
            s.circle(0, h * 0.85, size * 0.1, fill);
            return s;
    }
    // Each case returns by itself, so only a value outside the listed glyphs gets here, and it
    // gives an empty shape.
    return s;
}

// The name alone decides what comes back. Asking again with another glyph, colour or size returns
// the first button, so each variant needs its own name.
std::string controlButton(ScreenBuilder& b, const std::string& name, Glyph g, Colour c, double size) {
    if (b.has(name)) return name;  // placed again in another scene
    const Content mark{b.shape(name + "Glyph", glyph(g, size * 0.5, palette::white)), {}};
    return pushButton(b, name, {.width = size, .height = size, .radius = size / 2, .colour = c}, {mark});
}

// The text is fitted to a box a little smaller than the card, which keeps it off the border. It is
// centred on (0, 0), to match cardShape.
std::vector<Content> cardContent(ScreenBuilder& b, const std::string& name, const std::string& text, double w, double h,
                                 Colour ink) {
    const FittedText fitted = fitText(text, w - 16, h - 12, 64, true, 2);
    return {centredText(b, name, fitted.text, 0, 0, w - 8, {.size = fitted.size, .bold = true, .color = ink.hex()})};
}

// Makes a new symbol on each call, with no look-up as in controlButton. The shadow, 4 right and 6
// down, is drawn before the face.
std::string cardShape(ScreenBuilder& b, const std::string& name, double w, double h, Colour c) {
    Shape s;
    s.rect(-w / 2 + 4, -h / 2 + 6, w, h, {.fill = "#000000", .fillAlpha = 0.15}, 18);
    s.rect(-w / 2, -h / 2, w, h, {.fill = "#ffffff", .stroke = c.hex(), .strokeWidth = 5}, 18);
    return b.shape(name, s);
}

// Only a stroke is set, so that what lies inside the ring stays visible.
Shape ring(double radius, Colour c) {
    return Shape().circle(0, 0, radius, {.stroke = c.hex(), .strokeWidth = 8, .strokeAlpha = 0.9});
}

// Counts i from 0 and centres a short last row by itself. With n = 7 and perRow = 4, item 5 is in
// a row of min(4, 7 - 4) = 3 at column 1, right in the middle, with items 4 and 6 one pitch to
// either side. perRow must not be 0.
double centredInRow(int i, int n, int perRow, double pitch) {
    const int inRow = std::min(perRow, n - i / perRow * perRow);
    // Dividing by 2.0 keeps the half steps: a row of four starts 1.5 pitches left of the middle,
    // where whole-number division would give 1.
    return kWidth / 2 + (i % perRow - (inRow - 1) / 2.0) * pitch;
}

// Starts small and faint at frame from and has its full pose at from + 6, so from = 10 gives a key
// at 16. The key repeats x and y because members left out of its pose take their defaults, not the
// values of the starting pose; scale and alpha rely on exactly that.
Place popIn(double x, double y, int from, int to) {
    return Place{.pose = {.x = x, .y = y, .scaleX = 0.3, .scaleY = 0.3, .alpha = 0.2},
                 .from = from,
                 .to = to,
                 .keys = {{from + 6, {.x = x, .y = y}}}};
}

}  // namespace coursegen::narrated_art
