/*
 * Turns sizes, colours and texts into the shapes, texts and buttons that a page is put together
 * from. Functions given a ScreenBuilder add symbols to its library and return a name, or a Content
 * that pairs the name with its place; the glyph functions return a bare Shape that the caller
 * still has to name. Both kinds of button draw their faces through faceSymbol, which reuses a face
 * already in the library. Text is measured by estimate: sizeToFit and fitText choose size and line
 * breaks first, because centredText takes both as given.
 */
#include "Art.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace coursegen {

namespace {

// DejaVu Sans lays out a line about 1.17 times its size high.
constexpr double kLineHeight = 1.17;

// The channels become doubles before the subtraction, since an unsigned 0 - 255 would wrap.
// Clamping t keeps the result between the two ends, so it still fits its byte. Darkening 0xdf
// (223) by 0.08 gives 205.16, stored as 205.
std::uint32_t mixChannel(std::uint32_t from, std::uint32_t to, double t) {
    return static_cast<std::uint32_t>(std::lround(from + (double(to) - double(from)) * std::clamp(t, 0.0, 1.0)));
}

Colour mix(Colour c, std::uint32_t target, double t) {
    const auto ch = [&](int shift) { return mixChannel((c.rgb >> shift) & 0xff, (target >> shift) & 0xff, t) << shift; };
    return {ch(16) | ch(8) | ch(0)};
}

// The name spells out everything that changes the drawing, so equal buttons share one shape: an 84
// by 60 face with radius 18 starts "Face84x60r18_". A new parameter that affects the look has to
// go into the name too, or a differently drawn face would be reused. A shadow of 0 draws none.
std::string faceSymbol(ScreenBuilder& b, double w, double h, double radius, Colour c, double shadow) {
    char name[96];
    std::snprintf(name, sizeof name, "Face%gx%gr%g_%06x_s%g", w, h, radius, static_cast<unsigned>(c.rgb), shadow);
    if (b.has(name)) return name;
    return b.shape(name, [&] {
        Shape s;
        if (shadow > 0) s.rect(-w / 2, -h / 2 + shadow, w, h, {.fill = "#000000", .fillAlpha = 0.18}, radius);
        s.add(buttonFace(w, h, c, radius));
        return s;
    }());
}

// The area that takes the pointer is the face without its shadow. Colour plays no part in it, so
// the name leaves it out and buttons of one size share it.
std::string hitSymbol(ScreenBuilder& b, double w, double h, double radius) {
    char name[64];
    std::snprintf(name, sizeof name, "Hit%gx%gr%g", w, h, radius);
    if (b.has(name)) return name;
    return b.shape(name, Shape().rect(-w / 2, -h / 2, w, h, {.fill = "#000000"}, radius));
}

std::string look(ScreenBuilder& b, const std::string& name, const std::string& face, const std::vector<Content>& content,
                 double dy) {
    Timeline t;
    t.place(face, 0, dy);
    for (const Content& c : content) {
        // Works on a copy, because pushButton passes the same content for all three looks and a
        // shift left in it would carry over.
        Place p = c.place;
        p.pose.y += dy;
        t.place(c.symbol, p);
    }
    return b.clip(name, t);
}

}  // namespace

std::string Colour::hex() const {
    // Eight characters hold "#", six digits and the closing null; the mask below keeps the number
    // to six digits.
    char out[8];
    std::snprintf(out, sizeof out, "#%06x", static_cast<unsigned>(rgb & 0xffffff));
    return out;
}

Colour Colour::lighter(double t) const { return mix(*this, 0xffffff, t); }
Colour Colour::darker(double t) const { return mix(*this, 0x000000, t); }

std::string background(ScreenBuilder& b, const std::string& name, Colour c) {
    return b.shape(name, Shape().rect(0, 0, kStageWidth, kStageHeight, {.fill = c.hex()}));
}

// The height comes from counting line breaks, so a text that wraps by itself would sit off centre.
// One line at size 28 is 32.76 high: the box is rounded up to 33, and its top lies 16.38 above cy.
// With Left or Right alignment cx is that edge of the box instead of its middle; cy is the middle
// in each case.
Content centredText(ScreenBuilder& b, std::string name, std::string text, double cx, double cy, double width,
                    const TextStyle& style) {
    const double lines = 1 + static_cast<double>(std::count(text.begin(), text.end(), '\n'));
    const double height = lines * kLineHeight * style.size;
    double x = cx - width / 2;
    if (style.align == Align::Left) x = cx;
    if (style.align == Align::Right) x = cx - width;
    std::string symbol = b.text(std::move(name), std::move(text), width, std::ceil(height), style);
    return {std::move(symbol), Place{.pose = {.x = x, .y = cy - height / 2}}};
}

