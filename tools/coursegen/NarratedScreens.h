#pragma once
// The lesson screens of the narrated animations, syllable screens and scene screens, each written
// from the row of its class that the program binds it with.
#include <string>
#include <vector>

#include "ScreenBuilder.h"
#include "course/CourseTable.h"

namespace coursegen {

ScreenBuilder narratedAnimation(const course::Lesson& lesson, const course::ScreenEntry& entry);
ScreenBuilder syllableScreen(const course::Lesson& lesson, const course::ScreenEntry& entry);
ScreenBuilder sceneScreen(const course::Lesson& lesson, const course::ScreenEntry& entry);

// What the lesson's animation says, piece by piece: its syllables and words, an arrow's result
// for a spelling ("b-ā → bā" says "bā").
std::vector<std::string> narrationOf(const course::Lesson& lesson);

}  // namespace coursegen
