/*
 * Builds the screens on which letters are written, chosen, coloured or stepped across. Each page
 * function takes the lesson, the screen entry and a table row, lays down the background with or
 * without a drawing area, then places the content, the navigation and finally the pen or brush,
 * which so lies on top. Parts get instance names that end in a number, such as b1 or mc1, and
 * parts that belong together share it. canvasBase replaces the builder's whole timeline, so it
 * must run before anything is placed.
 */
#include "WritingExercisePages.h"

#include <map>
#include <stdexcept>

#include "PinyinLetters.h"
#include "WritingAnimation.h"
#include "WritingLayout.h"

namespace coursegen::writingart {

namespace {

// The entry "shu" is page 0. Any other name must end in a digit, and that one digit is the page,
// so pages run from 0 to 9.
int pageNumber(const course::ScreenEntry& entry) { return entry.name == "shu" ? 0 : entry.name.back() - '0'; }

std::string title(const course::Lesson& lesson, const course::ScreenEntry& entry) {
    const int page = pageNumber(entry);
    return page == 0 ? "写一写 xiě yi xiě" : "写一写 " + std::to_string(lesson.number) + " · " + std::to_string(page);
}

// Background, the paper of the drawing area and the area button over it.
void canvasBase(ScreenBuilder& b, const course::Lesson& lesson, const course::ScreenEntry& entry, int frames = 1) {
    b.timeline() = Timeline(frames);
    background(b, lesson, title(lesson, entry), frames);
    Shape sheet;
    sheet.rect(kArea.x, kArea.y, kArea.w, kArea.h, {.fill = "#ffffff", .stroke = "#b9c6d9", .strokeWidth = 3}, 24);
    b.timeline().place(b.shape("AreaPaper", sheet), 0, 0);
    canvasControls(b, kArea);
}

// The letters of a canvas page: what the child writes over.
std::vector<std::string> canvasItems(const course::Lesson& lesson, const course::ScreenEntry& entry) {
    const auto items = writingItems(lesson);
    if (lesson.number == 30) {
        const int page = pageNumber(entry);
        // Lesson 30 spreads its letters over its pages: page n shows item n, and pages past 3 show
        // item 3 again. The list must be long enough for that index.
        return {items[static_cast<std::size_t>(std::min(page, 3))]};
    }
    return items;
}

// art_mc: each item hollow on its grid, twice, inside the drawing area; single letters carry their
// numbered start dots and arrows. Lesson 30 writes one letter after another with its capital beside.
std::string canvasArt(ScreenBuilder& b, const course::Lesson& lesson, const course::ScreenEntry& entry) {
    Timeline t;
    const auto items = canvasItems(lesson, entry);
    if (lesson.number == 30) {
        const std::string& letters = items.front();
        const double unit = 52, cell = 190;
        // Cells run four to a row, 190 apart, with rows 230 apart: i = 5 lands in the second
        // column of the second row, at kArea.x + 230 with its baseline at kArea.y + 400. One char
        // is one letter here, so the item must be plain lower-case ASCII, which the arithmetic for
        // the capital relies on too.
        for (std::size_t i = 0; i < letters.size(); ++i) {
            const std::string l(1, letters[i]);
            const double x = kArea.x + 40 + cell * static_cast<double>(i % 4), baseline = kArea.y + 170 + 230 * static_cast<double>(i / 4);
            const std::string name = "Letter" + l;
            t.place(b.shape(name + "Grid", fourLineGrid(x, baseline, cell - 30, unit)), 0, 0);
            t.place(b.shape(name + "Hollow", hollowLetters(l, {.x = x + 70, .baseline = baseline, .unit = unit})), 0, 0);
            for (const Content& c : strokeGuides(b, name + "Guide", l, {.x = x + 70, .baseline = baseline, .unit = unit}))
                t.place(c.symbol, c.place);
            const std::string capital(1, static_cast<char>(letters[i] - 'a' + 'A'));
            const Content cap = centredText(b, name + "Capital", capital, x + 30, baseline - 50, 50,
                                            {.size = 48, .bold = true, .color = palette::navy.hex()});
            t.place(cap.symbol, cap.place);
        }
        return b.clip("CanvasArt", t);
    }
    // The max keeps an empty list from dividing by zero.
    const double rowH = kArea.h / std::max<double>(1, static_cast<double>(items.size()));
    // The unit follows the row height up to 56: a row 170 high gives 50, while one 200 high would
    // give 58.8 and is held at 56.
    const double unit = std::min(56.0, rowH / 3.4);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string& item = items[i];
        const double baseline = kArea.y + rowH * static_cast<double>(i) + rowH * 0.62;
        const std::string name = "Row" + std::to_string(i + 1);
        t.place(b.shape(name + "Grid", fourLineGrid(kArea.x + 30, baseline, kArea.w - 60, unit)), 0, 0);
        const bool single = parsePinyin(item).size() == 1;
        const double w = writtenWidth(item, unit);
        // Up to three copies stand side by side with a gap of 1.4 units. The loop ends at the
        // first copy that would come within 40 of the area's right edge, so a long item gets
        // fewer.
        for (int copy = 0; copy < 3; ++copy) {
            const Writing at{.x = kArea.x + 80 + copy * (w + 1.4 * unit), .baseline = baseline, .unit = unit};
            if (at.x + w > kArea.x + kArea.w - 40) break;
            t.place(b.shape(name + "Hollow" + std::to_string(copy + 1), hollowLetters(item, at)), 0, 0);
            if (single && copy == 0)
                for (const Content& c : strokeGuides(b, name + "Guide", item, at)) t.place(c.symbol, c.place);
        }
    }
    return b.clip("CanvasArt", t);
}

// A clip that writes its text stroke by stroke from frame 2 and holds it written. At rest on frame 1
// it shows nothing, or with `restShowsModel` the hollow letters alone.
std::string strokeOrderClip(ScreenBuilder& b, const std::string& name, const std::string& text, double unit,
                            bool restShowsModel) {
    // Just the number of strokes is used here, to set the length. Three strokes give 42 frames:
    // writeOut starts them at 4, 14 and 24, and the frames that remain show the finished text.
    const auto paths = strokePaths(text, {.unit = unit});
    const int frames = 12 + 10 * static_cast<int>(paths.size());
    Timeline t(frames);
    const double w = writtenWidth(text, unit);
    // Centres the text on x = 0 with its baseline half a unit below the origin, so callers place
    // the clip by its middle.
    const Writing at{.x = -w / 2, .baseline = unit * 0.5, .unit = unit};
    if (restShowsModel) {
        t.place(b.shape(name + "RestGrid", fourLineGrid(at.x - 0.3 * unit, at.baseline, w + 0.6 * unit, unit)), Place{.from = 1, .to = 1});
        t.place(b.shape(name + "RestModel", hollowLetters(text, at)), Place{.from = 1, .to = 1});
    }
    writeOut(b, t, {.name = name, .pinyin = text, .at = at, .from = 2, .to = frames, .firstStroke = 4, .strokeFrames = 10,
                    .guides = true});
    // The stop on frame 1 makes the clip wait until it is told to play; the one on the last frame
    // keeps the written text in view.
    t.command(1, Command::Stop);
    t.command(frames, Command::Stop);
    return b.clip(name, t);
}

std::string card(ScreenBuilder& b, const std::string& name, const std::string& text, Colour colour, int frames,
                 Colour markColour = palette::red) {
    Timeline t(frames);
    constexpr double w = 110, h = 84;
    Shape face;
    face.rect(-w / 2 + 3, -h / 2 + 4, w, h, {.fill = "#000000", .fillAlpha = 0.12}, 16);
    face.rect(-w / 2, -h / 2, w, h, {.fill = "#ffffff", .stroke = colour.hex(), .strokeWidth = 4}, 16);
    t.place(b.shape(name + "Face", face), 0, 0);
    const Content c = centredText(b, name + "Text", text, 0, 0, w - 8, {.size = 32, .bold = true, .color = colour.darker(0.2).hex()});
    t.place(c.symbol, c.place);
    // A card of one frame has no ring and needs no stop. With two, the ring belongs to frame 2,
    // and the stop keeps the card unmarked on frame 1 until it is moved on.
    if (frames >= 2) {
        Shape ring;
        ring.ellipse(-w / 2 - 8, -h / 2 - 8, w + 16, h + 16, {.stroke = markColour.hex(), .strokeWidth = 5});
        t.place(b.shape(name + "Ring", ring), Place{.from = 2, .to = frames});
        t.command(1, Command::Stop);
    }
    return b.clip(name, t);
}

std::string textButton(ScreenBuilder& b, const std::string& name, const std::string& text, Colour colour,
                       double width = 110) {
    const Content c = centredText(b, name + "Label", text, 0, 0, width - 10, {.size = 34, .bold = true, .color = "#ffffff"});
    return pushButton(b, name, {.width = width, .height = 76, .radius = 18, .colour = colour}, {c});
}

// The lesson's letters, hollow on their grid along the foot of the drawing area, to write over.
void modelRow(ScreenBuilder& b, const course::Lesson& lesson) {
    std::string line;
    for (const auto& item : writingItems(lesson)) line += (line.empty() ? "" : "  ") + item;
    const double unit = std::min(40.0, 600 / std::max(1.0, writtenWidth(line, 1)));
    const double baseline = kArea.y + kArea.h - 1.4 * unit;
    b.timeline().place(b.shape("ModelGrid", fourLineGrid(kArea.x + 30, baseline, 640, unit)), 0, 0);
    b.timeline().place(b.shape("ModelLetters", hollowLetters(line, {.x = kArea.x + 60, .baseline = baseline, .unit = unit})), 0, 0);
}

struct ChoiceContent {
    std::string question;
    std::vector<std::string> items;  // item texts; for reveal pages the letters whose writing they show
};

// The position in a list, counted from 1, is the item's number, and the page rows refer to right
// items and clips by it. Reordering a list therefore changes which answers count as right. A
// lesson without an entry throws std::out_of_range.
ChoiceContent choiceContent(int lesson) {
    static const std::map<int, ChoiceContent> all = {
        {1, {"哪些是 a o e？  Which are a, o, e?", {"ā", "ī", "ó", "ě", "à", "ū"}}},
        {2, {"哪些是 i u ü？  Which are i, u, ü?", {"ī", "ā", "ú", "ǚ", "ù", "ō", "ǐ"}}},
        {3, {"点一点，看 b p m f 怎么写  Tap to see them written", {"b", "p", "m", "f"}}},
        {5, {"哪些以 d t n l 开头？  Which start with d, t, n, l?", {"dà", "tǔ", "bā", "nǚ", "lù", "mō"}}},
        {6, {"哪些以 g k h 开头？  Which start with g, k, h?", {"gē", "dà", "kě", "hé", "gǔ", "pó", "kū"}}},
        {9, {"哪些是平舌音 z c s？  Which are z, c, s?", {"z", "zh", "c", "ch", "s", "sh"}}},
        {10, {"点一点，看 zh ch sh r 怎么写  Tap to see them written", {"zh", "ch", "sh", "r"}}},
        {20, {"看一看 eng 怎么写  See how eng is written", {"ang", "eng"}}},
        {21, {"哪些有 ing 或 ong？  Which have ing or ong?", {"xīng", "hóng", "tīng", "dōng", "fāng", "fēng"}}},
    };
    return all.at(lesson);
}

// What a right item's companion writes: the syllable's initial.
std::string initialOf(const std::string& syllable) {
    // Takes the first parsed letter: "hóng" gives h. A text that parses to nothing gives an empty
    // string.
    const auto letters = parsePinyin(syllable);
    return letters.empty() ? "" : std::string(1, static_cast<char>(letters.front().letter));
}

}  // namespace

