#pragma once
// The screen writers of the sample course: one per kind of screen, each in a file of its own, each
// writing from the same rows and instance names as the class that binds the screen.
#include "ScreenBuilder.h"
#include "course/CourseTable.h"

namespace coursegen {

// The screens outside the lessons.
ScreenBuilder startScreen();  // StartScreen.cpp
ScreenBuilder coverScreen();  // CoverScreen.cpp
ScreenBuilder lessonList();   // LessonList.cpp

// A lesson screen of one kind, for any lesson that has one; the entry's class tells the writer
// which form to build. Declared here for every kind, so that a new writer needs only its own file
// and its row in CourseWriter.cpp.
using LessonScreenWriter = ScreenBuilder (*)(const course::Lesson& lesson, const course::ScreenEntry& entry);

ScreenBuilder lessonMenu(const course::Lesson& lesson, const course::ScreenEntry& entry);         // caidan
ScreenBuilder syllableScreen(const course::Lesson& lesson, const course::ScreenEntry& entry);     // kuai
ScreenBuilder sceneScreen(const course::Lesson& lesson, const course::ScreenEntry& entry);        // si
ScreenBuilder activityPage(const course::Lesson& lesson, const course::ScreenEntry& entry);       // jy1..jy8
ScreenBuilder writingEntry(const course::Lesson& lesson, const course::ScreenEntry& entry);       // shu
ScreenBuilder writingPage(const course::Lesson& lesson, const course::ScreenEntry& entry);        // shu1..shu3
ScreenBuilder narratedAnimation(const course::Lesson& lesson, const course::ScreenEntry& entry);  // pin

}  // namespace coursegen
