/*
 * Builds the common parts of an activity page on one ScreenBuilder, which activityPageStart
 * creates and the other functions extend. The place functions and pageText put things straight on
 * the page's timeline, while textClip and cardClip only add a clip to the library and return its
 * name for the caller to place. Ground, bands and tabs all derive from activityColour, so a
 * lesson's pages match. The library names are shared state: pageText and the feedback tones look
 * for names already in use before adding their own. placeFeedbackClips belongs last, so that the
 * marks lie over the rest.
 */
#include "ActivityPageArt.h"

#include <cmath>
#include <numbers>

#include "Tones.h"

namespace coursegen {

namespace {

// Tabs are 52 high, so centred on 728 they span 702 to 754, inside the bottom band that starts at
// 690. At 76 wide, a step of 96 leaves 20 between neighbours.
constexpr double kTabY = 728, kTabGap = 96;

// Returns the first free number, not the number of texts: 1 on a new page, 3 once PageText1 and
// PageText2 exist. It relies on the numbers having no gap.
int textCount(ScreenBuilder& b) {
    int n = 1;
    while (b.has("PageText" + std::to_string(n))) ++n;
    return n;
}

}  // namespace

// A lesson's group is the number of activity-only lessons before it, so lessons between two of
// those share a colour. The early break needs course::lessons() in ascending number order. After
// seven groups the colours start again: group 7 takes the first one. Activity-only lessons have a
// fixed colour of their own.
Colour activityColour(const course::Lesson& lesson) {
    static const Colour groups[] = {{0xdff0ff}, {0xe2f7e9}, {0xffe6ec}, {0xdcf3fa}, {0xece6ff}, {0xfff0dc}, {0xfbe3f0}};
    if (lesson.kind == course::LessonKind::ActivityOnly) return {0xfff6d6};
    int group = 0;
    for (const auto& l : course::lessons()) {
        if (l.number >= lesson.number) break;
        if (l.kind == course::LessonKind::ActivityOnly) ++group;
    }
    return groups[group % std::size(groups)];
}

ScreenBuilder activityPageStart(const course::Lesson& lesson, const course::ScreenEntry& entry) {
    ScreenBuilder b(std::string(entry.className));
    const Colour ground = activityColour(lesson);
    Shape bg;
    bg.rect(0, 0, 1024, 768, {.fill = ground.hex()});
    bg.rect(0, 0, 1024, 96, {.fill = ground.darker(0.08).hex()});
    // The stars sit on the middle line of the 96-high top band, and the first starts at x 168,
    // clear of the back button, which ends at 102.
    for (double x : {180.0, 330.0, 700.0, 850.0}) star(bg, x, 48, 12, 5, {.fill = "#ffffff", .fillAlpha = 0.7});
    bg.rect(0, 690, 1024, 78, {.fill = ground.darker(0.06).hex()});
    b.timeline().place(b.shape("PageBackground", bg), 0, 0);
    return b;
}

void placeFrame(ScreenBuilder& b, const course::Lesson& lesson, const pages::PageFrame& frame) {
    Timeline& t = b.timeline();
    const Content arrow{b.shape("BackArrow", arrowLeftGlyph(36, palette::white)), {}};
    t.place(pushButton(b, "BackButton", {.width = 84, .height = 60, .radius = 18, .colour = palette::green}, {arrow}), 60, 46,
            "_back");
    // Dividing by 2.0 keeps the half for an even number of tabs. Tabs 1 to 4 have middle 2.5 and
    // stand at 368, 464, 560 and 656, centred on 512. Names and labels use the tab's own number,
    // so a window of 5 to 8 stands in the same places as g5 to g8. If last is below first, no tab
    // is placed.
    const double middle = (frame.tabs.first + frame.tabs.last) / 2.0;
    const Colour tab = activityColour(lesson).darker(0.45);
    for (int k = frame.tabs.first; k <= frame.tabs.last; ++k) {
        const std::string n = std::to_string(k);
        const Content label = centredText(b, "TabNumber" + n, n, 0, 0, 60, {.size = 28, .bold = true, .color = "#ffffff"});
        t.place(pushButton(b, "TabButton" + n, {.width = 76, .height = 52, .radius = 16, .colour = tab}, {label}),
                512 + (k - middle) * kTabGap, kTabY, "g" + n);
    }
}

void placeIdleClip(ScreenBuilder& b) {
    Shape sign;
    sign.circle(0, 0, 26, {.fill = "#ffffff", .stroke = palette::sun.darker(0.2).hex(), .strokeWidth = 3});
    sign.path("M -16 0 L -9 8 L 2 -8", {.stroke = palette::green.hex(), .strokeWidth = 4});
    sign.path("M 6 -6 L 16 6 M 16 -6 L 6 6", {.stroke = palette::red.hex(), .strokeWidth = 4});
    Timeline idle;
    idle.place(b.shape("IdleSign", sign), 0, 0);
    b.timeline().place(b.clip("IdleClip", idle), 960, 120, "duicuo");
}

void placeFeedbackClips(ScreenBuilder& b) {
    // A page may already hold the tones as library sounds of its own (the chain page plays "wrong").
    const auto tone = [&b](const char* name) { return b.has(name) ? std::string(name) : b.sound(name, toneFile(name)); };
    const std::string right = tone("right");
    const std::string wrong = tone("wrong");
    constexpr int frames = 14;

    Shape tick;
    tick.circle(0, 0, 70, {.fill = palette::green.hex(), .stroke = "#ffffff", .strokeWidth = 6});
    tick.path("M -34 2 L -10 28 L 36 -26", {.stroke = "#ffffff", .strokeWidth = 14});
    // Nothing is placed on frame 1 in either clip, so both can share the spot at 880, 380 without
    // one at rest covering the other. The tone sits on frame 2 with the first drawn frame, so mark
    // and sound start together.
    Timeline dui(frames);
    // Pops: small, then a little too big, then its own size.
    dui.place(b.shape("TickMark", tick), Place{.pose = {.scaleX = 0.3, .scaleY = 0.3}, .from = 2, .to = frames,
                                               .keys = {{5, {.scaleX = 1.2, .scaleY = 1.2}}, {8, {}}}});
    dui.command(1, Command::Stop).command(frames, Command::GotoAndStop, 1).sound(2, right);
    b.timeline().place(b.clip("RightClip", dui), 880, 380, "duimc");

    Shape cross;
    cross.circle(0, 0, 70, {.fill = palette::red.hex(), .stroke = "#ffffff", .strokeWidth = 6});
    cross.path("M -28 -28 L 28 28 M 28 -28 L -28 28", {.stroke = "#ffffff", .strokeWidth = 14});
    // The swings shrink from 14 degrees to 8 and end on the default pose, so the cross is upright
    // before the jump back to frame 1.
    Timeline cuo(frames);
    // Shakes from side to side.
    cuo.place(b.shape("CrossMark", cross),
              Place{.pose = {}, .from = 2, .to = frames,
                    .keys = {{4, {.rotation = -14}}, {6, {.rotation = 14}}, {8, {.rotation = -10}}, {10, {.rotation = 8}},
                             {12, {}}}});
    cuo.command(1, Command::Stop).command(frames, Command::GotoAndStop, 1).sound(2, wrong);
    b.timeline().place(b.clip("WrongClip", cuo), 880, 380, "cuomc");
}

// The name is numbered by textCount, so repeated calls on one page don't collide. The text is
// neither wrapped nor shrunk to the width; line breaks and size are the caller's choice.
void pageText(ScreenBuilder& b, const std::string& text, double cx, double cy, double width, double size, Colour colour) {
    const Content c = centredText(b, "PageText" + std::to_string(textCount(b)), text, cx, cy, width,
                                  {.size = size, .bold = true, .color = colour.hex()});
    b.timeline().place(c.symbol, c.place);
}

// Takes two library names, `name` for the clip and `name` + "Text" for the text in it. The text is
// centred on 0,0, so the clip is placed by its middle.
std::string textClip(ScreenBuilder& b, const std::string& name, const std::string& text, double width, double size,
                     Colour colour) {
    const Content c = centredText(b, name + "Text", text, 0, 0, width, {.size = size, .bold = true, .color = colour.hex()});
    Timeline t;
    t.place(c.symbol, c.place);
    return b.clip(name, t);
}

// The shadow goes in first, so that the card covers all but its right and bottom edges. It reaches
// 3 to the right and 4 below the card, which matters when cards are packed closely.
Shape card(double w, double h, Colour fill, double radius) {
    Shape s;
    s.rect(-w / 2 + 3, -h / 2 + 4, w, h, {.fill = "#000000", .fillAlpha = 0.15}, radius);
    s.rect(-w / 2, -h / 2, w, h, {.fill = fill.hex(), .stroke = fill.darker(0.3).hex(), .strokeWidth = 3}, radius);
    return s;
}

std::string cardClip(ScreenBuilder& b, const std::string& name, const std::string& text, double w, double h, Colour fill,
                     double textSize, Colour ink) {
    Timeline t;
    t.place(b.shape(name + "Card", card(w, h, fill)), 0, 0);
    // An empty text leaves a bare card and adds no text symbol. Otherwise the text box is 4
    // narrower than the card on each side.
    if (!text.empty()) {
        const Content c = centredText(b, name + "Text", text, 0, 0, w - 8, {.size = textSize, .bold = true, .color = ink.hex()});
        t.place(c.symbol, c.place);
    }
    return b.clip(name, t);
}

// Cells run row by row, and a short last row is centred by its own count. Five cells, three a row,
// with dx 100 around cx 0 give x -100, 0, 100 and then -50, 50, with the rows half a dy above and
// below cy. A count of 0 gives no cells; perRow must be at least 1 because it divides.
std::vector<std::pair<double, double>> grid(int count, int perRow, double cx, double cy, double dx, double dy) {
    std::vector<std::pair<double, double>> out;
    const int rows = (count + perRow - 1) / perRow;
    for (int k = 0; k < count; ++k) {
        const int row = k / perRow;
        const int inRow = row == rows - 1 ? count - row * perRow : perRow;
        const int col = k % perRow;
        out.emplace_back(cx + (col - (inRow - 1) / 2.0) * dx, cy + (row - (rows - 1) / 2.0) * dy);
    }
    return out;
}

}  // namespace coursegen
