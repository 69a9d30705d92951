/*
 * Each of the four public functions fills a ScreenBuilder of its own and returns it: shapes, texts
 * and pictures are registered under a name, grouped into clips or buttons, then placed on the main
 * timeline from back to front, so the order of the place calls is the stacking order. What has to
 * be found later gets an instance name as the last argument of place, such as "_menu", "_back" or
 * "a" with a number. The helpers above them keep no state beyond fixed tables. Colours and the
 * list's grid positions follow from the lesson's number and kind in the course table.
 */
#include "NavigationScreens.h"

#include <cmath>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

#include "Art.h"
#include "Pictures.h"

namespace coursegen {

namespace {

// All coordinates below are written for this stage, with 0,0 at the top left and y growing
// downwards. Many are plain numbers in the drawing code, so a new size here moves only part of
// each screen.
constexpr int kStageWidth = 1024, kStageHeight = 768, kFps = 24;

// The start screen's badge and window buttons lie above every screen, so every screen keeps
// these corners free of anything the child needs.
constexpr double kBadgeX = 6, kBadgeY = 690;

// Fills the whole stage, so it has to be placed first; placed later it would cover what is already
// there.
std::string background(ScreenBuilder& b, const std::string& name, Colour c) {
    return b.shape(name, Shape().rect(0, 0, kStageWidth, kStageHeight, {.fill = c.hex()}));
}

// Lessons between two review lessons share a colour; a review lesson is gold.
Colour lessonColour(const course::Lesson& lesson) {
    // The group is the number of review lessons that come before this one. An ordinary lesson with
    // two of them before it gets groups[2], 0xef476f. The walk stops at the first number not below
    // the lesson's own, so it relies on the course table being in ascending order.
    static const Colour groups[] = {{0x3a86ff}, {0x2a9d5c}, {0xef476f}, {0x0096c7}, {0x8e6cef}, {0xf77f00}, {0xd63f8c}};
    if (lesson.kind == course::LessonKind::ActivityOnly) return {0xffc53d};
    int group = 0;
    for (const auto& l : course::lessons()) {
        if (l.number >= lesson.number) break;
        if (l.kind == course::LessonKind::ActivityOnly) ++group;
    }
    // The remainder starts the colours again after the seventh group: group 7 gets groups[0].
    return groups[group % std::size(groups)];
}

// Goes with lessonColour: dark text on the gold of a review lesson, white text on the stronger
// group colours. Change the two together, or the text on the list's buttons may become hard to
// read.
Colour lessonInk(const course::Lesson& lesson) {
    return lesson.kind == course::LessonKind::ActivityOnly ? palette::navy : palette::white;
}

// The gap goes in only once the result holds some text, so there is none at the start or the end.
// No parts give an empty string, and empty parts at the front add no gap either.
std::string joined(const std::vector<std::string_view>& parts, std::string_view gap) {
    std::string out;
    for (auto p : parts) out += (out.empty() ? "" : std::string(gap)) + std::string(p);
    return out;
}

// ---- start ----------------------------------------------------------------------------------

// Twelve dots on a ring, fading behind the brightest; turned by one dot a frame they spin.
std::string loadingIndicator(ScreenBuilder& b) {
    Shape panel;
    panel.circle(0, 0, 60, {.fill = "#ffffff", .stroke = palette::orange.hex(), .strokeWidth = 3});
    Shape dots;
    for (int i = 0; i < 12; ++i) {
        // Dot 0 is the brightest. The negative angle lays each following dot 30 degrees further
        // back, and its alpha drops by 0.07, down to 0.23 for the twelfth.
        const double a = -i * std::numbers::pi / 6;
        dots.circle(38 * std::cos(a), 38 * std::sin(a), 7, {.fill = palette::orange.hex(), .fillAlpha = 1 - i * 0.07});
    }
    // The dots turn from 0 in frame 1 to 330 in frame 12, eleven steps of 30 degrees. The jump
    // back to frame 1 is the twelfth step, so the loop shows no seam; a key of 360 would show the
    // same picture twice. The panel is a separate shape because it stays still.
    Timeline t(12);
    t.place(b.shape("LoaderPanel", panel), 0, 0);
    t.place(b.shape("LoaderDots", dots), Place{.keys = {{12, {.rotation = 330}}}});
    return b.clip("LoadingIndicator", t);
}

// The glyph's symbol name is built from the button's name, so each window button needs a name of
// its own within the screen.
std::string windowButton(ScreenBuilder& b, const std::string& name, Colour colour, const Shape& glyph) {
    const Content g{b.shape(name + "Glyph", glyph), {}};
    return pushButton(b, name, {.width = 36, .height = 36, .radius = 8, .colour = colour}, {g});
}

// ---- face -----------------------------------------------------------------------------------

// A letter balloon that bobs up and down; each has its own period so they never move together.
std::string balloon(ScreenBuilder& b, const std::string& letter, int index, Colour c, int period) {
    // The index, not the letter, makes the symbol names, so every balloon of a screen needs a
    // different one. The string and the knot are drawn before the body, which covers their upper
    // ends.
    const std::string name = "Balloon" + std::to_string(index);
    Shape body;
    body.path("M 0 42 Q -4 60 4 78 Q 10 92 2 104", {.stroke = palette::ink.hex(), .strokeWidth = 2, .strokeAlpha = 0.5});
    body.polygon({{-6, 48}, {6, 48}, {0, 40}}, {.fill = c.darker(0.2).hex()});
    body.ellipse(-36, -44, 72, 88, {.fill = c.hex(), .stroke = c.darker(0.25).hex(), .strokeWidth = 3});
    body.ellipse(-22, -34, 18, 26, {.fill = "#ffffff", .fillAlpha = 0.45});
    Timeline inner(period);
    const std::string shape = b.shape(name + "Body", body);
    const Content text =
        centredText(b, name + "Letter", letter, 0, -2, 70, {.size = 46, .bold = true, .color = "#ffffff"});
    // With a period of 40 the top is at frame 21: 20 steps up by 14, then 19 steps down to -1. The
    // last key stops one short of 0 because the return to frame 1 makes the final step; ending at
    // 0 would hold the balloon still for a frame.
    const int half = period / 2 + 1;
    inner.place(shape, Place{.keys = {{half, {.y = -14}}, {period, {.y = -1}}}});
    // Keys hold full positions, not offsets, so the letter's own place is added to each one. The
    // frames and the -14 and -1 must match those of the body, or the letter drifts across the
    // balloon.
    Place tp = text.place;
    tp.keys = {{half, {.x = tp.pose.x, .y = tp.pose.y - 14}}, {period, {.x = tp.pose.x, .y = tp.pose.y - 1}}};
    inner.place(text.symbol, tp);
    return b.clip(name, inner);
}

// The sun in the top left corner, its rays turning slowly.
std::string sun(ScreenBuilder& b) {
    Shape rays;
    for (int i = 0; i < 12; ++i) {
        // Each ray is a triangle from radius 70 to a tip at 98, and w is half the angle of its
        // base in radians. The face ends at 58, which leaves a gap between the two.
        const double a = i * std::numbers::pi / 6, w = 0.12;
        rays.polygon({{70 * std::cos(a - w), 70 * std::sin(a - w)},
                      {98 * std::cos(a), 98 * std::sin(a)},
                      {70 * std::cos(a + w), 70 * std::sin(a + w)}},
                     {.fill = palette::sun.hex()});
    }
    Shape disc;
    disc.circle(0, 0, 58, {.fill = palette::sun.hex(), .stroke = "#f0a500", .strokeWidth = 3});
    disc.circle(-20, -8, 7, {.fill = palette::ink.hex()}).circle(20, -8, 7, {.fill = palette::ink.hex()});
    disc.path("M -24 14 Q 0 38 24 14", {.stroke = palette::ink.hex(), .strokeWidth = 5});
    disc.circle(-34, 12, 8, {.fill = palette::pink.hex(), .fillAlpha = 0.5}).circle(34, 12, 8, {.fill = palette::pink.hex(), .fillAlpha = 0.5});
    // 239 steps of 1.5 degrees make 358.5, and the return to frame 1 completes the circle. Only
    // the rays have the key; the face is a shape of its own so that it stays upright.
    Timeline t(240);
    t.place(b.shape("SunRays", rays), Place{.keys = {{240, {.rotation = 358.5}}}});
    t.place(b.shape("SunFace", disc), 0, 0);
    return b.clip("Sun", t);
}

// Three white ellipses without an outline, so they run together into one cloud. s scales sizes and
// offsets alike around x,y: at 1 the widest ellipse is 140 across, at 0.6 it is 84.
Shape cloud(double x, double y, double s) {
    Shape c;
    const Paint p{.fill = "#ffffff"};
    c.ellipse(x - 70 * s, y - 20 * s, 140 * s, 50 * s, p);
    c.ellipse(x - 40 * s, y - 48 * s, 80 * s, 70 * s, p);
    c.ellipse(x + 4 * s, y - 36 * s, 60 * s, 50 * s, p);
    return c;
}

// ---- lesson menu ----------------------------------------------------------------------------

struct Part {
    // The position in kParts is the part's number less one. That number also picks the drawing in
    // partIcon and the card's instance name in lessonMenu, so a new order here has to be carried
    // through there.
    const char* chinese;
    const char* pinyin;
    Colour colour;
};

constexpr Part kParts[] = {
    {"音节", "yīn jié", {0xff7b54}},
    {"学一学", "xué yi xué", {0x3a86ff}},
    {"玩一玩", "wán yi wán", {0x2a9d5c}},
    {"写一写", "xiě yi xiě", {0x8e6cef}},
    {"动画", "dòng huà", {0xe05299}},
};

// The small picture on each lesson part's card, drawn inside a circle of radius 50.
Shape partIcon(int part, Colour c) {
    // part counts from 1, and any value without a case of its own, 5 among them, gets the screen
    // with the play sign. The white disc comes first so that the picture shows on a card filled
    // with the same colour c.
    const std::string main = c.hex(), dark = c.darker(0.3).hex();
    Shape s;
    s.circle(0, 0, 50, {.fill = "#ffffff", .stroke = c.darker(0.2).hex(), .strokeWidth = 3});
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
                // The lines sink by 4 towards the spine, as the pages do: the first runs from
                // -28,-12 to -8,-8 and is mirrored on the right. The casts keep the path short,
                // since to_string writes a double with six decimals.
                const double y = -8 + i * 10;
                s.path("M -28 " + std::to_string(int(y - 4)) + " L -8 " + std::to_string(int(y)),
                       {.stroke = "#ffffff", .strokeWidth = 2});
                s.path("M 8 " + std::to_string(int(y)) + " L 28 " + std::to_string(int(y - 4)),
                       {.stroke = "#ffffff", .strokeWidth = 2});
            }
            break;
        case 3:  // a beach ball
            s.circle(0, 0, 32, {.fill = "#ffd23f"});
            // Each side panel is a crescent: one curve runs down from the top, a wider one runs
            // back up. The yellow disc beneath shows between them, and the outline is drawn
            // afterwards without a fill, so it covers their edges.
            s.path("M 0 -32 C -22 -20 -22 20 0 32 C -40 30 -40 -30 0 -32 Z", {.fill = main});
            s.path("M 0 -32 C 22 -20 22 20 0 32 C 40 30 40 -30 0 -32 Z", {.fill = "#ef476f"});
            s.circle(0, 0, 32, {.stroke = dark, .strokeWidth = 2});
            s.circle(-14, -16, 5, {.fill = "#ffffff", .fillAlpha = 0.7});
            break;
        case 4:  // a pencil, tip down to the left
            s.polygon({{-30, 30}, {-24, 12}, {-12, 24}}, {.fill = "#f4d6a0", .stroke = dark, .strokeWidth = 1.5});
            // The lead is the wooden tip shrunk to 5/12 towards the point -30,30, so its corners
            // lie exactly on the wood's edges. Wood, shaft and rubber share their corner points,
            // so no gap opens between them.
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

// The only one of these four screens that sets the stage size and the frame rate. Its layers go
// from the background through the splash and the loading indicator to the badge and the window
// buttons.
ScreenBuilder startScreen() {
    ScreenBuilder b("start");
    b.setStage(kStageWidth, kStageHeight, kFps);
    Timeline& t = b.timeline();
    t.place(background(b, "StageBackground", {0xe3f6ff}), 0, 0);

    const Artwork& splash = artwork("splash");
    // The picture is wrapped in a clip, which is then placed under an instance name; the badge
    // below is handled the same way. Width and height come from the artwork's entry, so another
    // picture brings its own size.
    Timeline logo;
    logo.place(b.picture("SplashPicture", pictureFile("splash"), splash.width, splash.height), 0, 0);
    t.place(b.clip("SplashCard", logo), 0, 0, "logo");

    t.place(loadingIndicator(b), kStageWidth / 2.0, kStageHeight / 2.0, "loaderMc");

    // Above the indicator: what stays over every screen.
    const Artwork& badge = artwork("badge");
    Timeline corner;
    corner.place(b.picture("BadgePicture", pictureFile("badge"), badge.width, badge.height), 0, 0);
    t.place(b.clip("CornerBadge", corner), kBadgeX, kBadgeY, "jiaobiao");

    const Colour face{0x4d7cc7};
    // The buttons are placed by their centres, 42 apart and 36 wide, which leaves 6 between them.
    // The row covers x 888 to 1008 and y 4 to 40, the corner the other screens have to leave free.
    t.place(windowButton(b, "WindowButton", face, windowGlyph(20, palette::white, face)), 906, 22, "_normal");
    t.place(windowButton(b, "FullScreenButton", face, fullScreenGlyph(18, palette::white)), 948, 22, "_full");
    t.place(windowButton(b, "QuitWindowButton", {0xe04848}, crossGlyph(20, palette::white)), 990, 22, "_exit");
    return b;
}

// Painted from back to front: sky, clouds and land, the sun, the balloons, the title, and the
// start button on top. Clouds, hills and flowers go into one shape because none of them moves.
ScreenBuilder coverScreen() {
    ScreenBuilder b("face");
    Timeline& t = b.timeline();
    t.place(background(b, "CoverSky", palette::sky), 0, 0);

    Shape land = cloud(330, 120, 1).add(cloud(640, 190, 0.8)).add(cloud(200, 330, 0.6));
    // Two ridges, the nearer one drawn second so that it overlaps the farther. Both paths run down
    // to y 768 and close along the bottom edge, so no sky shows below them.
    land.path("M 0 640 Q 200 560 420 630 Q 620 690 820 610 Q 930 570 1024 620 L 1024 768 L 0 768 Z",
              {.fill = palette::grass.hex()});
    land.path("M 0 700 Q 260 640 520 700 Q 780 750 1024 690 L 1024 768 L 0 768 Z", {.fill = palette::green.hex()});
    for (auto [x, y, c] : {std::tuple{160.0, 690.0, palette::red}, {300.0, 715.0, palette::sun}, {760.0, 700.0, palette::pink},
                           {880.0, 655.0, palette::purple}, {960.0, 720.0, palette::orange}}) {
        // The stem goes first, then five petals 72 degrees apart at radius 9, then the centre,
        // which hides the stem's upper end.
        land.path("M " + std::to_string(int(x)) + " " + std::to_string(int(y)) + " L " + std::to_string(int(x)) + " " +
                      std::to_string(int(y + 30)),
                  {.stroke = palette::green.darker(0.3).hex(), .strokeWidth = 3});
        for (int k = 0; k < 5; ++k) {
            const double a = k * 2 * std::numbers::pi / 5;
            land.circle(x + 9 * std::cos(a), y + 9 * std::sin(a), 7, {.fill = c.hex()});
        }
        land.circle(x, y, 6, {.fill = palette::sun.hex()});
    }
    t.place(b.shape("CoverLand", land), 0, 0);
    // The rays reach 98 from the centre, so at 110,110 they stay 12 inside the top and left edges
    // while turning.
    t.place(sun(b), 110, 110);

    // These three lists are read with the same index, so they must stay equally long, and the
    // loop's 6 has to change with them. The spots keep the balloons clear of the title panel and
    // the start button.
    const char* letters[] = {"a", "o", "e", "b", "p", "m"};
    const Colour colours[] = {palette::red, palette::orange, palette::purple, palette::blue, palette::teal, palette::pink};
    const double spots[][2] = {{110, 300}, {200, 470}, {90, 580}, {910, 260}, {820, 450}, {930, 560}};
    // i % 3 gives periods of 40, 48 and 56 frames. They are even, as the halfway key in balloon
    // expects.
    for (int i = 0; i < 6; ++i)
        t.place(balloon(b, letters[i], i + 1, colours[i], 40 + 8 * (i % 3)), spots[i][0], spots[i][1]);

    Shape panel;
    // The shadow is the panel's own rectangle moved by 4 and 6, drawn first so that only its lower
    // right edge shows.
    panel.rect(-316, -86, 640, 184, {.fill = "#000000", .fillAlpha = 0.15}, 40);
    panel.rect(-320, -92, 640, 184, {.fill = palette::cream.hex(), .stroke = palette::orange.hex(), .strokeWidth = 6}, 40);
    t.place(b.shape("TitlePanel", panel), 512, 292);
    for (const Content& c : shadowedText(b, "TitleChinese", "拼音乐园", 512, 262, 600,
                                         {.size = 96, .bold = true, .color = palette::orange.hex()},
                                         palette::orange.darker(0.35)))
        t.place(c.symbol, c.place);
    const Content english =
        centredText(b, "TitlePinyin", "Pinyin Playroom", 512, 346, 600, {.size = 42, .bold = true, .color = palette::navy.hex()});
    t.place(english.symbol, english.place);

    // The way in: a big orange card with the words "start" and a play sign.
    Shape play;
    // The label's box is 260 wide around -30 and so ends at 100; the sign at 126 with radius 25
    // begins at 101. A wider label needs the sign moved as well.
    play.circle(0, 0, 25, {.fill = "#ffffff", .stroke = palette::orange.darker(0.3).hex(), .strokeWidth = 2});
    play.add(playGlyph(24, palette::orange));
    const std::vector<Content> content = {
        centredText(b, "StartLabel", "开始 kāi shǐ", -30, 0, 260, {.size = 36, .bold = true, .color = "#ffffff"}),
        {b.shape("StartPlaySign", play), Place{.pose = {.x = 126}}},
    };
    t.place(buttonClip(b, "StartCard", {.width = 360, .height = 110, .radius = 34, .colour = palette::orange}, content),
            512, 600, "_menu");
    return b;
}

// Goes once through the course table and makes one button for each lesson, with the title band
// above and the quit button below the grid.
ScreenBuilder lessonList() {
    ScreenBuilder b("menu");
    Timeline& t = b.timeline();
    t.place(background(b, "ListBackground", palette::cream), 0, 0);
    Shape band;
    band.rect(0, 0, kStageWidth, 92, {.fill = palette::sun.hex()});
    band.rect(0, 92, kStageWidth, 6, {.fill = palette::orange.hex()});
    // The last star ends at x 874, just before the window buttons of the start screen, which begin
    // at 888.
    for (double x : {70, 160, 250, 774, 864}) star(band, x, 46, 10, 4.5, {.fill = "#ffffff", .fillAlpha = 0.6});
    t.place(b.shape("ListBand", band), 0, 0);
    for (const Content& c : shadowedText(b, "ListTitle", "选一课  xuǎn yí kè", 512, 46, 640,
                                         {.size = 40, .bold = true, .color = palette::navy.hex()}, palette::orange))
        t.place(c.symbol, c.place);

    // Six columns by five rows below the title.
    constexpr double w = 152, h = 106, left = 26, top = 104, dx = 164, dy = 118;
    for (const course::Lesson& lesson : course::lessons()) {
        // The cell comes from the lesson's number, not from its place in the table, so numbers
        // must start at 1 and be unique. Lesson 8 gives i = 7, column 1 and row 1, with its centre
        // at 266,275. A number above 30 would open a sixth row, over the quit button and the
        // badge.
        const int i = lesson.number - 1;
        const std::string n = std::to_string(lesson.number);
        const Colour ink = lessonInk(lesson);
        std::vector<Content> content;
        content.push_back(centredText(b, "LessonNumber" + n, n, 0, -28, w - 12, {.size = 30, .bold = true, .color = ink.hex()}));
        if (lesson.kind == course::LessonKind::ActivityOnly) {
            Shape stars;
            star(stars, -44, -28, 12, 5.5, {.fill = "#ffffff", .stroke = palette::orange.hex(), .strokeWidth = 1.5});
            star(stars, 44, -28, 12, 5.5, {.fill = "#ffffff", .stroke = palette::orange.hex(), .strokeWidth = 1.5});
            content.push_back({b.shape("ReviewStars" + n, stars), {}});
        }
        // fitText picks the size, up to 24, and returns the text to show, so title.text must be
        // used together with title.size. The text box is then 8 wider than the width used for
        // fitting, which leaves some slack.
        const FittedText title = fitText(lesson.title, w - 16, 58, 24);
        content.push_back(centredText(b, "LessonTitle" + n, title.text, 0, 21, w - 8,
                                      {.size = title.size, .color = ink.hex()}));
        const std::string button =
            pushButton(b, "LessonButton" + n, {.width = w, .height = h, .radius = 18, .colour = lessonColour(lesson)}, content);
        // i / 6 is a whole-number division and gives the row. Half the width and height are added
        // because a button is placed by its centre.
        t.place(button, left + w / 2 + (i % 6) * dx, top + h / 2 + (i / 6) * dy, "a" + n);
    }

    const Content cross{b.shape("QuitGlyph", crossGlyph(26, palette::white)), {}};
    // Covers y 698 to 754, below the grid, whose fifth row ends at 682. It has the same instance
    // name as the quit button of the start screen.
    t.place(pushButton(b, "QuitButton", {.width = 64, .height = 56, .radius = 16, .colour = {0xe04848}}, {cross}), 968, 726,
            "_exit");
    return b;
}

// One menu per lesson: the screen takes its class name from the entry, and its number, title,
// samples and colour from the lesson. The five part cards are the same for every lesson.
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
    banner.rect(-316, -41, 640, 90, {.fill = "#000000", .fillAlpha = 0.15}, 45);
    banner.rect(-320, -45, 640, 90, {.fill = colour.hex(), .stroke = colour.darker(0.3).hex(), .strokeWidth = 3}, 45);
    // The disc belongs to the banner's shape and is measured from the banner's centre, while the
    // number is placed straight on the stage. Hence the 512 - 272 and the 66 below, which must
    // follow when the banner moves.
    banner.circle(-272, 0, 34, {.fill = "#ffffff", .stroke = colour.darker(0.3).hex(), .strokeWidth = 3});
    t.place(b.shape("MenuBanner", banner), 512, 66);
    const std::string number = std::to_string(lesson.number);
    const Content num =
        centredText(b, "MenuNumber", number, 512 - 272, 66, 64, {.size = 36, .bold = true, .color = colour.darker(0.2).hex()});
    // The title is centred at 550 rather than 512 because the disc takes up the left end: its box
    // runs from 290 to 810, and the disc ends at 274.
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
              46, "_back");

