#pragma once
// The frame every activity page file shares: its background, back button, tab buttons, the idle
// clip `duicuo` and the feedback clips `duimc` (a green tick that pops) and `cuomc` (a red cross
// that shakes), plus the small pieces the page writers draw with.
#include <string>

#include "Art.h"
#include "ScreenBuilder.h"
#include "course/CourseTable.h"
#include "pages/ActivityPage.h"

namespace coursegen {

// The page's ground colour, one per lesson group, and its ink.
Colour activityColour(const course::Lesson& lesson);

// A new page file: the background over the whole stage.
ScreenBuilder activityPageStart(const course::Lesson& lesson, const course::ScreenEntry& entry);

// `_back` in the top left corner and the tab buttons of the window along the bottom.
void placeFrame(ScreenBuilder& b, const course::Lesson& lesson, const pages::PageFrame& frame);
// The idle `duicuo`: a small tick-and-cross sign that nothing drives.
void placeIdleClip(ScreenBuilder& b);
// `duimc` and `cuomc`, on top of everything: empty on frame 1, where each stops; from frame 2 on
// its animation with its tone (the library sounds `right` and `wrong`), and back at rest by an
// authored jump.
void placeFeedbackClips(ScreenBuilder& b);

// A static text placed on the page itself, centred on cx, cy.
void pageText(ScreenBuilder& b, const std::string& text, double cx, double cy, double width, double size,
              Colour colour = palette::ink);
// A clip that holds one static text (texts "inside an authored clip").
std::string textClip(ScreenBuilder& b, const std::string& name, const std::string& text, double width, double size,
                     Colour colour = palette::ink);

// A rounded card centred on 0,0.
Shape card(double w, double h, Colour fill, double radius = 14);
// A single-frame clip: such a card with a text on it, centred on its registration point.
std::string cardClip(ScreenBuilder& b, const std::string& name, const std::string& text, double w, double h, Colour fill,
                     double textSize, Colour ink = palette::ink);
// Places of a grid of `count` cells centred on cx, cy: up to `perRow` a row, dx and dy apart.
std::vector<std::pair<double, double>> grid(int count, int perRow, double cx, double cy, double dx, double dy);

}  // namespace coursegen
