/*
 * Draws the cards that pairing pages join with lines, and the small pictures shown on some of
 * them. joinItem and joinPicture both ask cardCentre where the card lies, place card and content
 * around that point, and put the dot at 0,0 last. A caller therefore positions an item by its dot.
 * The picture functions only return a Shape, which joinPicture registers and scales.
 */
#include "PairingArt.h"

#include <cmath>
#include <numbers>

#include "ActivityPageArt.h"

namespace coursegen {

namespace {

// The dot's radius, and the space between the dot and the card's edge.
constexpr double kDotR = 9, kGap = 6;

// Where the card's centre lies from the dot.
std::pair<double, double> cardCentre(double w, double h, DotSide side) {
    // For a card 210 wide, Right gives -105 - 9 - 6 = -120: the card spans -225 to -15 and the dot
    // begins at -9. Left mirrors this, and Below does the same with the height.
    switch (side) {
        case DotSide::Right: return {-w / 2 - kDotR - kGap, 0};
        case DotSide::Left: return {w / 2 + kDotR + kGap, 0};
        case DotSide::Below: return {0, -h / 2 - kDotR - kGap};
    }
    // Reached only by a value that is none of the three sides; the card is then centred on the
    // dot.
    return {0, 0};
}

// Every item of a screen uses the same dot, so the shape is registered on the first call and
// afterwards only its name is returned.
std::string dot(ScreenBuilder& b) {
    if (b.has("JoinDot")) return "JoinDot";
    Shape s;
    s.circle(0, 0, kDotR, {.fill = palette::white.hex(), .stroke = palette::ink.hex(), .strokeWidth = 3});
    s.circle(0, 0, 3, {.fill = palette::ink.hex()});
    return b.shape("JoinDot", s);
}

}  // namespace

// name is the prefix of the card's and the text's symbols as well as the clip's own name, so it
// has to be unique on the screen. The text gets the card's width less 10, which keeps it off the
// edges.
std::string joinItem(ScreenBuilder& b, const std::string& name, const std::string& text, double w, double h, Colour fill,
                     double textSize, DotSide side) {
    const auto [cx, cy] = cardCentre(w, h, side);
    Timeline t;
    t.place(b.shape(name + "Card", card(w, h, fill)), cx, cy);
    const Content c = centredText(b, name + "Text", text, cx, cy, w - 10, {.size = textSize, .bold = true, .color = palette::ink.hex()});
    t.place(c.symbol, c.place);
    t.place(dot(b), 0, 0);
    return b.clip(name, t);
}

std::string joinPicture(ScreenBuilder& b, const std::string& name, const Shape& picture, const std::string& caption,
                        double w, double h, DotSide side) {
    const auto [cx, cy] = cardCentre(w, h, side);
    Timeline t;
    t.place(b.shape(name + "Card", card(w, h, palette::white)), cx, cy);
    // At 0.62 a picture about 90 across shrinks to about 56, and it is raised by 14 to make room
    // for the caption, whose centre lies 18 above the card's lower edge. On a card 130 high that
    // is 47 below the middle.
    t.place(b.shape(name + "Picture", picture), Place{.pose = {.x = cx, .y = cy - 14, .scaleX = 0.62, .scaleY = 0.62}});
    const Content c = centredText(b, name + "Caption", caption, cx, cy + h / 2 - 18, w - 10,
                                  {.size = 20, .bold = true, .color = palette::navy.hex()});
    t.place(c.symbol, c.place);
    t.place(dot(b), 0, 0);
    return b.clip(name, t);
}

Shape spiderPicture() {
    Shape s;
    const std::string ink = palette::ink.hex();
    for (int i = 0; i < 4; ++i) {
        // y takes the values -18, -6, 6 and 18. Legs start closer together, at y / 2, and end at y
        // + 14, so they fan out from the body; the second path mirrors the first. Body and head
        // follow in the same ink and merge with them.
        const double y = -18 + i * 12;
        s.path("M -12 " + std::to_string(int(y / 2)) + " Q -34 " + std::to_string(int(y - 10)) + " -44 " + std::to_string(int(y + 14)),
               {.stroke = ink, .strokeWidth = 4});
        s.path("M 12 " + std::to_string(int(y / 2)) + " Q 34 " + std::to_string(int(y - 10)) + " 44 " + std::to_string(int(y + 14)),
               {.stroke = ink, .strokeWidth = 4});
    }
    s.circle(0, 8, 20, {.fill = ink});
    s.circle(0, -18, 12, {.fill = ink});
    s.circle(-5, -20, 3, {.fill = "#ffffff"});
    s.circle(5, -20, 3, {.fill = "#ffffff"});
    s.path("M 0 -30 L 0 -48", {.stroke = ink, .strokeWidth = 2});
    return s;
}

Shape eatingPicture() {
    Shape s;
    // Drawn from back to front: chopsticks, rice, bowl. The bowl's flat rim at y -6 hides the
    // lower part of the grains and the ends of the chopsticks, so they seem to stand in it.
    s.path("M 18 -46 L -2 -6 M 30 -44 L 6 -4", {.stroke = palette::orange.darker(0.3).hex(), .strokeWidth = 4});
    s.ellipse(-40, -14, 80, 18, {.fill = "#ffffff", .stroke = palette::ink.hex(), .strokeWidth = 2});
    for (int i = 0; i < 5; ++i) s.circle(-24 + i * 12, -8, 6, {.fill = "#ffffff", .stroke = "#dddddd", .strokeWidth = 1});
    s.path("M -40 -6 Q 0 52 40 -6 Z", {.fill = palette::red.hex(), .stroke = palette::ink.hex(), .strokeWidth = 2});
    s.rect(-14, 20, 28, 8, {.fill = palette::red.darker(0.3).hex()}, 3);
    return s;
}

Shape lionPicture() {
    Shape s;
    // Neighbouring circles of the mane are about 15.5 apart with a radius of 16, so they overlap
    // into a closed ring out to 46. The face covers its inner part.
    for (int i = 0; i < 12; ++i) {
        const double a = i * std::numbers::pi / 6;
        s.circle(30 * std::cos(a), 30 * std::sin(a), 16, {.fill = palette::orange.darker(0.2).hex()});
    }
    s.circle(0, 0, 30, {.fill = palette::sun.hex(), .stroke = palette::orange.darker(0.3).hex(), .strokeWidth = 2});
    s.circle(-10, -6, 4, {.fill = palette::ink.hex()});
    s.circle(10, -6, 4, {.fill = palette::ink.hex()});
    s.polygon({{-6, 4}, {6, 4}, {0, 11}}, {.fill = palette::ink.hex()});
    s.path("M -10 16 Q 0 24 10 16", {.stroke = palette::ink.hex(), .strokeWidth = 2});
    return s;
}

Shape bookPicture() {
    Shape s;
    s.polygon({{-44, -30}, {-2, -24}, {-2, 32}, {-44, 26}}, {.fill = palette::blue.hex(), .stroke = palette::navy.hex(), .strokeWidth = 2});
    s.polygon({{44, -30}, {2, -24}, {2, 32}, {44, 26}}, {.fill = palette::teal.hex(), .stroke = palette::navy.hex(), .strokeWidth = 2});
    // The text lines fall by 3 towards the spine, following the slant of the pages. y is an int
    // here, so to_string writes no decimals.
    for (int i = 0; i < 3; ++i) {
        const int y = -12 + i * 12;
        s.path("M -36 " + std::to_string(y - 3) + " L -10 " + std::to_string(y), {.stroke = "#ffffff", .strokeWidth = 2});
        s.path("M 10 " + std::to_string(y) + " L 36 " + std::to_string(y - 3), {.stroke = "#ffffff", .strokeWidth = 2});
    }
    return s;
}

Shape heartPicture() {
    Shape s;
    // Two mirrored curves, from the point at the bottom up to the notch at 0,-18 and back down.
    s.path("M 0 40 C -60 0 -40 -44 0 -18 C 40 -44 60 0 0 40 Z",
           {.fill = palette::pink.hex(), .stroke = palette::red.darker(0.2).hex(), .strokeWidth = 3});
    s.ellipse(-26, -20, 14, 10, {.fill = "#ffffff", .fillAlpha = 0.6});
    return s;
}

Shape birdPicture() {
    Shape s;
    s.ellipse(-34, -18, 60, 40, {.fill = palette::sky.darker(0.2).hex(), .stroke = palette::navy.hex(), .strokeWidth = 2});
    s.circle(26, -18, 14, {.fill = palette::sky.darker(0.2).hex(), .stroke = palette::navy.hex(), .strokeWidth = 2});
    // The beak starts at x 38, inside the head, which reaches 40, so no gap shows. The wing and
    // the tail come last and lie over the body.
    s.polygon({{38, -20}, {52, -14}, {38, -10}}, {.fill = palette::gold.hex()});
    s.circle(29, -21, 3, {.fill = palette::ink.hex()});
    s.path("M -20 -6 Q -4 -40 14 -8 Z", {.fill = palette::blue.hex()});
    s.path("M -34 0 L -50 -10 L -46 8 Z", {.fill = palette::blue.hex()});
    return s;
}

}  // namespace coursegen
