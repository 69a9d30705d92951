#include "CourseWriter.h"

#include <iostream>
#include <string_view>

#include "ScreenWriters.h"
#include "course/CourseTable.h"
#include "host/Host.h"
#include "host/NavigationScreens.h"

namespace coursegen {

namespace {

// The screens outside the lessons, each at the path of its class's name.
struct NavigationRow {
    const char* className;
    ScreenBuilder (*write)();
};

constexpr NavigationRow kNavigationWriters[] = {
    {host::Host::kClass, startScreen},
    {host::CoverScreen::kClass, coverScreen},
    {host::LessonList::kClass, lessonList},
};

// The lesson screens: one row per kind of screen, or per class where one class of a kind needs a
// writer of its own (such a row wins over its kind's row).
//
// To add a writer: define it in a file of its own (its declaration is in ScreenWriters.h; a new
// kind adds one there) and add its row here, as in {course::ScreenKind::Activity, activityPage}.
// The generator then writes every screen of that kind whose class the program binds, and checks
// each file against its class's declared needs.
struct WriterRow {
    course::ScreenKind kind;
    LessonScreenWriter write;
    std::string_view className{};  // empty: every class of the kind
};

constexpr WriterRow kLessonWriters[] = {
    {course::ScreenKind::Caidan, lessonMenu},
    {course::ScreenKind::Activity, activityPage},
    {course::ScreenKind::Pin, narratedAnimation},
    {course::ScreenKind::Kuai, syllableScreen},
    {course::ScreenKind::Si, sceneScreen},
    {course::ScreenKind::WritingEntry, writingEntry},
    {course::ScreenKind::WritingPage, writingPage},
};

LessonScreenWriter writerFor(const course::ScreenEntry& entry) {
    LessonScreenWriter byKind = nullptr;
    for (const WriterRow& row : kLessonWriters) {
        if (row.kind != entry.kind) continue;
        if (row.className == entry.className) return row.write;
        if (row.className.empty()) byKind = row.write;
    }
    return byKind;
}

}  // namespace

void writeCourse(CourseFolder& folder, const rt::Registry& program) {
    for (const NavigationRow& row : kNavigationWriters) {
        if (program.hasScreen(row.className)) {
            folder.write(row.className, row.write());
        } else {
            std::cerr << "coursegen: the program binds no class \"" << row.className << "\"; " << row.className
                      << " is not written\n";
        }
    }
    for (const course::Lesson& lesson : course::lessons()) {
        for (const course::ScreenEntry& entry : lesson.screens) {
            if (!program.hasScreen(entry.className)) continue;
            const LessonScreenWriter write = writerFor(entry);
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