std::vector<Content> shadowedText(ScreenBuilder& b, const std::string& name, const std::string& text, double cx,
                                  double cy, double width, const TextStyle& style, Colour shadow) {
    TextStyle under = style;
    under.color = shadow.hex();
    // The shadow comes first, because callers place the list in order and the later text covers
    // the earlier.
    return {centredText(b, name + "Shadow", text, cx + 1, cy + 3, width, under),
            centredText(b, name, text, cx, cy, width, style)};
}

Shape buttonFace(double w, double h, Colour base, double radius) {
    Shape s;
    s.rect(-w / 2, -h / 2, w, h, {.fill = base.hex(), .stroke = base.darker(0.3).hex(), .strokeWidth = 3}, radius);
    // The gloss keeps at least 4 from the sides, or 8 percent of the shorter side if that is more:
    // 4.8 on an 84 by 60 face, leaving a gloss 74.4 wide.
    const double inset = std::max(4.0, std::min(w, h) * 0.08);
    s.rect(-w / 2 + inset, -h / 2 + 3, w - 2 * inset, h * 0.42, {.fill = "#ffffff", .fillAlpha = 0.32},
           std::max(0.0, radius - 3));
    return s;
}

std::string pushButton(ScreenBuilder& b, const std::string& name, const ButtonStyle& s, const std::vector<Content>& content) {
    const std::string up = look(b, name + "Up", faceSymbol(b, s.width, s.height, s.radius, s.colour, 4), content, 0);
    const std::string over =
        look(b, name + "Over", faceSymbol(b, s.width, s.height, s.radius, s.colour.lighter(0.22), 4), content, 0);
    // The pressed look moves 2 down while its shadow offset drops from 4 to 2. The shadow
    // therefore stays where it was, 4 below the resting face, and the button seems to sink onto
    // it. The hit shape is shared by all looks and doesn't move.
    const std::string down =
        look(b, name + "Down", faceSymbol(b, s.width, s.height, s.radius, s.colour.darker(0.15), 2), content, 2);
    return b.button(name, up, over, down, hitSymbol(b, s.width, s.height, s.radius));
}

// A single-look clip with no over or down state and no hit shape of its own.
std::string buttonClip(ScreenBuilder& b, const std::string& name, const ButtonStyle& s, const std::vector<Content>& content) {
    Timeline t;
    t.place(faceSymbol(b, s.width, s.height, s.radius, s.colour, 5), 0, 0);
    for (const Content& c : content) t.place(c.symbol, c.place);
    return b.clip(name, t);
}

Shape windowGlyph(double size, Colour c, Colour face) {
    // Two squares of 0.62 of the size overlap, one in the top right corner and one in the bottom
    // left. The second is filled with `face` to hide the lines of the first behind it, so `face`
    // should match the colour the glyph lies on.
    const double q = size * 0.62;
    const double line = std::max(2.0, size * 0.1);
    Shape s;
    s.rect(-size / 2 + size - q, -size / 2, q, q, {.stroke = c.hex(), .strokeWidth = line});
    s.rect(-size / 2, -size / 2 + size - q, q, q, {.fill = face.hex(), .stroke = c.hex(), .strokeWidth = line});
    return s;
}

Shape fullScreenGlyph(double size, Colour c) {
    const double line = std::max(2.0, size * 0.12);
    return Shape().rect(-size / 2, -size / 2, size, size, {.stroke = c.hex(), .strokeWidth = line}, size * 0.08);
}

Shape crossGlyph(double size, Colour c) {
    // Two bars at right angles, each a polygon turned by 45 degrees.
    const double l = size / 2, t = size * 0.11;
    // sqrt(2)/2 is both the sine and cosine of 45 degrees; `sign` picks the direction of the turn.
    // The bars are `size` long before turning, so the cross is narrower than that: size 40 reaches
    // (20 + 4.4) * 0.707, about 17.3, from the centre each way.
    const double k = std::numbers::sqrt2 / 2;
    auto bar = [&](double sign) {
        std::vector<std::pair<double, double>> pts;
        for (auto [x, y] : {std::pair{-l, -t}, {l, -t}, {l, t}, {-l, t}})
            pts.emplace_back((x - sign * y) * k, (sign * x + y) * k);
        return pts;
    };
    return Shape().polygon(bar(1), {.fill = c.hex()}).polygon(bar(-1), {.fill = c.hex()});
}

