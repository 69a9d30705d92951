/*
 * Turns a writing screen's table entry into a finished ScreenBuilder. The entry's class name is
 * looked up in one page table after another, and the matching row decides which page function
 * runs. Content and dragging pages are built here; canvas, choice, colouring and step path pages
 * are passed on with their row. Both builders here draw the background first, then the page's own
 * material, and the navigation last.
 */
#include "ScreenWriters.h"

#include <stdexcept>

#include "SectionClips.h"
#include "WritingAnimation.h"
#include "WritingExercisePages.h"
#include "WritingLayout.h"
#include "writing/ContentPage.h"
#include "writing/DraggingPage.h"

namespace coursegen {

namespace {

using namespace writingart;

// The entry page `shu` counts as page 0. Any other name must be non-empty and end in its page
// digit; only that last character is read, so page numbers stay within 0 to 9.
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
    // The timeline is replaced before anything is placed on it; doing this later would throw away
    // the background.
    b.timeline() = Timeline(frames);
    background(b, lesson, pageTitle(lesson, entry), frames);
    Timeline& t = b.timeline();
    if (!clips) {
        std::string line;
        for (const auto& item : items) line += (line.empty() ? "" : " ") + item;
        // The width at unit 1 tells how far the line can grow before it passes 760. A width of 20
        // gives unit 38, while a width of 5 would give 152 and is capped at 70. The lower bound of
        // 1 avoids dividing by zero when the lesson has no letters.
        const double unit = std::min(70.0, 760 / std::max(1.0, writtenWidth(line, 1)));
        const double width = writtenWidth(line, unit);
        const auto paths = strokePaths(line, {});
        // The strokes share the loop less 16 frames, which leaves room for the start at frame 4
        // and a pause at the end. With 96 frames and 8 strokes each gets 80 / 8 = 10; from 27
        // strokes on, the minimum of 3 applies. An empty line counts as one stroke for the
        // division.
        const int strokeFrames = std::max(3, (frames - 16) / std::max<int>(1, static_cast<int>(paths.size())));
        writeOut(b, t, {.name = "Model", .pinyin = line, .at = {.x = 512 - width / 2, .baseline = 440, .unit = unit},
                        .from = 1, .to = frames, .firstStroke = 4, .strokeFrames = strokeFrames});
    } else {
        // A clip class is looked for among the players and then the chains. A player stays at the
        // centre, while a chain is moved by its position: 1, 2 and 3 give x = 192, 512 and 832.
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
            // A class found in neither table stops the generator here instead of leaving a page
            // without its clip.
            if (symbol.empty()) throw std::logic_error("no writer for section clip " + std::string(c.clipClass));
            t.place(symbol, x, y, std::string(c.instance));
        }
    }
    navigation(b, row.buttons, pageNumber(entry), frames);
    return b;
}

// A card with a syllable on it, centred on its registration point.
std::string syllableCard(ScreenBuilder& b, const std::string& name, const std::string& text, Colour colour,
                         double w = 130, double h = 90) {
    Timeline t;
    Shape face;
    // The shadow comes before the face and is shifted by 3 and 4, so only its right and lower
    // edges show.
    face.rect(-w / 2 + 3, -h / 2 + 4, w, h, {.fill = "#000000", .fillAlpha = 0.12}, 16);
    face.rect(-w / 2, -h / 2, w, h, {.fill = "#ffffff", .stroke = colour.hex(), .strokeWidth = 4}, 16);
    t.place(b.shape(name + "Face", face), 0, 0);
    const Content c = centredText(b, name + "Text", text, 0, 0, w - 10, {.size = 40, .bold = true, .color = colour.darker(0.2).hex()});
    t.place(c.symbol, c.place);
    return b.clip(name, t);
}

// Lesson 22's page 3: eight syllable cards, the five whole syllables go into the five boxes.
ScreenBuilder draggingPage(const course::Lesson& lesson, const course::ScreenEntry& entry,
                           const writing::DraggingPageRow& row) {
    ScreenBuilder b(std::string(entry.className));
    background(b, lesson, pageTitle(lesson, entry), 1);
    question(b, "DragQuestion", "把整体认读音节放进框里\nPut the whole syllables in the boxes", 140);
    Timeline& t = b.timeline();
    // Items 1 to 5 are right; the wrong ones are spelt like them but are no whole syllables.
    static const char* texts[] = {"zhi", "chi", "shi", "ri", "zi", "zhā", "cē", "sū"};
    // The numbers count from 1 and stay with the card: place 0 shows texts[5], "zhā", under the
    // name `c6`. Both arrays have eight entries, so row.items must not exceed 8.
    const int order[] = {6, 1, 7, 2, 3, 8, 4, 5};  // which card stands at each place, left to right
    Shape boxes;
    for (int k = 1; k <= row.slots; ++k) {
        // Subtracting 3 centres a row of five: x runs from 172 to 852. The pads below use the same
        // formula and must keep to it, or they would drift off their boxes.
        const double x = 512 + (k - 3) * 170.0, y = 500;
        boxes.rect(x - 75, y - 55, 150, 110, {.fill = "#fff8e7", .stroke = palette::orange.hex(), .strokeWidth = 4}, 18);
    }
    t.place(b.shape("SlotBoxes", boxes), 0, 0);
    Shape pad;
    // Each pad is 5 smaller than its box on every side, so the orange border stays visible around
    // it.
    pad.rect(-70, -50, 140, 100, {.fill = "#ffffff"});
    const std::string slotPad = b.shape("SlotPad", pad);
    Timeline slot;
    slot.place(slotPad, 0, 0);
    const std::string slotClip = b.clip("Slot", slot);
    for (int k = 1; k <= row.slots; ++k) t.place(slotClip, 512 + (k - 3) * 170.0, 500, "d" + std::to_string(k));
    for (int place = 0; place < row.items; ++place) {
        const int k = order[place];
        // Places are 120 apart, so the width of 112 leaves gaps of 8; the default of 130 would
        // make neighbours overlap.
        const std::string symbol = syllableCard(b, "Card" + std::to_string(k), texts[k - 1], lessonColour(lesson), 112);
        t.place(symbol, 512 + (place - 3.5) * 120.0, 270, "c" + std::to_string(k));
    }
    feedbackClips(b, 900, 640);
    navigation(b, row.buttons, 3, 1);
    return b;
}

}  // namespace

// Entry pages have their rows in the same tables as numbered pages, so the same lookup serves
// both.
ScreenBuilder writingEntry(const course::Lesson& lesson, const course::ScreenEntry& entry) {
    return writingPage(lesson, entry);
}

// Class names must match exactly, and the first matching row wins, so a name should stand in only
// one table.
ScreenBuilder writingPage(const course::Lesson& lesson, const course::ScreenEntry& entry) {
    for (const auto& row : writing::kContentPages)
        if (row.className == entry.className) return contentPage(lesson, entry, row);
    for (const auto& row : writing::kCanvasPages)
        if (row.className == entry.className) return canvasPage(lesson, entry, row);
    for (const auto& row : writing::choicePages())
        if (row.className == entry.className) return choicePage(lesson, entry, row);
    for (const auto& row : writing::colouringPages())
        if (row.className == entry.className) return colouringPage(lesson, entry, row);
    for (const auto& row : writing::stepPathPages())
        if (row.className == entry.className) return stepPathPage(lesson, entry, row);
    for (const auto& row : writing::draggingPages())
        if (row.className == entry.className) return draggingPage(lesson, entry, row);
    throw std::logic_error("no writer for writing page class " + std::string(entry.className));
}

}  // namespace coursegen
