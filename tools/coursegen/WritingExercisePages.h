#pragma once
// The writing pages with a canvas or an exercise: written from the rows of their page classes.
#include "ScreenBuilder.h"
#include "course/CourseTable.h"
#include "writing/CanvasPage.h"
#include "writing/ChoicePage.h"
#include "writing/ColouringPage.h"
#include "writing/StepPathPage.h"

namespace coursegen::writingart {

ScreenBuilder canvasPage(const course::Lesson& lesson, const course::ScreenEntry& entry, const writing::CanvasPageRow& row);
ScreenBuilder choicePage(const course::Lesson& lesson, const course::ScreenEntry& entry, const writing::ChoicePageRow& row);
ScreenBuilder colouringPage(const course::Lesson& lesson, const course::ScreenEntry& entry,
                            const writing::ColouringPageRow& row);
ScreenBuilder stepPathPage(const course::Lesson& lesson, const course::ScreenEntry& entry, const writing::StepPathRow& row);

}  // namespace coursegen::writingart
