#pragma once
#include "CourseFolder.h"
#include "runtime/Registry.h"

namespace coursegen {

// Writes every screen of the course whose class the program binds: the navigation screens and,
// lesson by lesson, the screens of the course table. A bound class with no writer yet is reported
// and skipped; the conformance test then names the missing file.
void writeCourse(CourseFolder& folder, const rt::Registry& program);

}  // namespace coursegen
