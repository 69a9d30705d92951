// The cover screen: a sunny landscape with letter balloons, the title and the way in.
#include <cmath>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

#include "Art.h"
#include "ScreenWriters.h"
#include "host/NavigationScreens.h"

namespace coursegen {

namespace {

using host::CoverScreen;

// A letter balloon that bobs up and down; each has its own period so they never move together.
std::string balloon(ScreenBuilder& b, const std::string& letter, int index, Colour c, int period) {
    // The index goes into the names of the clip and its symbols, so each balloon on the screen
    // needs its own.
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
    // Frames count from 1, so this is the middle of the loop: a period of 40 has its top at frame
    // 21. The last key stops at -1, not 0, because the loop then returns to frame 1, which is the
    // rest position; ending on 0 would hold the balloon still for a frame.
    const int half = period / 2 + 1;
    inner.place(shape, Place{.keys = {{half, {.y = -14}}, {period, {.y = -1}}}});
    Place tp = text.place;
    // The letter is a separate symbol with a pose of its own, so its keys add the body's offsets,
    // -14 and -1, to that pose. Change both sets of keys together, or the letter slides about on
    // the balloon.
    tp.keys = {{half, {.x = tp.pose.x, .y = tp.pose.y - 14}}, {period, {.x = tp.pose.x, .y = tp.pose.y - 1}}};
    inner.place(text.symbol, tp);
    return b.clip(name, inner);
}

// The sun in the top left corner, its rays turning slowly.
std::string sun(ScreenBuilder& b) {
    Shape rays;
    // Twelve triangles, 30 degrees apart. Each has its base at radius 70, 0.12 radians to either
    // side of its direction, and its tip at 98, which leaves a gap around the disc of radius 58.
    for (int i = 0; i < 12; ++i) {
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
    Timeline t(240);
    // A full turn in 240 frames is 1.5 degrees a frame. From frame 1 to frame 240 there are 239
    // steps, and 239 * 1.5 = 358.5; the jump back to frame 1 makes the last step, so the turning
    // shows no hitch.
    t.place(b.shape("SunRays", rays), Place{.keys = {{240, {.rotation = 358.5}}}});
    t.place(b.shape("SunFace", disc), 0, 0);
    return b.clip("Sun", t);
}

// Three overlapping white ellipses around (x, y). Every offset and size is multiplied by s, so a
// cloud shrinks about that point without drifting.
Shape cloud(double x, double y, double s) {
    Shape c;
    const Paint p{.fill = "#ffffff"};
    c.ellipse(x - 70 * s, y - 20 * s, 140 * s, 50 * s, p);
    c.ellipse(x - 40 * s, y - 48 * s, 80 * s, 70 * s, p);
    c.ellipse(x + 4 * s, y - 36 * s, 60 * s, 50 * s, p);
    return c;
}

}  // namespace

ScreenBuilder coverScreen() {
    ScreenBuilder b(CoverScreen::kClass);
    Timeline& t = b.timeline();
    t.place(background(b, "CoverSky", palette::sky), 0, 0);

    // Clouds, hills and flowers are all drawn into one shape, from back to front: the far hill
    // comes before the near one, and the flowers stand on both.
    Shape land = cloud(330, 120, 1).add(cloud(640, 190, 0.8)).add(cloud(200, 330, 0.6));
    land.path("M 0 640 Q 200 560 420 630 Q 620 690 820 610 Q 930 570 1024 620 L 1024 768 L 0 768 Z",
              {.fill = palette::grass.hex()});
    land.path("M 0 700 Q 260 640 520 700 Q 780 750 1024 690 L 1024 768 L 0 768 Z", {.fill = palette::green.hex()});
    // Each entry is the centre of a flower and the colour of its petals.
    for (auto [x, y, c] : {std::tuple{160.0, 690.0, palette::red}, {300.0, 715.0, palette::sun}, {760.0, 700.0, palette::pink},
                           {880.0, 655.0, palette::purple}, {960.0, 720.0, palette::orange}}) {
        land.path("M " + std::to_string(int(x)) + " " + std::to_string(int(y)) + " L " + std::to_string(int(x)) + " " +
                      std::to_string(int(y + 30)),
                  {.stroke = palette::green.darker(0.3).hex(), .strokeWidth = 3});
        // Five petals, 72 degrees apart at radius 9. They are drawn after the stem, which starts
        // at the flower's centre, and before the yellow middle that covers their inner edges.
        for (int k = 0; k < 5; ++k) {
            const double a = k * 2 * std::numbers::pi / 5;
            land.circle(x + 9 * std::cos(a), y + 9 * std::sin(a), 7, {.fill = c.hex()});
        }
        land.circle(x, y, 6, {.fill = palette::sun.hex()});
    }
    t.place(b.shape("CoverLand", land), 0, 0);
    t.place(sun(b), 110, 110);

    // Letters, colours and spots are matched by position, so a new balloon needs an entry in all
    // three and a higher loop bound. The first three stand on the left and the last three on the
    // right, around the title panel.
    const char* letters[] = {"a", "o", "e", "b", "p", "m"};
    const Colour colours[] = {palette::red, palette::orange, palette::purple, palette::blue, palette::teal, palette::pink};
    const double spots[][2] = {{110, 300}, {200, 470}, {90, 580}, {910, 260}, {820, 450}, {930, 560}};
    // The periods run 40, 48, 56 and then repeat, so balloons 1 and 4 share one, but they are on
    // opposite sides of the screen.
    for (int i = 0; i < 6; ++i)
        t.place(balloon(b, letters[i], i + 1, colours[i], 40 + 8 * (i % 3)), spots[i][0], spots[i][1]);

    Shape panel;
    // The shadow is the panel's own rectangle moved by 4 and 6, and it comes first so that the
    // panel covers all but its edge.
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
    play.circle(0, 0, 25, {.fill = "#ffffff", .stroke = palette::orange.darker(0.3).hex(), .strokeWidth = 2});
    play.add(playGlyph(24, palette::orange));
    // Positions are relative to the middle of the button. The label's 260 units around -30 end at
    // 100, and the sign of radius 25 around 126 begins at 101, so the two just clear each other.
    const std::vector<Content> content = {
        centredText(b, "StartLabel", "开始 kāi shǐ", -30, 0, 260, {.size = 36, .bold = true, .color = "#ffffff"}),
        {b.shape("StartPlaySign", play), Place{.pose = {.x = 126}}},
    };
    // The one instance here that gets a name. It comes from the screen's class, so the file and
    // the program use the same one.
    t.place(buttonClip(b, "StartCard", {.width = 360, .height = 110, .radius = 34, .colour = palette::orange}, content),
            512, 600, CoverScreen::kMenu);
    return b;
}

}  // namespace coursegen