Shape arrowLeftGlyph(double size, Colour c) {
    const double h = size / 2, shaft = size * 0.17;
    return Shape().polygon({{-h, 0}, {-h * 0.05, -h * 0.8}, {-h * 0.05, -shaft}, {h, -shaft}, {h, shaft},
                            {-h * 0.05, shaft}, {-h * 0.05, h * 0.8}},
                           {.fill = c.hex(), .stroke = c.darker(0.25).hex(), .strokeWidth = 1});
}

Shape playGlyph(double size, Colour c) {
    const double h = size / 2;
    return Shape().polygon({{-h * 0.7, -h}, {h, 0}, {-h * 0.7, h}}, {.fill = c.hex()});
}

Shape& star(Shape& s, double cx, double cy, double outer, double inner, const Paint& paint) {
    std::vector<std::pair<double, double>> pts;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 ? inner : outer;
        // Starts straight up, as y grows downward, and steps 36 degrees, switching between outer
        // and inner radius for five points. The star is added to the shape passed in, so several
        // can share one.
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        pts.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    return s.polygon(pts, paint);
}

namespace {

// Advances of the printable ASCII characters in DejaVu Sans, in ems, rounded up: regular, then bold.
constexpr double kAsciiEms[2][95] = {
    {0.32, 0.41, 0.46, 0.84, 0.64, 0.95, 0.78, 0.28, 0.39, 0.39, 0.50, 0.84, 0.32, 0.37, 0.32, 0.34,
     0.64, 0.64, 0.64, 0.64, 0.64, 0.64, 0.64, 0.64, 0.64, 0.64, 0.34, 0.34, 0.84, 0.84, 0.84, 0.54,
     1.00, 0.71, 0.69, 0.70, 0.77, 0.64, 0.58, 0.78, 0.76, 0.30, 0.30, 0.66, 0.56, 0.87, 0.75, 0.79,
     0.61, 0.79, 0.70, 0.64, 0.60, 0.74, 0.69, 0.99, 0.69, 0.62, 0.69, 0.39, 0.34, 0.39, 0.84, 0.50,
     0.50, 0.62, 0.64, 0.55, 0.64, 0.62, 0.35, 0.64, 0.64, 0.28, 0.28, 0.58, 0.28, 0.98, 0.64, 0.62,
     0.64, 0.64, 0.40, 0.53, 0.40, 0.64, 0.60, 0.82, 0.60, 0.60, 0.53, 0.64, 0.34, 0.64, 0.84},
    {0.35, 0.46, 0.53, 0.84, 0.70, 1.01, 0.88, 0.31, 0.46, 0.46, 0.53, 0.84, 0.38, 0.42, 0.38, 0.37,
     0.70, 0.70, 0.70, 0.70, 0.70, 0.70, 0.70, 0.70, 0.70, 0.70, 0.40, 0.40, 0.84, 0.84, 0.84, 0.58,
     1.00, 0.78, 0.77, 0.74, 0.83, 0.69, 0.69, 0.83, 0.84, 0.38, 0.38, 0.78, 0.64, 1.00, 0.84, 0.85,
     0.74, 0.85, 0.77, 0.69, 0.70, 0.82, 0.78, 1.11, 0.78, 0.73, 0.73, 0.46, 0.37, 0.46, 0.84, 0.50,
     0.50, 0.68, 0.72, 0.60, 0.72, 0.68, 0.42, 0.72, 0.72, 0.35, 0.35, 0.67, 0.35, 1.05, 0.72, 0.69,
     0.72, 0.72, 0.50, 0.60, 0.48, 0.72, 0.66, 0.93, 0.65, 0.66, 0.59, 0.72, 0.37, 0.72, 0.84},
};

// Width of a text in ems, estimated a little wide, from DejaVu Sans's own advances: a wide "m" or
// "w" takes half as much again as an "a", an "i" half as little. A tone-marked vowel or "ü" (two
// bytes) is as wide as the widest plain vowel; a Chinese character (three bytes or more) is one em.
double emsOf(std::string_view text, bool bold) {
    // Only the first byte of each UTF-8 character is counted. The bytes are read as unsigned so
    // that values from 0x80 up compare correctly. For regular "ma" this gives 0.98 + 0.62 = 1.60,
    // and 1.664 with the margin. A line break would count as a letter here, which is why textWidth
    // splits the lines first.
    double ems = 0;
    for (unsigned char c : text) {
        if ((c & 0xc0) == 0x80) continue;  // continuation byte
        if (c >= 0x20 && c < 0x7f) ems += kAsciiEms[bold ? 1 : 0][c - 0x20];
        else if (c >= 0xe0) ems += 1.0;
        else ems += bold ? 0.72 : 0.64;
    }
    return ems * 1.04;  // room for kerning and hinting
}

}  // namespace