ScreenBuilder canvasPage(const course::Lesson& lesson, const course::ScreenEntry& entry, const writing::CanvasPageRow& row) {
    ScreenBuilder b(std::string(entry.className));
    canvasBase(b, lesson, entry);
    b.timeline().place(canvasArt(b, lesson, entry), 0, 0, "art_mc");
    navigation(b, row.buttons, pageNumber(entry), 1);
    pen(b);
    return b;
}

// Two layouts share this page. A judging page shows numbered items to pick, with a writing clip
// below the right ones if the row asks for it; any other form pairs buttons with clips that write
// a text when played. The lesson's item list must hold at least as many texts as the row counts.
ScreenBuilder choicePage(const course::Lesson& lesson, const course::ScreenEntry& entry, const writing::ChoicePageRow& row) {
    ScreenBuilder b(std::string(entry.className));
    const bool stopsAtFrame1 = row.timeline == writing::OwnTimeline::StopsAtFrame1;
    const int frames = stopsAtFrame1 ? 2 : 1;
    canvasBase(b, lesson, entry, frames);
    Timeline& t = b.timeline();
    const ChoiceContent content = choiceContent(lesson.number);
    question(b, "ChoiceQuestion", content.question, kArea.y + 50);
    const Colour colour = lessonColour(lesson);
    const bool judging = row.options.form == boards::ChoiceForm::Judging;
    const int count = row.items.count;
    // Centres n items on x = 512, 130 apart, with k counted from 1: six items run from 187 to 837,
    // and a single one sits at 512.
    const auto placeOf = [&](int k, int n) { return 512 + (k - (n + 1) / 2.0) * 130.0; };
    if (judging && row.options.revealClip == boards::RevealClip::No) modelRow(b, lesson);
    if (judging) {
        for (int k = 1; k <= count; ++k) {
            const std::string text = content.items[static_cast<std::size_t>(k - 1)];
            const std::string name = "Item" + std::to_string(k);
            const bool marks = row.options.markRight == boards::MarkRight::Yes;
            // The ring exists on cards alone, and a card gets its second frame just when the row
            // marks right items; a text button looks the same either way.
            const std::string symbol = row.items.kind == boards::ItemKind::Button ? textButton(b, name, text, colour)
                                                                                 : card(b, name, text, colour, marks ? 2 : 1);
            t.place(symbol, Place{.name = "b" + std::to_string(k), .pose = {.x = placeOf(k, count), .y = 320}, .to = frames});
            // The companion shares the item's number and x. It shows nothing at rest, because
            // wrong items have none and a visible model would give the answer away.
            if (row.options.revealClip == boards::RevealClip::Yes && row.options.rightItems.contains(k)) {
                t.place(strokeOrderClip(b, "Companion" + std::to_string(k), initialOf(text), 44, false),
                        Place{.name = "mc" + std::to_string(k), .pose = {.x = placeOf(k, count), .y = 460}, .to = frames});
            }
        }
        feedbackClips(b, 860, 560);
    } else {
        // A count of 0 means one button. Its name and its clip number then come from
        // singles.front(), so singles must not be empty. The clip number also picks the text: 2 in
        // lesson 20 is "eng".
        const int buttons = count > 0 ? count : 1;
        for (int k = 1; k <= buttons; ++k) {
            const int clip = count > 0 ? k : row.options.singles.front().clip;
            const std::string text = content.items[static_cast<std::size_t>(clip - 1)];
            // The extra 60 widens the spacing of placeOf to 190, so four buttons run from 227 to
            // 797. A single button stays at 512.
            const double x = placeOf(k, buttons) * 1.0 + (count > 0 ? (k - (buttons + 1) / 2.0) * 60 : 0);
            t.place(strokeOrderClip(b, "Reveal" + std::to_string(clip), text, 70, true),
                    Place{.name = "y" + std::to_string(clip), .pose = {.x = x, .y = 330}, .to = frames});
            const std::string button = count > 0 ? row.items.prefix + std::to_string(k) : row.options.singles.front().button;
            t.place(textButton(b, "RevealButton" + std::to_string(k), count > 0 ? text : "看一看", colour,
                               count > 0 ? 110 : 150),
                    Place{.name = button, .pose = {.x = x, .y = 520}, .to = frames});
        }
        if (stopsAtFrame1) feedbackClips(b, 860, 560);  // placed, never played
    }
    navigation(b, row.buttons, 3, frames);
    pen(b);
    return b;
}

