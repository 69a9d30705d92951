#include "CourseWriter.h"

#include <iostream>

#include "ActivityPages.h"
#include "NavigationScreens.h"
#include "course/CourseTable.h"

namespace coursegen {

namespace {

using LessonScreenWriter = ScreenBuilder (*)(const course::Lesson&, const course::ScreenEntry&);

// One row per kind of lesson screen. A writer builds the screen of any lesson with that kind of
// screen; the entry's class tells it which form to build.
struct WriterRow {
    course::ScreenKind kind;
    LessonScreenWriter write;
};

constexpr WriterRow kLessonWriters[] = {
    {course::ScreenKind::Caidan, lessonMenu},
    {course::ScreenKind::Activity, activityPage},
};

LessonScreenWriter writerFor(course::ScreenKind kind) {
    for (const WriterRow& row : kLessonWriters)
        if (row.kind == kind) return row.write;
    return nullptr;
}

}  // namespace

void writeCourse(CourseFolder& folder, const rt::Registry& program) {
    const std::pair<const char*, ScreenBuilder (*)()> navigation[] = {
        {"start", startScreen}, {"face", coverScreen}, {"menu", lessonList}};
    for (const auto& [path, build] : navigation) {
        if (program.hasScreen(path)) {
            folder.write(path, build());
        } else {
            std::cerr << "coursegen: the program binds no class \"" << path << "\"; " << path << " is not written\n";
        }
    }
    for (const course::Lesson& lesson : course::lessons()) {
        for (const course::ScreenEntry& entry : lesson.screens) {
            if (!program.hasScreen(entry.className)) continue;
            const LessonScreenWriter write = writerFor(entry.kind);
            if (!write) {
                std::cerr << "coursegen: class \"" << entry.className << "\" is bound but has no writer; "
                          << lesson.path(entry.name) << " is not written\n";
                continue;
            }
            folder.write(lesson.path(entry.name), write(lesson, entry));
        }
    }
}

}  // namespace coursegen
