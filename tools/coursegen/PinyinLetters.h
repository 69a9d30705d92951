#pragma once
// The letters of pinyin as a child learns to write them: a to z and ü as ordered centre-line strokes
// on the four-line grid. Units: the baseline is y 0, the middle band runs from y -1 to 0, the top
// line is y -2 and the bottom line y 1; x grows to the right from the letter's left edge.
#include <string>
#include <string_view>
#include <vector>

#include "Art.h"
#include "ScreenBuilder.h"

namespace coursegen {

struct Point2 {
    double x = 0, y = 0;
};

struct LetterGlyph {
    std::vector<std::string> strokes;  // path data in grid units, in writing order
    double width = 1;                  // advance
};

// The glyph of a plain letter (a..z, ü), or null.
const LetterGlyph* letterGlyph(char32_t letter);

// One written letter of a pinyin text: its plain letter and its tone (0: none). A space is ' '.
struct WrittenLetter {
    char32_t letter = ' ';
    int tone = 0;
};
std::vector<WrittenLetter> parsePinyin(std::string_view utf8);

// Where a text is written: the left end of its baseline and the height of one grid band.
struct Writing {
    double x = 0, baseline = 0, unit = 40;
};

// The width of a text in pixels at that unit.
double writtenWidth(std::string_view pinyin, double unit);

// Each stroke of the text as path data in pixels, in writing order, tone marks last of their letter.
std::vector<std::string> strokePaths(std::string_view pinyin, const Writing& at);
// The start point and first direction of each stroke, in pixels.
std::vector<std::pair<Point2, Point2>> strokeStarts(std::string_view pinyin, const Writing& at);

// The four lines of the grid under a text of that width.
Shape fourLineGrid(double x, double baseline, double width, double unit);
// The text hollow: a wide outline under a narrower paper-coloured stroke.
Shape hollowLetters(std::string_view pinyin, const Writing& at, Colour outline = {0x5a6b8c}, Colour paper = {0xffffff});
// The same strokes solid, as a written model.
Shape solidLetters(std::string_view pinyin, const Writing& at, Colour ink, double widthInUnits = 0.16);
// One stroke solid (index into strokePaths).
Shape solidStroke(const std::string& path, Colour ink, double width);

// For a single letter: a numbered start dot and a small arrow at the start of every stroke.
std::vector<Content> strokeGuides(ScreenBuilder& b, const std::string& name, std::string_view pinyin,
                                  const Writing& at);

}  // namespace coursegen