ScreenBuilder colouringPage(const course::Lesson& lesson, const course::ScreenEntry& entry,
                            const writing::ColouringPageRow& row) {
    static const std::map<int, std::pair<std::string, std::vector<std::string>>> all = {
        {13, {"韵母涂黄色，声母涂蓝色  Finals yellow, initials blue", {"ai", "ei", "ui", "i", "b", "f"}}},
        {14, {"韵母涂黄色，声母涂蓝色  Finals yellow, initials blue", {"ao", "ou", "iu", "h", "d", "l"}}},
        {15, {"韵母涂黄色，声母涂蓝色  Finals yellow, initials blue", {"ie", "üe", "er", "j", "q", "x"}}},
        {23, {"整体认读音节涂黄色，其他涂蓝色\nWhole syllables yellow, the others blue", {"yā", "yī", "wā", "wǔ", "yáng", "yuè"}}},
    };
    const auto& [q, texts] = all.at(lesson.number);
    // Colour c belongs to swatch c and to frame c + 1 of each target and of the brush, hence the
    // index f - 2 below: frame 2 is yellow, frame 3 is blue and frame 1 is unpainted. The order
    // must be the same in all three.
    const Colour colours[] = {{0xffb703}, {0x3a86ff}};
    const bool canvas = row.tool == writing::ColouringTool::Canvas;
    ScreenBuilder b(std::string(entry.className));
    // The canvas tool brings the drawing area, the model letters and the pen, and its swatches sit
    // low at y = 700. Without it the page has a bare background, swatches at y = 530 and a brush
    // clip.
    if (canvas) {
        canvasBase(b, lesson, entry);
        modelRow(b, lesson);
    } else {
        background(b, lesson, title(lesson, entry), 1);
    }
    Timeline& t = b.timeline();
    question(b, "ColourQuestion", q, kArea.y + 50);
    for (int k = 1; k <= 6; ++k) {
        Timeline target(3);
        constexpr double w = 112, h = 112;
        const std::string name = "Target" + std::to_string(k);
        for (int f = 1; f <= 3; ++f) {
            Shape s;
            s.ellipse(-w / 2, -h / 2, w, h,
                      {.fill = f == 1 ? "#ffffff" : colours[f - 2].hex(), .stroke = palette::ink.hex(), .strokeWidth = 3});
            target.place(b.shape(name + "Paint" + std::to_string(f), s), Place{.from = f, .to = f});
        }
        const Content c = centredText(b, name + "Text", texts[static_cast<std::size_t>(k - 1)], 0, 0, w - 10,
                                      {.size = 36, .bold = true, .color = palette::ink.hex()});
        // Placed after the three paints, so the text stays on top whichever frame shows.
        target.place(c.symbol, c.place);
        target.command(1, Command::Stop);
        // Six targets, 135 apart and centred on 512, run from x = 174.5 to 849.5.
        t.place(b.clip(name, target), 512 + (k - 3.5) * 135.0, 330, "b" + std::to_string(k));
    }
    for (int k = 1; k <= 2; ++k) {
        Shape pot;
        pot.rect(-26, -10, 52, 40, {.fill = "#dddddd", .stroke = palette::ink.hex(), .strokeWidth = 2}, 6);
        pot.ellipse(-28, -22, 56, 24, {.fill = colours[k - 1].hex(), .stroke = palette::ink.hex(), .strokeWidth = 2});
        const Content face{b.shape("PaintPot" + std::to_string(k), pot), {}};
        t.place(pushButton(b, "Swatch" + std::to_string(k), {.width = 90, .height = 80, .radius = 20, .colour = {0xf1f1f1}}, {face}),
                canvas ? 200 + (k - 1) * 110.0 : 420 + (k - 1) * 180.0, canvas ? 700 : 530, "se" + std::to_string(k));
    }
    feedbackClips(b, 860, 560);
    navigation(b, row.buttons, 3, 1);
    if (canvas) {
        pen(b);
    } else {
        // The brush, on top of everything: frame 1 dry, frame c+1 dipped in colour c.
        Timeline brush(3);
        Shape handle;
        handle.polygon({{6, -14}, {56, -64}, {66, -54}, {16, -4}}, {.fill = "#b5835a", .stroke = "#6b4a2f", .strokeWidth = 1.5});
        brush.place(b.shape("BrushHandle", handle), 0, 0);
        for (int f = 1; f <= 3; ++f) {
            Shape tip;
            // The point of the tip is at the clip's origin, so moving the clip to a position puts
            // the point there.
            tip.polygon({{0, 0}, {4, -20}, {20, -4}}, {.fill = f == 1 ? "#f4e3c1" : colours[f - 2].hex(), .stroke = "#6b4a2f", .strokeWidth = 1});
            brush.place(b.shape("BrushTip" + std::to_string(f), tip), Place{.from = f, .to = f});
        }
        brush.command(1, Command::Stop);
        t.place(b.clip("Brush", brush), 512, 640, "maomc");
    }
    return b;
}

