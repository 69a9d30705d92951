/*
 * Turns pinyin text into the pen strokes of handwriting. parsePinyin() splits the text into plain
 * letters and tones, letterStrokes() joins a letter's strokes from the glyph table with its tone
 * mark, and strokePaths() moves the result into pixels, letter after letter. The hollow and solid
 * letters, the stroke starts and the numbered guides are all built on strokePaths(), so they agree
 * on the order and position of the strokes. The four-line grid is drawn on its own and fits the
 * letters when it gets the same baseline and unit.
 */
#include "PinyinLetters.h"

#include <cmath>
#include <map>
#include <sstream>

namespace coursegen {

namespace {

// Handwriting forms: one-storey a and g, as pinyin is taught.
const std::map<char32_t, LetterGlyph>& glyphs() {
    // The round part shared by a, d, g and q; a change here alters all four.
    static const std::string bowl = "M 0.85 -0.78 C 0.62 -1.08 0.06 -1.02 0.06 -0.5 C 0.06 0.04 0.66 0.08 0.85 -0.28";
    // place() and numbers() read the paths token by token, so spaces must separate every command
    // and number. Use absolute commands whose numbers are x y pairs, as M, L and C are; a command
    // with a single number would swap x and y from there on. Each stroke starts with M and a
    // point, which strokeStarts() relies on. The dot of i must stay its last stroke, because
    // letterStrokes() removes that one under a tone mark.
    static const std::map<char32_t, LetterGlyph> table = {
        {U'a', {{bowl, "M 0.85 -1 L 0.85 0"}, 1.05}},
        {U'b', {{"M 0.12 -2 L 0.12 0", "M 0.12 -0.62 C 0.3 -1.06 0.9 -1.04 0.9 -0.5 C 0.9 0.06 0.3 0.06 0.12 -0.3"}, 1.1}},
        {U'c', {{"M 0.84 -0.8 C 0.6 -1.1 0.06 -1 0.06 -0.5 C 0.06 0.06 0.6 0.1 0.84 -0.2"}, 1.0}},
        {U'd', {{bowl, "M 0.85 -2 L 0.85 0"}, 1.05}},
        {U'e', {{"M 0.1 -0.5 L 0.9 -0.5 C 0.9 -1.1 0.1 -1.1 0.1 -0.5 C 0.1 0.06 0.66 0.1 0.88 -0.2"}, 1.05}},
        {U'f', {{"M 0.78 -1.82 C 0.58 -2.06 0.32 -1.96 0.32 -1.6 L 0.32 0", "M 0.04 -1 L 0.66 -1"}, 0.85}},
        {U'g', {{bowl, "M 0.85 -1 L 0.85 0.6 C 0.85 1.06 0.26 1.06 0.1 0.76"}, 1.05}},
        {U'h', {{"M 0.12 -2 L 0.12 0", "M 0.12 -0.6 C 0.3 -1.06 0.86 -1.06 0.86 -0.6 L 0.86 0"}, 1.05}},
        {U'i', {{"M 0.3 -1 L 0.3 0", "M 0.3 -1.42 L 0.3 -1.34"}, 0.6}},
        {U'j', {{"M 0.5 -1 L 0.5 0.64 C 0.5 1.06 0.06 1.06 0 0.76", "M 0.5 -1.42 L 0.5 -1.34"}, 0.75}},
        {U'k', {{"M 0.12 -2 L 0.12 0", "M 0.78 -1 L 0.12 -0.42", "M 0.34 -0.6 L 0.82 0"}, 1.0}},
        {U'l', {{"M 0.3 -2 L 0.3 0"}, 0.6}},
        {U'm', {{"M 0.08 -1 L 0.08 0", "M 0.08 -0.64 C 0.18 -1.06 0.54 -1.06 0.54 -0.64 L 0.54 0",
                 "M 0.54 -0.64 C 0.64 -1.06 1.0 -1.06 1.0 -0.64 L 1.0 0"}, 1.2}},
        {U'n', {{"M 0.12 -1 L 0.12 0", "M 0.12 -0.6 C 0.3 -1.06 0.86 -1.06 0.86 -0.6 L 0.86 0"}, 1.05}},
        {U'o', {{"M 0.5 -1 C 0.04 -1 0.04 0 0.5 0 C 0.96 0 0.96 -1 0.5 -1"}, 1.05}},
        {U'p', {{"M 0.12 -1 L 0.12 1", "M 0.12 -0.62 C 0.3 -1.06 0.9 -1.04 0.9 -0.5 C 0.9 0.06 0.3 0.06 0.12 -0.3"}, 1.1}},
        {U'q', {{bowl, "M 0.85 -1 L 0.85 1"}, 1.05}},
        {U'r', {{"M 0.16 -1 L 0.16 0", "M 0.16 -0.6 C 0.32 -1 0.6 -1.06 0.8 -0.9"}, 0.9}},
        {U's', {{"M 0.8 -0.86 C 0.6 -1.1 0.12 -1.06 0.16 -0.76 C 0.2 -0.46 0.84 -0.56 0.84 -0.26 C 0.84 0.06 0.3 0.06 0.1 -0.16"}, 0.95}},
        {U't', {{"M 0.36 -1.6 L 0.36 -0.2 C 0.36 0.06 0.6 0.06 0.76 -0.1", "M 0.06 -1 L 0.7 -1"}, 0.85}},
        {U'u', {{"M 0.1 -1 L 0.1 -0.4 C 0.1 0.06 0.76 0.06 0.86 -0.4", "M 0.86 -1 L 0.86 0"}, 1.05}},
        {U'v', {{"M 0.06 -1 L 0.46 0", "M 0.46 0 L 0.86 -1"}, 0.95}},
        {U'w', {{"M 0.02 -1 L 0.27 0 L 0.52 -0.8", "M 0.52 -0.8 L 0.77 0 L 1.02 -1"}, 1.15}},
        {U'x', {{"M 0.1 -1 L 0.84 0", "M 0.84 -1 L 0.1 0"}, 0.95}},
        {U'y', {{"M 0.1 -1 L 0.5 0", "M 0.86 -1 L 0.42 0.5 L 0.2 1"}, 0.95}},
        {U'z', {{"M 0.1 -1 L 0.84 -1 L 0.1 0 L 0.9 0"}, 1.0}},
        {U'ü', {{"M 0.1 -1 L 0.1 -0.4 C 0.1 0.06 0.76 0.06 0.86 -0.4", "M 0.86 -1 L 0.86 0",
                 "M 0.3 -1.36 L 0.3 -1.3", "M 0.66 -1.36 L 0.66 -1.3"}, 1.05}},
    };
    return table;
}

// Tone marks centred on x 0, their middle at y 0.
const char* toneMark(int tone) {
    // Null stands for no tone, and letterStrokes() then leaves the letter as it is, with the dot
    // of i in place.
    switch (tone) {
        case 1: return "M -0.24 0 L 0.24 0";
        case 2: return "M -0.14 0.12 L 0.16 -0.16";
        case 3: return "M -0.22 -0.14 L 0 0.1 L 0.22 -0.14";
        case 4: return "M -0.16 -0.16 L 0.14 0.12";
        default: return nullptr;
    }
}

// Path data in grid units moved and scaled into pixels: every number pair is a point.
std::string place(const std::string& path, double ox, double oy, double unit) {
    // With origin (100, 200) and unit 40, "M 0.85 -1 L 0.85 0" becomes "M 134 160 L 134 200 ", as
    // 100 + 0.85 * 40 = 134 and 200 - 40 = 160.
    std::istringstream in(path);
    std::ostringstream out;
    std::string token;
    bool x = true;
    while (in >> token) {
        if (std::isalpha(static_cast<unsigned char>(token[0]))) {
            out << token << ' ';
            continue;
        }
        const double v = std::stod(token);
        out << (x ? ox + v * unit : oy + v * unit) << ' ';
        // The turn between x and y carries on across command letters, which works because each
        // command takes whole pairs.
        x = !x;
    }
    return out.str();
}

// The coordinates as one flat list, x and y in turn, without the command letters.
std::vector<double> numbers(const std::string& path) {
    std::istringstream in(path);
    std::vector<double> out;
    std::string token;
    while (in >> token)
        if (!std::isalpha(static_cast<unsigned char>(token[0]))) out.push_back(std::stod(token));
    return out;
}

// Strokes of one written letter in grid units relative to its left edge; the tone mark stands over
// the letter, replacing the dot of i.
std::vector<std::string> letterStrokes(const WrittenLetter& w) {
    const LetterGlyph* g = letterGlyph(w.letter);
    if (!g) return {};
    // A copy, since the dot may be removed and a mark added while the glyph table is shared by all
    // callers.
    std::vector<std::string> strokes = g->strokes;
    if (const char* mark = toneMark(w.tone)) {
        // The height suits letters with nothing above the middle band. The dot of i sits at this
        // same height and has to go, while ü keeps its dots and gets the mark higher up, at -1.66.
        double cx = 0.5, cy = -1.38;
        if (w.letter == U'i') {
            strokes.pop_back();
            cx = 0.3;
        } else if (w.letter == U'a' || w.letter == U'e' || w.letter == U'o') {
            cx = 0.48;
        } else if (w.letter == U'u') {
            cx = 0.48;
        } else if (w.letter == U'ü') {
            cx = 0.48;
            cy = -1.66;
        }
        // Unit 1 moves the mark without scaling it, so it stays in grid units like the other
        // strokes. Tone 1 on i gives a line from (0.06, -1.38) to (0.54, -1.38).
        strokes.push_back(place(mark, cx, cy, 1));
    }
    return strokes;
}

}  // namespace

const LetterGlyph* letterGlyph(char32_t letter) {
    const auto& t = glyphs();
    auto it = t.find(letter);
    return it == t.end() ? nullptr : &it->second;
}

// Gives one entry for each code point. Whatever is neither a marked vowel nor in the glyph table,
// a digit for example, becomes a space, so it still takes up room in the line.
std::vector<WrittenLetter> parsePinyin(std::string_view utf8) {
    static const std::map<char32_t, WrittenLetter> marked = {
        {U'ā', {U'a', 1}}, {U'á', {U'a', 2}}, {U'ǎ', {U'a', 3}}, {U'à', {U'a', 4}},
        {U'ō', {U'o', 1}}, {U'ó', {U'o', 2}}, {U'ǒ', {U'o', 3}}, {U'ò', {U'o', 4}},
        {U'ē', {U'e', 1}}, {U'é', {U'e', 2}}, {U'ě', {U'e', 3}}, {U'è', {U'e', 4}},
        {U'ī', {U'i', 1}}, {U'í', {U'i', 2}}, {U'ǐ', {U'i', 3}}, {U'ì', {U'i', 4}},
        {U'ū', {U'u', 1}}, {U'ú', {U'u', 2}}, {U'ǔ', {U'u', 3}}, {U'ù', {U'u', 4}},
        {U'ǖ', {U'ü', 1}}, {U'ǘ', {U'ü', 2}}, {U'ǚ', {U'ü', 3}}, {U'ǜ', {U'ü', 4}},
    };
    std::vector<WrittenLetter> out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        char32_t cp = c;
        std::size_t n = 1;
        // The lead byte tells the length, and the mask strips its length bits. For ǎ, bytes C7 8E,
        // C7 leaves 7, and 7 * 64 + 14 = 462 is U+01CE, which the table maps to a with tone 3.
        if (c >= 0xF0) { cp = c & 0x07; n = 4; }
        else if (c >= 0xE0) { cp = c & 0x0F; n = 3; }
        else if (c >= 0xC0) { cp = c & 0x1F; n = 2; }
        // The second test stops at the end of the text if its last character is cut short.
        for (std::size_t k = 1; k < n && i + k < utf8.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += n;
        // Both tables hold small letters, so A to Z must be lowered before the lookups.
        if (cp >= U'A' && cp <= U'Z') cp = cp - U'A' + U'a';
        if (auto it = marked.find(cp); it != marked.end()) {
            out.push_back(it->second);
        } else if (letterGlyph(cp)) {
            out.push_back({cp, 0});
        } else {
            out.push_back({U' ', 0});
        }
    }
    return out;
}

double writtenWidth(std::string_view pinyin, double unit) {
    double w = 0;
    for (const WrittenLetter& l : parsePinyin(pinyin)) {
        const LetterGlyph* g = letterGlyph(l.letter);
        // A space has no glyph and counts 0.6 of a unit. strokePaths() advances by the same rule,
        // and the two must stay alike for the width to match the strokes. At unit 40, "mā"
        // measures (1.2 + 1.05) * 40 = 90.
        w += (g ? g->width : 0.6) * unit;
    }
    return w;
}

std::vector<std::string> strokePaths(std::string_view pinyin, const Writing& at) {
    std::vector<std::string> out;
    double x = at.x;
    for (const WrittenLetter& l : parsePinyin(pinyin)) {
        for (const std::string& s : letterStrokes(l)) out.push_back(place(s, x, at.baseline, at.unit));
        const LetterGlyph* g = letterGlyph(l.letter);
        x += (g ? g->width : 0.6) * at.unit;
    }
    return out;
}

std::vector<std::pair<Point2, Point2>> strokeStarts(std::string_view pinyin, const Writing& at) {
    std::vector<std::pair<Point2, Point2>> out;
    for (const std::string& s : strokePaths(pinyin, at)) {
        const auto v = numbers(s);
        if (v.size() < 4) continue;
        // The second point gives the direction for curves too: after C it is the first control
        // point, and a curve leaves its start towards that. The bowl of a starts with (-0.23,
        // -0.30), which normalises to about (-0.61, -0.79), up and to the left.
        double dx = v[2] - v[0], dy = v[3] - v[1];
        const double len = std::hypot(dx, dy);
        // If both points coincide, the direction stays (0, 0) instead of dividing by zero.
        if (len > 0) dx /= len, dy /= len;
        out.push_back({{v[0], v[1]}, {dx, dy}});
    }
    return out;
}

Shape fourLineGrid(double x, double baseline, double width, double unit) {
    Shape s;
    // With baseline 200 and unit 40 the lines lie at y 120, 160, 200 and 240; the baseline is the
    // heavier one.
    for (int line = -2; line <= 1; ++line) {
        const bool base = line == 0;
        s.path("M " + std::to_string(x) + " " + std::to_string(baseline + line * unit) + " L " + std::to_string(x + width) +
                   " " + std::to_string(baseline + line * unit),
               {.stroke = base ? "#e88b8b" : "#9fb8d8", .strokeWidth = base ? 2.5 : 1.5});
    }
    return s;
}

Shape hollowLetters(std::string_view pinyin, const Writing& at, Colour outline, Colour paper) {
    Shape s;
    const auto paths = strokePaths(pinyin, at);
    // All outlines go down before any paper stroke. In a single loop, a later stroke's outline
    // would cut across the hollow of an earlier one where they meet. The rim left visible is (0.34
    // - 0.22) / 2 = 0.06 of a unit on each side.
    for (const auto& p : paths) s.path(p, {.stroke = outline.hex(), .strokeWidth = 0.34 * at.unit});
    for (const auto& p : paths) s.path(p, {.stroke = paper.hex(), .strokeWidth = 0.22 * at.unit});
    return s;
}

Shape solidLetters(std::string_view pinyin, const Writing& at, Colour ink, double widthInUnits) {
    Shape s;
    for (const auto& p : strokePaths(pinyin, at)) s.path(p, {.stroke = ink.hex(), .strokeWidth = widthInUnits * at.unit});
    return s;
}

// The path is drawn as it stands, so it must already be in pixels, as strokePaths() returns it;
// the width is in pixels too.
Shape solidStroke(const std::string& path, Colour ink, double width) {
    Shape s;
    s.path(path, {.stroke = ink.hex(), .strokeWidth = width});
    return s;
}

std::vector<Content> strokeGuides(ScreenBuilder& b, const std::string& name, std::string_view pinyin, const Writing& at) {
    std::vector<Content> out;
    const auto starts = strokeStarts(pinyin, at);
    Shape marks;
    int k = 0;
    for (const auto& [p, d] : starts) {
        ++k;
        const double r = 0.13 * at.unit;
        // The dot sits just before the start, the arrow a little along the stroke.
        const double ax = p.x + d.x * 0.42 * at.unit, ay = p.y + d.y * 0.42 * at.unit;
        // (nx, ny) is the direction turned by a right angle and spreads the arrow's base. For a
        // downward stroke at unit 40, the base lies 16.8 below the start and reaches 4.8 to each
        // side, and the tip is 7.68 further down.
        const double nx = -d.y, ny = d.x, a = 0.12 * at.unit;
        marks.polygon({{ax + d.x * a * 1.6, ay + d.y * a * 1.6}, {ax + nx * a, ay + ny * a}, {ax - nx * a, ay - ny * a}},
                      {.fill = palette::orange.hex()});
        marks.circle(p.x, p.y, r, {.fill = palette::orange.hex(), .stroke = "#ffffff", .strokeWidth = 1.5});
        // The digits never shrink below size 10: at unit 40 the radius is 5.2, and 5.2 * 1.3 =
        // 6.76 would be too small.
        out.push_back(centredText(b, name + "Number" + std::to_string(k), std::to_string(k), p.x, p.y, 2 * r + 8,
                                  {.size = std::max(10.0, r * 1.3), .bold = true, .color = "#ffffff"}));
    }
    // The marks are complete only after the loop, yet they go to the front of the list so that the
    // numbers follow the dots they belong on.
    out.insert(out.begin(), Content{b.shape(name + "Marks", marks), {}});
    return out;
}

}  // namespace coursegen
