// Pages of text and pictures only: a rhyme in two clips, a spring picture, six syllables with an
// arrow.
#include <tuple>

#include "ActivityPageArt.h"
#include "ActivityPageWriters.h"
#include "LessonContent.h"
#include "pages/StaticPages.h"

namespace coursegen {

namespace {

// Finds the page's row by its class name. The pointer is null for a class the table lacks, which
// staticPage passes on as nullopt.
const pages::StaticPageRow* rowOf(std::string_view className) {
    for (const pages::StaticPageRow& row : pages::staticPages())
        if (row.className == className) return &row;
    return nullptr;
}

// A picture of spring: sun, clouds, a tree and flowers on a hill.
void springPicture(ScreenBuilder& b) {
    Shape s;
    s.path("M 80 640 Q 300 470 520 600 Q 760 720 960 560 L 960 680 L 80 680 Z", {.fill = palette::grass.hex()});
    s.circle(200, 230, 60, {.fill = palette::sun.hex(), .stroke = "#f0a500", .strokeWidth = 3});
    // Two clouds, each of two overlapping ellipses scaled by r: at 0.8 the lower one is 144 by 48.
    // The first entry names std::tuple so that the type of the list can be deduced.
    for (auto [x, y, r] : {std::tuple{560.0, 200.0, 1.0}, {780.0, 260.0, 0.8}}) {
        s.ellipse(x - 90 * r, y - 25 * r, 180 * r, 60 * r, {.fill = "#ffffff"});
        s.ellipse(x - 50 * r, y - 60 * r, 100 * r, 80 * r, {.fill = "#ffffff"});
    }
    s.rect(690, 420, 26, 160, {.fill = "#8d5a3b"});
    s.circle(703, 400, 80, {.fill = palette::green.hex()});
    for (int i = 0; i < 6; ++i) {
        const double x = 180 + i * 90, y = 600 - (i % 2) * 20;
        // The coordinates are whole numbers, so the casts lose nothing and just keep decimals out
        // of the path text. The stem comes first and the blossom then covers its top.
        s.path("M " + std::to_string(int(x)) + " " + std::to_string(int(y)) + " L " + std::to_string(int(x)) + " " +
                   std::to_string(int(y + 34)),
               {.stroke = palette::green.darker(0.3).hex(), .strokeWidth = 3});
        s.circle(x, y, 12, {.fill = (i % 2 ? palette::pink : palette::red).hex()});
        s.circle(x, y, 5, {.fill = palette::sun.hex()});
    }
    Timeline t;
    t.place(b.shape("SpringScene", s), 0, 0);
    b.timeline().place(b.clip("SpringPicture", t), 0, 0);
}

// The paper is drawn around its own centre and goes on first, so that the title and verse clips
// lie over it.
void rhyme(ScreenBuilder& b) {
    Shape paper;
    paper.rect(-300, -230, 600, 460, {.fill = palette::cream.hex(), .stroke = palette::orange.hex(), .strokeWidth = 5}, 30);
    b.timeline().place(b.shape("RhymePaper", paper), 512, 400);
    b.timeline().place(textClip(b, "RhymeTitle", "拍手歌  pāi shǒu gē", 560, 40, palette::orange.darker(0.2)), 512, 220);
    b.timeline().place(textClip(b, "RhymeVerse",
                                "bà ba  mā ma  pāi pāi shǒu\npó po  pǎo pǎo  mō mō tóu\nbō bo  bá bá  fú fú nǎo\nā  ō  ē  yī  chàng bù tíng",
                                560, 32, palette::navy),
                       512, 420);
}

// Pads go on in one pass and texts in a second over the same places, so text k is centred on pad k
// and lies above it.
void syllablesAndArrow(ScreenBuilder& b, const course::Lesson& lesson, int count) {
    const LessonContent& content = lessonContent(lesson.number);
    const auto places = grid(count, 3, 512, 360, 240, 170);
    for (int k = 0; k < count; ++k) {
        Shape pad;
        pad.circle(0, 0, 62, {.fill = "#ffffff", .stroke = palette::teal.hex(), .strokeWidth = 4});
        b.timeline().place(b.shape("SyllablePad" + std::to_string(k + 1), pad), places[k].first, places[k].second);
    }
    for (int k = 0; k < count; ++k)
        pageText(b, nth(content.syllables, static_cast<std::size_t>(k)), places[k].first, places[k].second, 130, 40);
    Shape arrow;
    // Centred on its origin and 240 wide: a shaft 32 high and a head 80 high with its tip at x =
    // 120.
    arrow.polygon({{-120, -16}, {60, -16}, {60, -40}, {120, 0}, {60, 40}, {60, 16}, {-120, 16}},
                  {.fill = palette::orange.hex(), .stroke = palette::orange.darker(0.3).hex(), .strokeWidth = 3});
    Timeline t;
    t.place(b.shape("ArrowShape", arrow), 0, 0);
    b.timeline().place(b.clip("Arrow", t), 512, 610);
}

}  // namespace

std::optional<ScreenBuilder> staticPage(const course::Lesson& lesson, const course::ScreenEntry& entry) {
    const pages::StaticPageRow* row = rowOf(entry.className);
    if (!row) return std::nullopt;
    ScreenBuilder b = activityPageStart(lesson, entry);
    // The row's counts pick the content: two content clips mean the rhyme, otherwise a positive
    // number of editor texts means that many syllables, and a row with neither gets the spring
    // picture. The shared clips and the frame follow, so they come above it.
    if (row->contentClips == 2) {
        rhyme(b);
    } else if (row->editorTexts > 0) {
        syllablesAndArrow(b, lesson, row->editorTexts);
    } else {
        springPicture(b);
    }
    placeIdleClip(b);
    placeFrame(b, lesson, row->frame);
    placeFeedbackClips(b);
    return b;
}

}  // namespace coursegen
