#include "ScreenWriters.h"

#include <stdexcept>

#include "SectionClips.h"
#include "WritingAnimation.h"
#include "WritingLayout.h"
#include "writing/ContentPage.h"

namespace coursegen {

namespace {

using namespace writingart;

int pageNumber(const course::ScreenEntry& entry) {
    return entry.name == "shu" ? 0 : entry.name.back() - '0';
}

std::string pageTitle(const course::Lesson& lesson, const course::ScreenEntry& entry) {
    const int page = pageNumber(entry);
    return page == 0 ? "写一写 xiě yi xiě" : "写一写 " + std::to_string(lesson.number) + " · " + std::to_string(page);
}

// The entry pages and authored pages 1: the lesson's letters written out, looping. Pages that
// hold section clips have one frame and leave the showing to the clips.
ScreenBuilder contentPage(const course::Lesson& lesson, const course::ScreenEntry& entry,
                          const writing::ContentPageRow& row) {
    ScreenBuilder b(std::string(entry.className));
    const bool clips = !entry.sectionClips.empty();
    const auto items = writingItems(lesson);
    // A loop of 3 to 4.5 s at 24 frames a second, each lesson a little different.
    const int frames = clips ? 1 : 72 + 12 * (lesson.number % 4);
    b.timeline() = Timeline(frames);
    background(b, lesson, pageTitle(lesson, entry), frames);
    Timeline& t = b.timeline();
    if (!clips) {
        std::string line;
        for (const auto& item : items) line += (line.empty() ? "" : " ") + item;
        const double unit = std::min(70.0, 760 / std::max(1.0, writtenWidth(line, 1)));
        const double width = writtenWidth(line, unit);
        const auto paths = strokePaths(line, {});
        const int strokeFrames = std::max(3, (frames - 16) / std::max<int>(1, static_cast<int>(paths.size())));
        writeOut(b, t, {.name = "Model", .pinyin = line, .at = {.x = 512 - width / 2, .baseline = 440, .unit = unit},
                        .from = 1, .to = frames, .firstStroke = 4, .strokeFrames = strokeFrames});
    } else {
        for (const course::SectionClip& c : entry.sectionClips) {
            std::string symbol;
            double x = 512, y = 400;
            for (const auto& r : writing::kSectionPlayers)
                if (r.clipClass == c.clipClass) symbol = sectionPlayer(b, r);
            for (const auto& r : writing::kSectionChains) {
                if (r.clipClass != c.clipClass) continue;
                symbol = sectionChainClip(b, r);
                x = 512 + (r.position - 2) * 320.0;
            }
            if (symbol.empty()) throw std::logic_error("no writer for section clip " + std::string(c.clipClass));
            t.place(symbol, x, y, std::string(c.instance));
        }
    }
    navigation(b, row.buttons, pageNumber(entry), frames);
    return b;
}

}  // namespace

ScreenBuilder writingEntry(const course::Lesson& lesson, const course::ScreenEntry& entry) {
    return writingPage(lesson, entry);
}

ScreenBuilder writingPage(const course::Lesson& lesson, const course::ScreenEntry& entry) {
    for (const auto& row : writing::kContentPages)
        if (row.className == entry.className) return contentPage(lesson, entry, row);
    throw std::logic_error("no writer for writing page class " + std::string(entry.className));
}

}  // namespace coursegen
