#pragma once
// The writer of every activity page file: it finds the page's row in the program's page tables
// by the entry's class and writes the page kind's file from that row and the lesson's content.
#include "ScreenBuilder.h"
#include "course/CourseTable.h"

namespace coursegen {

ScreenBuilder activityPage(const course::Lesson& lesson, const course::ScreenEntry& entry);

}  // namespace coursegen
