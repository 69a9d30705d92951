#pragma once
// The colour that marks a lesson on the lesson list and on its own screens.
#include "Art.h"
#include "course/CourseTable.h"

namespace coursegen {

Colour lessonColour(const course::Lesson& lesson);
// Text on that colour.
Colour lessonInk(const course::Lesson& lesson);

}  // namespace coursegen
