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

// The right clip `duimc` (right) or the wrong clip `cuomc`: empty at rest, then a sign that pops
// up with its sound and goes back to rest. Made once per screen; returns its symbol.
std::string feedbackClip(ScreenBuilder& b, bool right);

// The scene screens of layout B (LayoutBScreens.cpp).
ScreenBuilder layoutBScreen(const course::Lesson& lesson, const course::ScreenEntry& entry, const narrated::LayoutBRow& row);

}  // namespace coursegen