ScreenBuilder stepPathPage(const course::Lesson& lesson, const course::ScreenEntry& entry, const writing::StepPathRow& row) {
    // ü after j, q and x is written without its dots: the right stones say so, the dead ends do not.
    static const char* stones[] = {"jū", "qú", "xǔ", "jù", "qū", "xú", "jǖ", "qǘ"};
    ScreenBuilder b(std::string(entry.className));
    canvasBase(b, lesson, entry);
    Timeline& t = b.timeline();
    question(b, "PathQuestion", "踩着写对的石头过河  Cross on the stones written right", kArea.y + 50);
    const Colour colour = lessonColour(lesson);
    std::map<int, std::pair<double, double>> at;
    // Stones 1 to 6 zigzag across the river: x goes from 170 to 855 in steps of 137, with odd
    // stones at y = 430 and even ones at 360. Stones 7 and 8 are set from stones 2 and 3, at (307,
    // 490) and (444, 310), so this loop has to come first.
    for (int k = 1; k <= 6; ++k) at[k] = {170 + (k - 1) * 137.0, k % 2 ? 430.0 : 360.0};
    at[7] = {at[2].first, at[2].second + 130};
    at[8] = {at[3].first, at[3].second - 120};
    Shape river;
    river.rect(kArea.x + 10, 300, kArea.w - 20, 200, {.fill = "#cfe8ff"}, 30);
    t.place(b.shape("River", river), 0, 0);
    // pathButtons may be at most 8, the number of texts in stones and of places in `at`; the same
    // limit holds for pictures below.
    for (int k = 1; k <= row.pathButtons; ++k) {
        const std::string n = std::to_string(k);
        const Content c = centredText(b, "StoneText" + n, stones[k - 1], 0, 0, 100, {.size = 32, .bold = true, .color = "#ffffff"});
        t.place(pushButton(b, "Stone" + n, {.width = 112, .height = 70, .radius = 34, .colour = k > 6 ? Colour{0x8d99ae} : colour}, {c}),
                at[k].first, at[k].second, "b" + n);
    }
    // Star k belongs to stone k: it repeats the stone's word, has the same x and sits 80 higher.
    // It is placed after the stones, so it lies over any it touches.
    for (int k = 1; k <= row.pictures; ++k) {
        Timeline pic;
        Shape s;
        star(s, 0, 0, 26, 11, {.fill = palette::sun.hex(), .stroke = palette::orange.hex(), .strokeWidth = 2});
        pic.place(b.shape("StepStar" + std::to_string(k), s), 0, 0);
        const Content c = centredText(b, "StepWord" + std::to_string(k), stones[k - 1], 0, 36, 90,
                                      {.size = 20, .bold = true, .color = palette::navy.hex()});
        pic.place(c.symbol, c.place);
        t.place(b.clip("StepPicture" + std::to_string(k), pic), at[k].first, at[k].second - 80, "mc" + std::to_string(k));
    }
    navigation(b, row.buttons, 3, 1);
    pen(b);
    return b;
}

}  // namespace coursegen::writingart