    constexpr double cardW = 280, cardH = 220;
    // The upper cards are 310 apart and 280 wide, and the lower two stand midway between them. The
    // lower row ends at y 655, above the badge at 690.
    const double spots[5][2] = {{202, 300}, {512, 300}, {822, 300}, {357, 545}, {667, 545}};
    // k runs from 1 because it is the part's number in partIcon and in the names "a1" to "a5";
    // only the two arrays need k - 1.
    for (int k = 1; k <= 5; ++k) {
        const Part& part = kParts[k - 1];
        const std::string id = std::to_string(k);
        const std::vector<Content> content = {
            {b.shape("PartIcon" + id, partIcon(k, part.colour)), Place{.pose = {.y = -42}}},
            centredText(b, "PartName" + id, part.chinese, 0, 36, cardW - 20, {.size = 36, .bold = true, .color = "#ffffff"}),
            centredText(b, "PartPinyin" + id, part.pinyin, 0, 80, cardW - 20, {.size = 24, .color = "#ffffff"}),
        };
        t.place(buttonClip(b, "PartCard" + id, {.width = cardW, .height = cardH, .radius = 28, .colour = part.colour}, content),
                spots[k - 1][0], spots[k - 1][1], "a" + id);
    }
    return b;
}

}  // namespace coursegen
