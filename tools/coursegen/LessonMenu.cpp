// A lesson's menu: its number, title and sample syllables, five cards for its parts and a back button.
#include <iterator>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Art.h"
#include "LessonColours.h"
#include "ScreenWriters.h"
#include "host/NavigationScreens.h"
#include "host/ScreenConventions.h"

namespace coursegen {

namespace {

using host::LessonMenu;

// The gap goes in front of a part once there is text before it, so none is left at either end of a
// plain list: "a" and "o" with a gap of three spaces give "a   o". An empty list gives an empty
// string.
std::string joined(const std::vector<std::string_view>& parts, std::string_view gap) {
    std::string out;
    for (auto p : parts) out += (out.empty() ? "" : std::string(gap)) + std::string(p);
    return out;
}

// The wording and colour of one card; its picture and its position are kept elsewhere and matched
// by number.
struct Part {
    const char* chinese;
    const char* pinyin;
    Colour colour;
};

// The order is the part number less one. It has to agree with the cases in partIcon and with the
// spots in lessonMenu, as nothing but the position links them.
constexpr Part kParts[] = {
    {"音节", "yīn jié", {0xff7b54}},
    {"学一学", "xué yi xué", {0x3a86ff}},
    {"玩一玩", "wán yi wán", {0x2a9d5c}},
    {"写一写", "xiě yi xiě", {0x8e6cef}},
    {"动画", "dòng huà", {0xe05299}},
};
// Stops the build when the host's number of parts and this table differ. It does not cover
// partIcon, where an extra part would fall to the default picture, nor spots, where a missing row
// would be filled with zeros.
static_assert(std::size(kParts) == LessonMenu::kLessonParts);

// The small picture on each lesson part's card, drawn inside a circle of radius 50.
Shape partIcon(int part, Colour c) {
    const std::string main = c.hex(), dark = c.darker(0.3).hex();
    Shape s;
    // The white disc goes in before the picture, which is drawn on top of it in the part's own
    // colour.
    s.circle(0, 0, 50, {.fill = "#ffffff", .stroke = c.darker(0.2).hex(), .strokeWidth = 3});
    // Parts count from 1 here, unlike the index into kParts.
    switch (part) {
        case 1:  // a speech bubble: syllables to listen to
            s.polygon({{-14, 12}, {-26, 32}, {2, 16}}, {.fill = main});
            s.ellipse(-34, -26, 68, 48, {.fill = main, .stroke = dark, .strokeWidth = 2});
            for (int i = -1; i <= 1; ++i) s.circle(i * 16, -2, 5, {.fill = "#ffffff"});
            break;
        case 2:  // an open book
            s.polygon({{-34, -22}, {-2, -16}, {-2, 26}, {-34, 20}}, {.fill = main, .stroke = dark, .strokeWidth = 2});
            s.polygon({{34, -22}, {2, -16}, {2, 26}, {34, 20}}, {.fill = main, .stroke = dark, .strokeWidth = 2});
            for (int i = 0; i < 3; ++i) {
                // y takes the values -8, 2 and 12. The text lines drop by 4 towards the spine,
                // following the slope of the page tops. These are whole numbers, so the casts to
                // int lose nothing and only keep the decimals out of the path text.
                const double y = -8 + i * 10;
                s.path("M -28 " + std::to_string(int(y - 4)) + " L -8 " + std::to_string(int(y)),
                       {.stroke = "#ffffff", .strokeWidth = 2});
                s.path("M 8 " + std::to_string(int(y)) + " L 28 " + std::to_string(int(y - 4)),
                       {.stroke = "#ffffff", .strokeWidth = 2});
            }
            break;
        case 3:  // a beach ball
            s.circle(0, 0, 32, {.fill = "#ffd23f"});
            s.path("M 0 -32 C -22 -20 -22 20 0 32 C -40 30 -40 -30 0 -32 Z", {.fill = main});
            s.path("M 0 -32 C 22 -20 22 20 0 32 C 40 30 40 -30 0 -32 Z", {.fill = "#ef476f"});
            // The outline comes after the coloured panels so that they do not cover it.
            s.circle(0, 0, 32, {.stroke = dark, .strokeWidth = 2});
            s.circle(-14, -16, 5, {.fill = "#ffffff", .fillAlpha = 0.7});
            break;
        case 4:  // a pencil, tip down to the left
            // The pencil's pieces meet by sharing corners: the wood and the body both use (-24,
            // 12) and (-12, 24), and the body and the pink end both use (14, -26) and (26, -14).
            // Move a shared corner in both polygons or a gap opens.
            s.polygon({{-30, 30}, {-24, 12}, {-12, 24}}, {.fill = "#f4d6a0", .stroke = dark, .strokeWidth = 1.5});
            s.polygon({{-30, 30}, {-27.5, 22.5}, {-22.5, 27.5}}, {.fill = palette::ink.hex()});
            s.polygon({{-24, 12}, {14, -26}, {26, -14}, {-12, 24}}, {.fill = "#ffd23f", .stroke = dark, .strokeWidth = 1.5});
            s.polygon({{14, -26}, {20, -32}, {32, -20}, {26, -14}}, {.fill = palette::pink.hex(), .stroke = dark, .strokeWidth = 1.5});
            break;
        default:  // a screen with a play sign: the animation
            s.path("M -14 -38 L 0 -24 L 14 -38", {.stroke = dark, .strokeWidth = 3});
            s.rect(-34, -24, 68, 50, {.fill = main, .stroke = dark, .strokeWidth = 2}, 8);
            s.polygon({{-9, -12}, {14, 1}, {-9, 14}}, {.fill = "#ffffff"});
            break;
    }
    return s;
}

}  // namespace

// The class name comes from the course table's entry, while the colour comes from the lesson, so
// the menu matches the lesson's button on the list. Banner, texts and cards are placed straight on
// the stage; only the insides of the buttons use coordinates of their own.
ScreenBuilder lessonMenu(const course::Lesson& lesson, const course::ScreenEntry& entry) {
    ScreenBuilder b(std::string(entry.className));
    Timeline& t = b.timeline();
    const Colour colour = lessonColour(lesson);
    t.place(background(b, "MenuBackground", colour.lighter(0.86)), 0, 0);

    Shape decor;
    for (auto [x, y, r] : {std::tuple{80.0, 250.0, 40.0}, {960.0, 330.0, 56.0}, {120.0, 560.0, 30.0}, {900.0, 620.0, 36.0},
                           {512.0, 720.0, 24.0}})
        decor.circle(x, y, r, {.fill = "#ffffff", .fillAlpha = 0.55});
    t.place(b.shape("MenuDecor", decor), 0, 0);
    // The banner with the lesson's number and title.
    Shape banner;
    // The shadow is the same shape moved 4 right and 4 down. A corner radius of 45, half the
    // height, gives the banner round ends.
    banner.rect(-316, -41, 640, 90, {.fill = "#000000", .fillAlpha = 0.15}, 45);
    banner.rect(-320, -45, 640, 90, {.fill = colour.hex(), .stroke = colour.darker(0.3).hex(), .strokeWidth = 3}, 45);
    banner.circle(-272, 0, 34, {.fill = "#ffffff", .stroke = colour.darker(0.3).hex(), .strokeWidth = 3});
    t.place(b.shape("MenuBanner", banner), 512, 66);
    const std::string number = std::to_string(lesson.number);
    // The number is placed on the stage and not inside the banner shape, so its x repeats the
    // disc's offset: 512 - 272 = 240. Moving the banner or the disc means moving this too.
    const Content num =
        centredText(b, "MenuNumber", number, 512 - 272, 66, 64, {.size = 36, .bold = true, .color = colour.darker(0.2).hex()});
    // The title is centred at 550 instead of 512 to clear the number disc. Its 500 units run from
    // 300 to 800, while the disc ends at 274 and the banner at 832.
    const FittedText title = fitText(lesson.title, 500, 60, 44, true, 1);
    const Content name =
        centredText(b, "MenuTitle", title.text, 550, 66, 520, {.size = title.size, .bold = true, .color = "#ffffff"});
    const std::string samples = joined(lesson.samples, "   ");
    const FittedText line = fitText(samples, 900, 40, 30, false, 1);
    const Content sample =
        centredText(b, "MenuSamples", line.text, 512, 140, 940, {.size = line.size, .color = palette::navy.hex()});
    for (const Content& c : {num, name, sample}) t.place(c.symbol, c.place);

    const Content arrow{b.shape("BackArrow", arrowLeftGlyph(40, palette::white)), {}};
    t.place(buttonClip(b, "BackButton", {.width = 88, .height = 64, .radius = 20, .colour = palette::green}, {arrow}), 60,
              46, host::kBack);

    constexpr double cardW = 280, cardH = 220;
    // Card centres, three above and two below. Columns are 310 apart for cards 280 wide, and the
    // lower pair sits halfway between the upper ones: (202 + 512) / 2 = 357. Rows are 245 apart
    // for a height of 220, which leaves 25 between them.
    const double spots[LessonMenu::kLessonParts][2] = {{202, 300}, {512, 300}, {822, 300}, {357, 545}, {667, 545}};
    // k is the part number that partIcon and the placed name both use; only the two arrays need k
    // - 1.
    for (int k = 1; k <= LessonMenu::kLessonParts; ++k) {
        const Part& part = kParts[k - 1];
        const std::string id = std::to_string(k);
        // Offsets are from the card's centre. The icon's disc, of radius 50 at y = -42, reaches up
        // to -92 within a half height of 110, and the two lines of text sit below it.
        const std::vector<Content> content = {
            {b.shape("PartIcon" + id, partIcon(k, part.colour)), Place{.pose = {.y = -42}}},
            centredText(b, "PartName" + id, part.chinese, 0, 36, cardW - 20, {.size = 36, .bold = true, .color = "#ffffff"}),
            centredText(b, "PartPinyin" + id, part.pinyin, 0, 80, cardW - 20, {.size = 24, .color = "#ffffff"}),
        };
        t.place(buttonClip(b, "PartCard" + id, {.width = cardW, .height = cardH, .radius = 28, .colour = part.colour}, content),
                spots[k - 1][0], spots[k - 1][1], LessonMenu::kPartPrefix + id);
    }
    return b;
}

}  // namespace coursegen
