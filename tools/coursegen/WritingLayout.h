#pragma once
// What every writing screen of the sample course shares: its background, its title, its navigation
// buttons, and the parts of a drawing canvas and of a judging page.
#include <string>
#include <string_view>
#include <vector>

#include "Art.h"
#include "ScreenBuilder.h"
#include "course/CourseTable.h"
#include "writing/WritingButtons.h"

namespace coursegen::writingart {

inline constexpr double kStageW = 1024, kStageH = 768;

// The drawing area of a canvas page; models and exercise items lie inside it, undo and clear all
// outside.
struct Area {
    double x = 96, y = 132, w = 832, h = 500;
};
inline constexpr Area kArea{};

Colour lessonColour(const course::Lesson& lesson);

// The full-stage background and the title band: the page hears the pointer anywhere on the stage.
void background(ScreenBuilder& b, const course::Lesson& lesson, std::string_view title, int frames);
// `_back`, `_prev`, `btn` and the page buttons of the row, on every frame of the page.
void navigation(ScreenBuilder& b, const writing::PageButtons& row, int ownPage, int frames);

// The drawing area button `huabu_mask`, undo `clear_btn`, clear all `allClear_btn` and the pen
// `penmc` with its red tip `color_mc` on top.
void canvasControls(ScreenBuilder& b, const Area& area);
void pen(ScreenBuilder& b);
// `duimc` and `cuomc`, resting on frame 1 by an authored stop, animating from frame 2.
void feedbackClips(ScreenBuilder& b, double x, double y);
// A printed question above the items.
void question(ScreenBuilder& b, const std::string& name, const std::string& text, double y);

// The letters each lesson writes, in the order its pages show them.
std::vector<std::string> writingItems(const course::Lesson& lesson);

}  // namespace coursegen::writingart
