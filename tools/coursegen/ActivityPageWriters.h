#pragma once
// One writer per activity page kind, each reading its own page table. Each returns nothing when
// the entry's class is not one of its rows.
#include <optional>

#include "ScreenBuilder.h"
#include "course/CourseTable.h"

namespace coursegen {

std::optional<ScreenBuilder> staticPage(const course::Lesson& lesson, const course::ScreenEntry& entry);
std::optional<ScreenBuilder> ringPage(const course::Lesson& lesson, const course::ScreenEntry& entry);
std::optional<ScreenBuilder> freeArrangingPage(const course::Lesson& lesson, const course::ScreenEntry& entry);
std::optional<ScreenBuilder> judgedDragPage(const course::Lesson& lesson, const course::ScreenEntry& entry);
std::optional<ScreenBuilder> colouringPage(const course::Lesson& lesson, const course::ScreenEntry& entry);
std::optional<ScreenBuilder> pairingPage(const course::Lesson& lesson, const course::ScreenEntry& entry);
std::optional<ScreenBuilder> chainPage(const course::Lesson& lesson, const course::ScreenEntry& entry);
std::optional<ScreenBuilder> choicePage(const course::Lesson& lesson, const course::ScreenEntry& entry);
std::optional<ScreenBuilder> dragPairPage(const course::Lesson& lesson, const course::ScreenEntry& entry);
std::optional<ScreenBuilder> canvasPage(const course::Lesson& lesson, const course::ScreenEntry& entry);

// Where the pairing pages put their rows, shared by the pages that pair beside another board.
int rightRow(int pairs, int k);
double pairRowY(int pairs, int row);

}  // namespace coursegen
