#pragma once
// The look shared by the narrated animations, syllable screens and scene screens: the media
// controls, the back and scene arrows, syllable cards, a speaker and a ring.
#include <string>

#include "Art.h"
#include "course/CourseTable.h"

namespace coursegen::narrated_art {

inline constexpr double kWidth = 1024, kHeight = 768;
inline constexpr int kFps = 24;

// A colour of its own for every lesson, so its screens belong together.
Colour lessonColour(int lesson);

std::string background(ScreenBuilder& b, const std::string& name, Colour c);
// The lesson's title in a banner across the top.
void titleBanner(ScreenBuilder& b, Timeline& t, const course::Lesson& lesson, Colour c, int from = 0, int to = 0);

enum class Glyph { Play, Pause, Repeat, Back, Next, Prev, Down, Up, Speaker, Question };
Shape glyph(Glyph g, double size, Colour c);
// A round button with a glyph, as every control of these screens is.
std::string controlButton(ScreenBuilder& b, const std::string& name, Glyph g, Colour c, double size = 72);

// A card with a syllable (or a word, or a short sentence) on it, fitted to the card.
std::vector<Content> cardContent(ScreenBuilder& b, const std::string& name, const std::string& text, double w, double h,
                                 Colour ink);
std::string cardShape(ScreenBuilder& b, const std::string& name, double w, double h, Colour c);

// A ring that marks an answer, drawn around 0,0.
Shape ring(double radius, Colour c);

// The x of item i of n laid out in rows of `perRow` at `pitch` apart, each row centred on the stage,
// the last one too.
double centredInRow(int i, int n, int perRow, double pitch);

// A timeline where a card pops up at `from` and stays: small, then full size six frames later.
Place popIn(double x, double y, int from, int to);

}  // namespace coursegen::narrated_art