double textWidth(std::string_view text, double size, bool bold) {
    double widest = 0;
    std::size_t i = 0;
    // The <= lets an empty text, or the empty line after a closing line break, take one pass with
    // width 0. With no break left, j is the text's length, and i then moves past it to end the
    // loop.
    while (i <= text.size()) {
        const std::size_t j = std::min(text.find('\n', i), text.size());
        widest = std::max(widest, emsOf(text.substr(i, j - i), bold));
        i = j + 1;
    }
    return widest * size;
}

// Width grows in step with size, so measuring at size 1 and dividing is enough: "ma" in a width of
// 60 gives 36.05, cut to 36. Rounding down keeps the estimate inside the width. Height isn't
// considered, and a text without width gets maxSize.
double sizeToFit(std::string_view text, double width, double maxSize, bool bold) {
    const double ems = textWidth(text, 1, bold);
    return ems <= 0 ? maxSize : std::min(maxSize, std::floor(width / ems));
}

namespace {

// Runs of spaces give no empty words. Only the space separates, so a line break stays inside its
// word.
std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t j = std::min(text.find(' ', i), text.size());
        if (j > i) out.emplace_back(text.substr(i, j - i));
        i = j + 1;
    }
    return out;
}

// Greedy wrap at `limit` ems; returns the lines.
std::vector<std::string> wrap(const std::vector<std::string>& ws, double limit, bool bold) {
    std::vector<std::string> lines;
    for (const std::string& w : ws) {
        // A word wider than the limit still gets a line of its own; words are never split.
        if (!lines.empty() && emsOf(lines.back() + " " + w, bold) <= limit) {
            lines.back() += " " + w;
        } else {
            lines.push_back(w);
        }
    }
    return lines;
}

}  // namespace

// Starts from the text on one line and takes a wrap only if it allows larger letters. "aa aa" in
// 100 by 100 with maxSize 40 fits one line at about 34.3. On two lines the width would allow 77
// and the height 42.7, so maxSize decides and the result is "aa\naa" at 40.
FittedText fitText(std::string_view text, double width, double height, double maxSize, bool bold, int maxLines) {
    const auto ws = words(text);
    FittedText best{std::string(text),
                    std::min({maxSize, width / std::max(1.0, emsOf(text, bold)), height / kLineHeight})};
    for (int lines = 2; lines <= maxLines && lines <= static_cast<int>(ws.size()); ++lines) {
        // The narrowest wrap into at most `lines` lines.
        double limit = 0;
        // Starting at the widest word means that no line exceeds the limit. The limit then grows
        // by a tenth of an em until the line count is low enough, which must happen because in the
        // end all words fit on one line.
        for (const auto& w : ws) limit = std::max(limit, emsOf(w, bold));
        std::vector<std::string> wrapped = wrap(ws, limit, bold);
        while (static_cast<int>(wrapped.size()) > lines) {
            limit += 0.1;
            wrapped = wrap(ws, limit, bold);
        }
        double widest = 0;
        for (const auto& l : wrapped) widest = std::max(widest, emsOf(l, bold));
        const double size = std::min({maxSize, width / widest, height / (wrapped.size() * kLineHeight)});
        // More lines must gain over half a unit of size, so near ties keep fewer lines. Sizes are
        // compared unrounded and cut to a whole number only at the end.
        if (size > best.size + 0.5) {
            best.size = size;
            best.text.clear();
            for (const auto& l : wrapped) best.text += (best.text.empty() ? "" : "\n") + l;
        }
    }
    best.size = std::floor(best.size);
    return best;
}

}  // namespace coursegen
