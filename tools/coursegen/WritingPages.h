#pragma once
// The writing section of every lesson: its entry page and writing pages, written from the rows of
// their page classes with the lesson's own letters.
#include "ScreenBuilder.h"
#include "course/CourseTable.h"

namespace coursegen {

ScreenBuilder writingPage(const course::Lesson& lesson, const course::ScreenEntry& entry);

}  // namespace coursegen
