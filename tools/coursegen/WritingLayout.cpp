/*
 * Adds the scenery and controls that writing screens share to a ScreenBuilder, first as symbols
 * and then as placements on its timeline. The drawing functions keep no state between calls, so a
 * page is composed by calling the ones it needs on one builder; the content and dragging pages
 * start with the background, which covers the whole stage. The frame count given to the background
 * and the navigation must match the page's timeline for them to stay up to its last frame. Colours
 * and letters are chosen by lesson number.
 */
#include "WritingLayout.h"

#include <cmath>
#include <map>

namespace coursegen::writingart {

// The remainder keeps the index inside the six colours, so lessons six apart share one: lesson 22
// gives 22 % 6 = 4, which is 0x0096c7.
Colour lessonColour(const course::Lesson& lesson) {
    static const Colour colours[] = {{0x8e6cef}, {0x3a86ff}, {0x2a9d5c}, {0xef476f}, {0x0096c7}, {0xf77f00}};
    return colours[lesson.number % std::size(colours)];
}

void background(ScreenBuilder& b, const course::Lesson& lesson, std::string_view title, int frames) {
    const Colour c = lessonColour(lesson);
    Shape paper;
    paper.rect(0, 0, kStageW, kStageH, {.fill = c.lighter(0.9).hex()});
    paper.rect(0, 0, kStageW, 92, {.fill = c.hex()});
    paper.rect(0, 92, kStageW, 5, {.fill = c.darker(0.25).hex()});
    b.timeline().place(b.shape("WritingPaper", paper), Place{.to = frames});
    // The 330 wide title centred on 400 runs from 235 to 565. That keeps it between `_prev`, which
    // ends at 204, and page button 1, which begins at 568; a wider title would reach under them.
    const Content t = centredText(b, "WritingTitle", std::string(title), 400, 46, 330,
                                  {.size = 30, .bold = true, .color = "#ffffff"});
    Place p = t.place;
    // Only the last frame of the returned place is changed, so the title keeps its centred
    // position and lasts as long as the paper.
    p.to = frames;
    b.timeline().place(t.symbol, p);
}

namespace {

// The walls start at -0.08 of the size and the roof ends at -0.05, so the two overlap and no gap
// shows between them. At size 34 the roof spans -17 to -1.7 and the walls -2.72 to 15.98.
Shape houseGlyph(double size, Colour c) {
    const double h = size / 2;
    Shape s;
    s.polygon({{-h, -0.05 * size}, {0, -h}, {h, -0.05 * size}}, {.fill = c.hex()});
    s.rect(-0.32 * size, -0.08 * size, 0.64 * size, 0.55 * size, {.fill = c.hex()});
    return s;
}

}  // namespace

// `_back` is placed unconditionally, the rest as the row asks. `ownPage` only selects the gold
// button; a value outside first to last, such as 0 for an entry page whose buttons start at 1,
// leaves them all blue.
void navigation(ScreenBuilder& b, const writing::PageButtons& row, int ownPage, int frames) {
    Timeline& t = b.timeline();
    const Content arrow{b.shape("BackArrow", arrowLeftGlyph(40, palette::white)), {}};
    t.place(pushButton(b, "BackButton", {.width = 88, .height = 64, .radius = 20, .colour = palette::green}, {arrow}),
            Place{.name = "_back", .pose = {.x = 60, .y = 46}, .to = frames});
    if (row.prev != writing::Prev::None) {
        const Content house{b.shape("PrevHouse", houseGlyph(34, palette::white)), {}};
        t.place(pushButton(b, "PrevButton", {.width = 80, .height = 64, .radius = 20, .colour = palette::orange}, {house}),
                Place{.name = "_prev", .pose = {.x = 164, .y = 46}, .to = frames});
    }
    // PrevAndBtn also passes the test above, so such a row gets `_prev` and `btn` together.
    if (row.prev == writing::Prev::PrevAndBtn) {
        const Content label = centredText(b, "BtnLabel", "写一写 ↩", 0, 0, 150, {.size = 24, .bold = true, .color = "#ffffff"});
        t.place(pushButton(b, "BtnButton", {.width = 170, .height = 56, .radius = 18, .colour = palette::orange}, {label}),
                Place{.name = "btn", .pose = {.x = 400, .y = 700}, .to = frames});
    }
    // Both ends are included, and a first greater than last gives no buttons. Page 3 becomes `a3`
    // at x = 600 + 80 * 2 = 760. With 64 wide buttons, page 5 ends at 952 and a page 6 would end
    // at 1032, beyond the 1024 wide stage.
    for (int k = row.first; k <= row.last; ++k) {
        const std::string n = std::to_string(k);
        const Colour c = k == ownPage ? palette::gold : palette::blue;
        const Content digit = centredText(b, "PageDigit" + n, n, 0, 0, 50, {.size = 30, .bold = true, .color = "#ffffff"});
        t.place(pushButton(b, "PageButton" + n, {.width = 64, .height = 64, .radius = 32, .colour = c}, {digit}),
                Place{.name = "a" + n, .pose = {.x = 600 + 80.0 * (k - 1), .y = 46}, .to = frames});
    }
}

// Only the sheet follows `area`; undo and clear all stand at fixed places. They begin at y = 672,
// so an area must end above that, as the default one does at 132 + 500 = 632.
void canvasControls(ScreenBuilder& b, const Area& area) {
    Timeline& t = b.timeline();
    Shape sheet;
    // The sheet is drawn from its top left corner, unlike the centred push buttons, so area.x and
    // area.y can be used directly as its position.
    sheet.rect(0, 0, area.w, area.h, {.fill = "#ffffff", .stroke = "#b9c6d9", .strokeWidth = 3}, 24);
    const std::string face = b.shape("DrawingArea", sheet);
    t.place(b.button("DrawingAreaButton", face), area.x, area.y, "huabu_mask");

    Shape undo;
    undo.path("M 10 -10 C 4 -18 -14 -16 -14 0 C -14 14 6 16 12 6", {.stroke = "#ffffff", .strokeWidth = 4});
    undo.polygon({{4, -16}, {16, -14}, {10, -4}}, {.fill = "#ffffff"});
    const std::vector<Content> undoLook = {
        {b.shape("UndoGlyph", undo), Place{.pose = {.x = -40}}},
        centredText(b, "UndoLabel", "擦一笔", 18, 0, 90, {.size = 22, .bold = true, .color = "#ffffff"})};
    t.place(pushButton(b, "UndoButton", {.width = 150, .height = 56, .radius = 18, .colour = palette::teal}, undoLook), 700,
            700, "clear_btn");
    const std::vector<Content> clearLook = {
        centredText(b, "ClearLabel", "全擦掉", 0, 0, 120, {.size = 22, .bold = true, .color = "#ffffff"})};
    t.place(pushButton(b, "ClearAllButton", {.width = 150, .height = 56, .radius = 18, .colour = palette::red}, clearLook),
            870, 700, "allClear_btn");
}

void pen(ScreenBuilder& b) {
    // A pencil leaning to the right, its point on the registration point.
    Shape body;
    body.polygon({{4, -10}, {52, -58}, {64, -46}, {16, 2}}, {.fill = "#ffd23f", .stroke = "#8a6d1f", .strokeWidth = 1.5});
    body.polygon({{52, -58}, {58, -64}, {70, -52}, {64, -46}}, {.fill = "#ff70a6", .stroke = "#8a6d1f", .strokeWidth = 1.5});
    body.polygon({{0, 0}, {4, -10}, {16, 2}}, {.fill = "#f4d6a0", .stroke = "#8a6d1f", .strokeWidth = 1});
    // One frame for each tip colour: red, orange, blue. The stop on frame 1 holds the tip at red;
    // without it the clip would run through the colours.
    Timeline tip(3);
    const Colour tips[] = {{0xe02020}, palette::orange, palette::blue};
    for (int f = 1; f <= 3; ++f) {
        Shape s;
        s.polygon({{0, 0}, {1.6, -4}, {4, 0.8}}, {.fill = tips[f - 1].hex()});
        tip.place(b.shape("PencilTip" + std::to_string(f), s), Place{.from = f, .to = f});
    }
    tip.command(1, Command::Stop);
    Timeline pencil;
    // Body and tip share the origin, so the coloured point covers the end of the pencil and moves
    // along with it.
    pencil.place(b.shape("PencilBody", body), 0, 0);
    pencil.place(b.clip("PencilTipColour", tip), 0, 0, "color_mc");
    b.timeline().place(b.clip("Pencil", pencil), 512, 400, "penmc");
}

// Both clips can stand on the same spot because their frame 1 is empty: a clip at rest shows
// nothing, and a mark appears only once its clip is sent to frame 2.
void feedbackClips(ScreenBuilder& b, double x, double y) {
    const struct {
        const char* name;
        const char* symbol;
        Colour colour;
        bool right;
    } clips[] = {{"duimc", "RightClip", palette::green, true}, {"cuomc", "WrongClip", palette::red, false}};
    for (const auto& c : clips) {
        Timeline t(14);
        t.command(1, Command::Stop);
        // Going back to frame 1 and stopping there hides the mark and leaves the clip ready to be
        // played again.
        t.command(14, Command::GotoAndStop, 1);
        Shape mark;
        if (c.right) {
            mark.circle(0, 0, 40, {.fill = c.colour.hex(), .stroke = "#ffffff", .strokeWidth = 4});
            mark.path("M -18 0 L -4 14 L 20 -14", {.stroke = "#ffffff", .strokeWidth = 8});
        } else {
            mark.circle(0, 0, 40, {.fill = c.colour.hex(), .stroke = "#ffffff", .strokeWidth = 4});
            mark.path("M -14 -14 L 14 14 M 14 -14 L -14 14", {.stroke = "#ffffff", .strokeWidth = 8});
        }
        const std::string m = b.shape(std::string(c.symbol) + "Mark", mark);
        // The mark starts at 0.3 of its size on frame 2, overshoots to 1.2 on frame 6 and is back
        // at 1 and nearly transparent on frame 13, the last frame that holds it.
        t.place(m, Place{.pose = {.scaleX = 0.3, .scaleY = 0.3}, .from = 2, .to = 13,
                         .keys = {{6, {.scaleX = 1.2, .scaleY = 1.2}}, {13, {.scaleX = 1, .scaleY = 1, .alpha = 0.2}}}});
        b.timeline().place(b.clip(c.symbol, t), x, y, c.name);
    }
}

// The place is used as centredText returns it. No last frame is set here, unlike for the title in
// background.
void question(ScreenBuilder& b, const std::string& name, const std::string& text, double y) {
    const Content q = centredText(b, name, text, 512, y, 800, {.size = 28, .bold = true, .color = palette::navy.hex()});
    b.timeline().place(q.symbol, q.place);
}

// Lessons without a row in the table, such as 4, 8 and 12, fall back to their own samples. The
// result is empty if there are none, so callers have to cope with an empty list. An item may hold
// a space: "xué xiào" is one item.
std::vector<std::string> writingItems(const course::Lesson& lesson) {
    static const std::map<int, std::vector<std::string>> items = {
        {1, {"a", "o", "e"}},           {2, {"i", "u", "ü"}},          {3, {"b", "p", "m", "f"}},
        {5, {"d", "t", "n", "l"}},      {6, {"g", "k", "h"}},          {7, {"j", "q", "x"}},
        {9, {"z", "c", "s"}},           {10, {"zh", "ch", "sh", "r"}}, {11, {"y", "w"}},
        {13, {"ai", "ei", "ui"}},       {14, {"ao", "ou", "iu"}},      {15, {"ie", "üe", "er"}},
        {17, {"an", "en", "in"}},       {18, {"un", "ün"}},            {20, {"ang", "eng"}},
        {21, {"ing", "ong"}},           {22, {"zhi", "chi", "shi", "ri"}}, {23, {"yi", "wu", "yu", "ye"}},
        {25, {"mā", "má", "mǎ", "mà"}}, {26, {"bā", "pó", "mǎ"}},      {27, {"guā", "huā", "xiā"}},
        {28, {"xué xiào", "péng you"}}, {29, {"wǒ ài", "xué xí"}},
        {30, {"abcdefg", "hijklmn", "opqrst", "uvwxyz"}},
    };
    auto it = items.find(lesson.number);
    if (it != items.end()) return it->second;
    std::vector<std::string> out;
    for (auto s : lesson.samples) out.emplace_back(s);
    return out;
}

}  // namespace coursegen::writingart
