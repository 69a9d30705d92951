/*
 * Draws small pictures, chosen by name, from circles, polygons and paths. drawing() halves the
 * wanted size and hands it to drawn(), which either calls one of the helper functions or builds
 * the picture in place. Coordinates are multiples of that half size h around a centre at (0, 0),
 * with y growing downwards, so a picture scales as a whole. Parts added later cover earlier ones,
 * so the order of the calls in each picture matters. A name without a drawing throws.
 */
#include "SceneDrawings.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace coursegen {

namespace {

// std::to_string writes plain decimals, never an exponent, which suits path data.
std::string n(double v) { return std::to_string(v); }

// The outline stays 2 wide at any size, unlike the widths given to line(), which the callers
// derive from h.
Paint fill(Colour c, Colour edge) { return {.fill = c.hex(), .stroke = edge.hex(), .strokeWidth = 2}; }
Paint fill(Colour c) { return fill(c, c.darker(0.35)); }
Paint line(Colour c, double w) { return {.stroke = c.hex(), .strokeWidth = w}; }

Shape sun(double h) {
    Shape s;
    // Eight rays, 45 degrees apart, run from 0.6h to 0.95h and leave a gap round the disc of
    // 0.45h. For size 100, h is 50 and the first ray goes from x 30 to 47.5.
    for (int i = 0; i < 8; ++i) {
        const double a = i * std::numbers::pi / 4;
        s.path("M " + n(std::cos(a) * h * 0.6) + " " + n(std::sin(a) * h * 0.6) + " L " + n(std::cos(a) * h * 0.95) + " " +
                   n(std::sin(a) * h * 0.95),
               line(palette::orange, h * 0.1));
    }
    return s.circle(0, 0, h * 0.45, fill(palette::sun, palette::orange));
}

Shape waves(double h, Colour c) {
    Shape s;
    s.rect(-h, -h * 0.2, 2 * h, h * 0.9, {.fill = c.lighter(0.3).hex()}, h * 0.1);
    for (int row = 0; row < 3; ++row) {
        // The three lines lie at -0.2h, 0.1h and 0.4h, the first along the top edge of the water.
        // Each swings up in its left half and down in its right half.
        const double y = -h * 0.2 + row * h * 0.3;
        s.path("M " + n(-h) + " " + n(y) + " Q " + n(-h / 2) + " " + n(y - h * 0.2) + " 0 " + n(y) + " Q " + n(h / 2) + " " +
                   n(y + h * 0.2) + " " + n(h) + " " + n(y),
               line(c.darker(0.2), h * 0.08));
    }
    return s;
}

Shape starShape(double h, Colour c) {
    Shape s;
    return coursegen::star(s, 0, 0, h * 0.9, h * 0.38, fill(c));
}

Shape face(double h, Colour c, bool roundEars) {
    Shape s;
    // The ears come before the head, which then covers their inner ends.
    if (roundEars) {
        s.circle(-h * 0.55, -h * 0.45, h * 0.3, fill(c.darker(0.2)));
        s.circle(h * 0.55, -h * 0.45, h * 0.3, fill(c.darker(0.2)));
    } else {
        s.polygon({{-h * 0.7, -h * 0.2}, {-h * 0.6, -h * 0.95}, {-h * 0.15, -h * 0.55}}, fill(c));
        s.polygon({{h * 0.7, -h * 0.2}, {h * 0.6, -h * 0.95}, {h * 0.15, -h * 0.55}}, fill(c));
    }
    s.circle(0, 0, h * 0.7, fill(c));
    s.circle(-h * 0.25, -h * 0.1, h * 0.09, {.fill = palette::ink.hex()});
    s.circle(h * 0.25, -h * 0.1, h * 0.09, {.fill = palette::ink.hex()});
    s.circle(0, h * 0.18, h * 0.1, {.fill = palette::pink.hex()});
    return s;
}

Shape tree(double h, Colour leaves) {
    Shape s;
    // The trunk starts at 0.1h, above the foot of the leaves at 0.3h, so no gap shows between
    // them.
    s.rect(-h * 0.12, h * 0.1, h * 0.24, h * 0.85, fill(Colour{0x8d5524}));
    return s.polygon({{0, -h}, {-h * 0.7, h * 0.3}, {h * 0.7, h * 0.3}}, fill(leaves));
}

Shape house(double h, double tall) {
    Shape s;
    // The top rises with tall, but the foot stays at 0.9h, since -(tall - 0.9) + tall = 0.9. For
    // tall 1.4 the wall starts at -0.5h and the roof's ridge is at -1.2h.
    s.rect(-h * 0.6, -h * (tall - 0.9), h * 1.2, h * tall, fill(palette::cream, palette::navy));
    s.polygon({{-h * 0.8, -h * (tall - 0.9)}, {0, -h * (tall - 0.2)}, {h * 0.8, -h * (tall - 0.9)}}, fill(palette::red));
    // Rows of windows start 0.2h below the top of the wall and stop before the door's top at 0.5h.
    // Tall 1.4 gives two rows, at -0.3h and 0.15h; tall 1.8 gives three, at -0.7h, -0.25h and
    // 0.2h.
    for (double y = -h * (tall - 1.1); y < h * 0.5; y += h * 0.45) {
        s.rect(-h * 0.4, y, h * 0.25, h * 0.25, fill(palette::sky));
        s.rect(h * 0.15, y, h * 0.25, h * 0.25, fill(palette::sky));
    }
    return s.rect(-h * 0.15, h * 0.5, h * 0.3, h * 0.4, fill(Colour{0x8d5524}));
}

// Names are compared exactly, including case. Each branch returns its finished picture, so the end
// of the function is reached only by a name that has no branch.
Shape drawn(std::string_view what, double h) {
    Shape s;
    if (what == "sun") return sun(h);
    if (what == "sea") return waves(h, palette::blue);
    if (what == "star") return starShape(h, palette::gold);
    if (what == "cat") return face(h, palette::orange, false);
    if (what == "dog") return face(h, Colour{0xc68642}, true);
    if (what == "tree") return tree(h, palette::green);
    if (what == "house") return house(h, 1.4);
    if (what == "building") return house(h * 0.8, 1.8);  // tall: smaller, so the roof stays in its frame
    if (what == "moon") {
        s.circle(0, 0, h * 0.7, fill(palette::sun, palette::gold));
        // The crescent is what this white disc leaves of the yellow one. The white reaches 0.35h +
        // 0.6h = 0.95h to the right, past the yellow edge at 0.7h, so the picture counts on a
        // white ground.
        return s.circle(h * 0.35, -h * 0.2, h * 0.6, {.fill = "#ffffff"});
    }
    if (what == "ball") {
        s.circle(0, 0, h * 0.75, fill(palette::red));
        // The control point at 0.5h pulls the seam down by half of that, to 0.25h in the middle.
        return s.path("M " + n(-h * 0.75) + " 0 Q 0 " + n(h * 0.5) + " " + n(h * 0.75) + " 0", line(palette::white, h * 0.12));
    }
    if (what == "grass") {
        // In C++ the remainder of a negative odd number is -1, so the blades differ in height from
        // side to side: 0.4h for -3 and -1, 0.5h for the even ones and 0.6h for 1 and 3.
        for (int i = -3; i <= 3; ++i)
            s.path("M " + n(i * h * 0.25) + " " + n(h * 0.7) + " Q " + n(i * h * 0.25 + h * 0.2) + " 0 " + n(i * h * 0.3) + " " +
                       n(-h * (0.4 + 0.1 * (i % 2 + 1))),
                   line(palette::green, h * 0.1));
        return s;
    }
    if (what == "plane") {
        // Nose and tail lie at 0.95k, about 1.19h from the centre, so this picture is wider than
        // the size asked for.
        const double k = h * 1.25;  // a slim shape: drawn larger to fill the card as the others do
        // Seen from the side, nose to the right: a long body with windows, a swept wing, a tail fin.
        s.polygon({{-k * 0.8, -k * 0.05}, {-k * 0.95, -k * 0.7}, {-k * 0.7, -k * 0.7}, {-k * 0.35, -k * 0.05}}, fill(palette::red));
        s.path("M " + n(-k * 0.9) + " " + n(-k * 0.15) + " L " + n(k * 0.55) + " " + n(-k * 0.15) + " Q " + n(k * 0.95) + " " +
                   n(-k * 0.12) + " " + n(k * 0.95) + " " + n(k * 0.05) + " Q " + n(k * 0.95) + " " + n(k * 0.22) + " " + n(k * 0.55) +
                   " " + n(k * 0.22) + " L " + n(-k * 0.9) + " " + n(k * 0.22) + " Z",
               fill(palette::white, palette::navy));
        // The windows and then the wing follow the body, which would hide them if it came later;
        // the tail fin came before it, so its foot is covered.
        for (int i = 0; i < 5; ++i) s.circle(-k * 0.45 + i * k * 0.22, -k * 0.02, k * 0.06, fill(palette::sky, palette::navy));
        return s.polygon({{-k * 0.05, k * 0.1}, {k * 0.25, k * 0.1}, {-k * 0.25, k * 0.75}, {-k * 0.5, k * 0.75}}, fill(palette::blue));
    }
    if (what == "bird") {
        // Seen from the side, facing right: a round body with a raised wing, a head with an eye
        // and a beak, a tail behind.
        const Colour c = palette::teal;
        s.polygon({{-h * 0.55, 0}, {-h * 0.95, -h * 0.3}, {-h * 0.9, h * 0.25}}, fill(c.darker(0.2)));
        s.ellipse(-h * 0.65, -h * 0.35, h * 1.2, h * 0.8, fill(c));
        s.circle(h * 0.5, -h * 0.35, h * 0.3, fill(c));
        s.polygon({{h * 0.75, -h * 0.45}, {h * 0.98, -h * 0.32}, {h * 0.75, -h * 0.22}}, fill(palette::gold));
        s.circle(h * 0.55, -h * 0.42, h * 0.07, {.fill = palette::ink.hex()});
        // The wing is a closed curve drawn last, so it lies over the body, in a lighter colour to
        // stand out.
        return s.path("M " + n(-h * 0.35) + " " + n(-h * 0.05) + " Q " + n(-h * 0.2) + " " + n(-h * 0.85) + " " + n(h * 0.3) + " " +
                          n(-h * 0.75) + " Q " + n(h * 0.1) + " " + n(-h * 0.2) + " " + n(-h * 0.35) + " " + n(-h * 0.05) + " Z",
                      fill(c.lighter(0.3), c.darker(0.35)));
    }
    if (what == "peach") {
        s.circle(0, h * 0.1, h * 0.65, fill(palette::pink));
        return s.ellipse(h * 0.05, -h * 0.85, h * 0.5, h * 0.3, fill(palette::green));
    }
    if (what == "boat") {
        s.polygon({{-h * 0.9, h * 0.1}, {h * 0.9, h * 0.1}, {h * 0.6, h * 0.6}, {-h * 0.6, h * 0.6}}, fill(Colour{0x8d5524}));
        return s.polygon({{0, -h * 0.9}, {0, h * 0.05}, {h * 0.6, h * 0.05}}, fill(palette::white, palette::navy));
    }
    if (what == "bell") {
        s.path("M " + n(-h * 0.7) + " " + n(h * 0.5) + " Q " + n(-h * 0.6) + " " + n(-h * 0.9) + " 0 " + n(-h * 0.8) + " Q " +
                   n(h * 0.6) + " " + n(-h * 0.9) + " " + n(h * 0.7) + " " + n(h * 0.5) + " Z",
               fill(palette::gold));
        // The clapper is centred below the rim at 0.5h and overlaps it slightly, as 0.6h - 0.15h =
        // 0.45h.
        return s.circle(0, h * 0.6, h * 0.15, fill(palette::orange));
    }
    if (what == "clock") {
        s.circle(0, 0, h * 0.8, fill(palette::white, palette::navy));
        // Both hands are one path through the centre, so they join there without a gap.
        return s.path("M 0 " + n(-h * 0.55) + " L 0 0 L " + n(h * 0.4) + " " + n(h * 0.2), line(palette::ink, h * 0.1));
    }
    if (what == "fish") {
        s.polygon({{h * 0.5, 0}, {h * 0.95, -h * 0.4}, {h * 0.95, h * 0.4}}, fill(palette::orange));
        s.ellipse(-h * 0.8, -h * 0.4, h * 1.4, h * 0.8, fill(palette::orange));
        return s.circle(-h * 0.45, -h * 0.08, h * 0.08, {.fill = palette::ink.hex()});
    }
    if (what == "bucket") {
        s.polygon({{-h * 0.6, -h * 0.5}, {h * 0.6, -h * 0.5}, {h * 0.45, h * 0.7}, {-h * 0.45, h * 0.7}}, fill(palette::teal));
        // The handle starts and ends at the corners of the rim. Its control point at -1.2h lifts
        // the middle to -0.85h.
        return s.path("M " + n(-h * 0.6) + " " + n(-h * 0.5) + " Q 0 " + n(-h * 1.2) + " " + n(h * 0.6) + " " + n(-h * 0.5),
                      line(palette::navy, h * 0.07));
    }
    if (what == "rainbow") {
        const Colour bands[] = {palette::red, palette::orange, palette::sun, palette::green, palette::blue};
        for (int i = 0; i < 5; ++i) {
            // The radius shrinks by 0.13h for each band, the same as the line width, so
            // neighbouring bands touch. The control point is 2r above the feet and a curve rises
            // half as far, so each arch is r high; the outer one peaks at 0.5h - 0.95h = -0.45h.
            const double r = h * (0.95 - i * 0.13);
            s.path("M " + n(-r) + " " + n(h * 0.5) + " Q 0 " + n(h * 0.5 - 2 * r) + " " + n(r) + " " + n(h * 0.5),
                   line(bands[i], h * 0.13));
        }
        return s;
    }
    if (what == "leaf") {
        s.path("M 0 " + n(h * 0.9) + " Q " + n(-h * 0.9) + " 0 0 " + n(-h * 0.9) + " Q " + n(h * 0.9) + " 0 0 " + n(h * 0.9) + " Z",
               fill(palette::green));
        return s.path("M 0 " + n(h * 0.9) + " L 0 " + n(-h * 0.6), line(palette::green.darker(0.4), h * 0.06));
    }
    if (what == "flower") {
        // Six petals, 60 degrees apart, ring the point (0, -0.2h). The centre is added last to
        // cover the place where they meet.
        for (int i = 0; i < 6; ++i) {
            const double a = i * std::numbers::pi / 3;
            s.circle(std::cos(a) * h * 0.45, std::sin(a) * h * 0.45 - h * 0.2, h * 0.3, fill(palette::pink));
        }
        s.path("M 0 " + n(h * 0.2) + " L 0 " + n(h * 0.95), line(palette::green, h * 0.1));
        return s.circle(0, -h * 0.2, h * 0.25, fill(palette::sun, palette::orange));
    }
    if (what == "cloud") {
        s.circle(-h * 0.45, h * 0.1, h * 0.4, fill(palette::white, palette::sky));
        s.circle(h * 0.45, h * 0.1, h * 0.4, fill(palette::white, palette::sky));
        // The middle puff comes last and hides the inner outlines of the two side puffs.
        return s.circle(0, -h * 0.15, h * 0.55, fill(palette::white, palette::sky));
    }
    if (what == "wheel") {
        s.circle(0, 0, h * 0.85, line(palette::ink, h * 0.18));
        // Each line crosses the whole wheel, so four of them over half a turn give eight spokes.
        // They end at 0.8h, inside the rim's band from 0.76h to 0.94h, and the hub covers their
        // crossing.
        for (int i = 0; i < 4; ++i) {
            const double a = i * std::numbers::pi / 4;
            s.path("M " + n(-std::cos(a) * h * 0.8) + " " + n(-std::sin(a) * h * 0.8) + " L " + n(std::cos(a) * h * 0.8) + " " +
                       n(std::sin(a) * h * 0.8),
                   line(palette::ink, h * 0.06));
        }
        return s.circle(0, 0, h * 0.15, fill(palette::red));
    }
    if (what == "shirt") {
        // The outline runs from the left of the collar round the left sleeve, the hem and the
        // right sleeve; the last point, at -0.55h, dips the neckline.
        return s.polygon({{-h * 0.35, -h * 0.8}, {-h * 0.95, -h * 0.4}, {-h * 0.7, 0}, {-h * 0.5, -h * 0.15}, {-h * 0.5, h * 0.85},
                          {h * 0.5, h * 0.85}, {h * 0.5, -h * 0.15}, {h * 0.7, 0}, {h * 0.95, -h * 0.4}, {h * 0.35, -h * 0.8},
                          {0, -h * 0.55}},
                         fill(palette::blue));
    }
    if (what == "lantern") {
        s.rect(-h * 0.1, -h * 0.95, h * 0.2, h * 0.2, fill(palette::gold));
        // The ellipse is given by its left, top, width and height. It ends at -0.75h + 1.4h =
        // 0.65h, just where the tassel begins.
        s.ellipse(-h * 0.7, -h * 0.75, h * 1.4, h * 1.4, fill(palette::red));
        return s.path("M 0 " + n(h * 0.65) + " L 0 " + n(h * 0.95), line(palette::gold, h * 0.1));
    }
    throw std::logic_error("no drawing of " + std::string(what));
}

}  // namespace

// Size is the full extent and h half of it: size 120 gives h 60, so a point at 0.9h lies 54 from
// the centre.
Shape drawing(std::string_view what, double size) { return drawn(what, size / 2); }

}  // namespace coursegen
