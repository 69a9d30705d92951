#pragma once
// The screens that lead the child from the start to a lesson part: the start screen with the
// splash picture and the window buttons, the cover, the lesson list and each lesson's menu.
#include "ScreenBuilder.h"
#include "course/CourseTable.h"

namespace coursegen {

ScreenBuilder startScreen();
ScreenBuilder coverScreen();
ScreenBuilder lessonList();
ScreenBuilder lessonMenu(const course::Lesson& lesson, const course::ScreenEntry& entry);

}  // namespace coursegen
