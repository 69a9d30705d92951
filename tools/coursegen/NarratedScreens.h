#pragma once
// What the writers of the narrated animations, syllable screens and scene screens share.
#include <string>
#include <vector>

#include "ScreenWriters.h"
#include "course/CourseTable.h"
#include "narrated/LayoutBRows.h"

namespace coursegen {

// What the lesson's animation says, piece by piece: its syllables and words, an arrow's result
// for a spelling ("b-ā → bā" says "bā").
std::vector<std::string> narrationOf(const course::Lesson& lesson);

// The scene screens of layout B (LayoutBScreens.cpp).
ScreenBuilder layoutBScreen(const course::Lesson& lesson, const course::ScreenEntry& entry, const narrated::LayoutBRow& row);

}  // namespace coursegen
