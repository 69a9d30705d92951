/*
 * Offers the entry to each page writer in turn and returns the first page built. A writer that
 * doesn't know the entry's class returns nothing, which passes the entry on; if none knows it, the
 * call throws.
 */
#include <stdexcept>
#include <string>

#include "ActivityPageWriters.h"
#include "ScreenWriters.h"

namespace coursegen {

namespace {

using KindWriter = std::optional<ScreenBuilder> (*)(const course::Lesson&, const course::ScreenEntry&);

constexpr KindWriter kKinds[] = {staticPage,   ringPage,  freeArrangingPage, judgedDragPage, colouringPage,
                                 pairingPage, chainPage, choicePage,        dragPairPage,   canvasPage};

}  // namespace

ScreenBuilder activityPage(const course::Lesson& lesson, const course::ScreenEntry& entry) {
    for (KindWriter write : kKinds)
        if (auto page = write(lesson, entry)) return std::move(*page);
    throw std::runtime_error("no activity page writer for class \"" + std::string(entry.className) + "\"");
}

}  // namespace coursegen
