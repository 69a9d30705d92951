// Drawing pages: lined paper with the lesson's letters, syllables and blanks to write over, the
// drawing area over it (a rounded rectangle, or a circle on lesson 21's first page), a pencil pen,
// an undo arrow and an eraser at the right, outside every area's box.
#include <stdexcept>
#include <vector>

#include "ActivityPageArt.h"
#include "ActivityPageWriters.h"
#include "LessonContent.h"
#include "boards/DrawingCanvas.h"
#include "pages/CanvasPages.h"

namespace coursegen {

namespace {

using Texts = std::vector<std::string>;

// Area box: 112..912 by 160..660, inside the tabs and below the header.
constexpr double kLeft = 112, kTop = 160, kWidth = 800, kHeight = 500;

// Repeats the whole list in order, so {x, y} twice gives x, y, x, y; a count of 0 gives an empty
// list.
Texts times(const Texts& list, int count) {
    Texts out;
    for (int i = 0; i < count; ++i) out.insert(out.end(), list.begin(), list.end());
    return out;
}

Texts firstOf(const std::vector<std::string>& list, std::size_t n) {
    Texts out;
    for (std::size_t k = 0; k < n; ++k) out.push_back(nth(list, k));
    return out;
}

// The first n words of the lesson, all in characters or all in pinyin, in the lesson's order.
Texts wordsIn(const LessonContent& c, std::size_t n, bool characters) {
    Texts out;
    for (std::size_t k = 0; k < n; ++k) out.push_back(characters ? nth(c.words, k).characters : nth(c.words, k).pinyin);
    return out;
}

// What each page gives the child to write over, by its class, with the lesson's own content.
Texts textsOf(const pages::CanvasRow& row, const course::Lesson& lesson) {
    // The number of texts returned for a class must equal its row's editorTexts, or canvasPage
    // throws. A change to a list here therefore needs the same change in the row.
    const LessonContent& c = lessonContent(lesson.number);
    const std::string_view cls = row.className;
    const Texts blanks6(6, "(      )");
    if (cls == "jy1/3") {
        Texts t = {"b", "p", "m", "f", "a", "o", "e", "i"};
        // 8 letters and 6 blanks make 14 texts. At six to a row, the blanks start after "e" and
        // "i" in the second row.
        t.insert(t.end(), blanks6.begin(), blanks6.end());
        return t;
    }
    // Three syllables four times over make 12 texts, the most that are still laid out four to a
    // row.
    if (cls == "jy4/4" || cls == "jy3/8") return times(firstOf(c.syllables, 3), 4);
    if (cls == "jy5/4") return {"bà ba", "爸爸", "mā ma", "妈妈", "pó po", "婆婆", "mù mǎ"};
    if (cls == "jy1/7") {
        Texts t = wordsIn(c, 4, true);
        t.insert(t.end(), {"j    ī", "q    í"});
        return t;
    }
    if (cls == "jy1/8") return firstOf(c.syllables, 7);
    if (cls == "jy2/8") return {"a", "o", "e", "i", "u"};
    if (cls == "jy5/8") return {"d", "t", "n", "l", "g", "k"};
    if (cls == "jy2/11") return wordsIn(c, 3, true);
    if (cls == "jy1/12") return {"z", "c", "s", "y", "w", "a", "o", "ai"};
    if (cls == "jy3/12") {
        Texts t;
        // Each syllable is followed by its two labels, so 4 syllables give 12 texts, and the
        // closing pair makes 14.
        for (const std::string& s : firstOf(c.syllables, 4)) t.insert(t.end(), {s, "声母", "韵母"});
        t.insert(t.end(), {"zh", "ǐ"});
        return t;
    }
    if (cls == "jy6/12") return {"zhǐ", "chǐ", "shù", "yè", "z", "c", "s", "zh"};
    if (cls == "jy6/16") {
        // 11 digits and 7 syllables make 18 texts, three full rows of six. The first syllable ends
        // the second row and the other six fill the third.
        Texts t = {"1", "2", "3", "1", "2", "3", "1", "2", "3", "1", "2"};
        for (const std::string& s : firstOf(c.syllables, 7)) t.push_back(s);
        return t;
    }
    if (cls == "jy8/24") return {"xīng xing", "hóng huā", "fēng", "dēng", "hū hū", "dīng dōng", "huā huā", "lóng", "shā shā"};
    // A class not listed above gets no texts, which passes the count check only if its row counts
    // 0.
    return {};
}

// Four-line writing paper for pinyin, one band per row of texts.
Shape paper(int rows) {
    Shape s;
    s.rect(kLeft, kTop, kWidth, kHeight, {.fill = "#fffdf4", .stroke = "#d9cfae", .strokeWidth = 2}, 18);
    const double band = kHeight / rows;
    for (int r = 0; r < rows; ++r) {
        // The four lines stand at 0.2, 0.4, 0.6 and 0.8 of the band, which leaves a gap between
        // bands. With 3 rows a band is about 166.7 high and its lines are about 33.3 apart.
        const double top = kTop + r * band + band * 0.2, step = band * 0.2;
        for (int line = 0; line < 4; ++line) {
            const double y = top + line * step;
            // The third line, at 0.6 of the band, is the red, thicker one; the others are blue.
            const bool base = line == 2;
            s.path("M " + std::to_string(int(kLeft + 20)) + " " + std::to_string(int(y)) + " L " +
                       std::to_string(int(kLeft + kWidth - 20)) + " " + std::to_string(int(y)),
                   {.stroke = base ? "#e59a9a" : "#a9c7e8", .strokeWidth = base ? 2.0 : 1.5});
        }
    }
    return s;
}

// The pencil, its tip on the registration point, the body up to the right; `color_mc` is the
// band at its tip, in the page's ink on frame 1.
std::string pen(ScreenBuilder& b, std::uint32_t ink) {
    Shape body;
    body.polygon({{0, 0}, {6, -18}, {18, -6}}, {.fill = "#f4d6a0", .stroke = palette::ink.hex(), .strokeWidth = 1.5});
    body.polygon({{6, -18}, {50, -62}, {62, -50}, {18, -6}}, {.fill = palette::sun.hex(), .stroke = palette::ink.hex(), .strokeWidth = 1.5});
    body.polygon({{50, -62}, {58, -70}, {70, -58}, {62, -50}}, {.fill = palette::pink.hex(), .stroke = palette::ink.hex(), .strokeWidth = 1.5});
    Shape tip;
    // The corners are 5/12 of the way along the edges of the body's first triangle, so the
    // coloured tip sits exactly inside its point.
    tip.polygon({{0, 0}, {2.5, -7.5}, {7.5, -2.5}}, {.fill = Colour{ink}.hex()});
    Timeline band(2);
    band.place(b.shape("PenTip", tip), 0, 0);
    // Holds the clip on frame 1, in the page's ink, instead of letting it run on to frame 2.
    band.command(1, Command::Stop);
    Timeline t;
    // The body goes in before the tip, which would otherwise be covered by the body's own point.
    t.place(b.shape("PenBody", body), 0, 0);
    t.place(b.clip("PenColour", band), Place{.name = "color_mc"});
    return b.clip("Pen", t);
}

std::string undoButton(ScreenBuilder& b) {
    Shape arrow;
    arrow.path("M 12 10 Q 14 -12 -6 -12 L -6 -20 L -20 -6 L -6 8 L -6 0 Q 4 0 2 10 Z", {.fill = "#ffffff"});
    return pushButton(b, "UndoButton", {.width = 76, .height = 60, .radius = 18, .colour = palette::orange},
                      {{b.shape("UndoArrow", arrow), {}}});
}

std::string eraserButton(ScreenBuilder& b) {
    Shape eraser;
    eraser.polygon({{-22, 6}, {0, -16}, {22, 6}, {0, 28}}, {.fill = palette::pink.hex(), .stroke = "#ffffff", .strokeWidth = 2});
    // Two of these corners are midpoints of the diamond's sides, so white covers its lower left
    // half.
    eraser.polygon({{-22, 6}, {-11, -5}, {11, 17}, {0, 28}}, {.fill = "#ffffff"});
    // The diamond runs from y -16 to 28, with its middle at 6; moving it up by 6 centres it on the
    // button.
    return pushButton(b, "EraserButton", {.width = 76, .height = 60, .radius = 18, .colour = palette::purple},
                      {{b.shape("Eraser", eraser), Place{.pose = {.y = -6}}}});
}

}  // namespace

// Returns nothing for a class without a canvas row. Otherwise it lays paper and texts first, then
// the drawing area, the tools and the frame over them.
std::optional<ScreenBuilder> canvasPage(const course::Lesson& lesson, const course::ScreenEntry& entry) {
    const pages::CanvasRow* row = pages::canvasPage(entry.className);
    if (!row) return std::nullopt;
    const Texts texts = textsOf(*row, lesson);
    // Checked before anything is drawn, so a mismatch stops the page instead of giving a screen
    // with the wrong number of texts.
    if (static_cast<int>(texts.size()) != row->editorTexts)
        throw std::logic_error("canvas page " + std::string(row->className) + ": " + std::to_string(texts.size()) +
                               " texts, its row counts " + std::to_string(row->editorTexts));
    ScreenBuilder b = activityPageStart(lesson, entry);
    Timeline& t = b.timeline();
    const bool round = row->className == "jy1/21";

    // Up to 4 texts share one row, 5 to 12 go four to a row, and more go six to a row.
    const int perRow = texts.size() > 12 ? 6 : texts.size() > 8 ? 4 : std::max<int>(1, std::min<int>(4, static_cast<int>(texts.size())));
    // Rounds up: 14 texts at six to a row give (14 + 5) / 6 = 3 rows.
    const int rows = texts.empty() ? 4 : static_cast<int>((texts.size() + static_cast<std::size_t>(perRow) - 1) / static_cast<std::size_t>(perRow));
    t.place(b.shape("Paper", paper(std::max(rows, 3))), 0, 0);
    // Must use the same row count as the paper above, or the texts drift off their lines. With
    // fewer than 3 rows of texts the lower bands stay empty.
    const double band = kHeight / std::max(rows, 3);
    for (std::size_t k = 0; k < texts.size(); ++k) {
        const int r = static_cast<int>(k) / perRow, col = static_cast<int>(k) % perRow;
        // The last row may be short. It is centred by its own count: 2 texts at six to a row stand
        // about 57 px either side of 512.
        const int inRow = std::min<int>(perRow, static_cast<int>(texts.size()) - r * perRow);
        const double dx = kWidth / (perRow + 1);
        // Half a band down is midway between the second and third lines of the paper.
        pageText(b, texts[k], 512 + (col - (inRow - 1) / 2.0) * dx, kTop + r * band + band * 0.5, dx - 10,
                 std::min(44.0, band * 0.38), palette::ink.lighter(0.35));
    }
    if (texts.empty() && !round) {
        // A picture to draw over: a big flower.
        Shape flower;
        // Six petals, 60 degrees apart, with centres 70 px from the middle; at radius 48
        // neighbouring outlines overlap.
        for (int i = 0; i < 6; ++i) {
            const double a = i * 3.14159265 / 3;
            flower.circle(512 + 70 * std::cos(a), 380 + 70 * std::sin(a), 48, {.stroke = palette::pink.hex(), .strokeWidth = 4});
        }
        flower.circle(512, 380, 36, {.stroke = palette::gold.hex(), .strokeWidth = 4});
        t.place(b.shape("FlowerOutline", flower), 0, 0);
    }

    // The drawing area: its shape as shown masks the strokes; its box is where a press opens one.
    Shape area;
    if (round) {
        // The almost clear fill lets the paper show through while the shape still has a filled
        // surface.
        area.circle(0, 0, 240, {.fill = "#ffffff", .fillAlpha = 0.01});
        // The frame is drawn in stage coordinates but the area around its own centre, so this
        // centre and radius must match the area's circle and where it is placed.
        t.place(b.shape("RoundFrame", Shape().circle(512, 410, 240, {.stroke = palette::teal.hex(), .strokeWidth = 4})), 0, 0);
    } else {
        area.rect(-kWidth / 2, -kHeight / 2, kWidth, kHeight, {.fill = "#ffffff", .fillAlpha = 0.01}, 18);
    }
    // Both cases come to 512, 410, as 112 + 800 / 2 and 160 + 500 / 2; the round one is written
    // out to match its frame.
    t.place(b.button("AreaButton", b.shape("AreaShape", area)), round ? 512 : kLeft + kWidth / 2, round ? 410 : kTop + kHeight / 2,
            boards::DrawingCanvas::kArea);
    // Right of the area's box, below the corner that the window buttons keep.
    t.place(undoButton(b), 968, 300, boards::DrawingCanvas::kUndo);
    t.place(eraserButton(b), 968, 390, boards::DrawingCanvas::kClearAll);
    // Placed after the area and buttons, so the pen is drawn over them.
    t.place(pen(b, row->style.penColor), 960, 600, boards::DrawingCanvas::kPen);
    placeIdleClip(b);
    placeFrame(b, lesson, row->frame);
    if (row->feedback == pages::FeedbackPlaced::Yes) placeFeedbackClips(b);
    return b;
}

}  // namespace coursegen
