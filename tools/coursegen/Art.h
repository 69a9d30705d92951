#pragma once
// The look of the course: its colours, buttons, texts and small glyphs, drawn with shapes.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ScreenBuilder.h"

namespace coursegen {

struct Colour {
    std::uint32_t rgb = 0;  // 0xRRGGBB
    std::string hex() const;
    Colour lighter(double t) const;  // towards white by t (0..1)
    Colour darker(double t) const;   // towards black by t (0..1)
};

// Every screen is shown unscaled on the start screen's stage.
inline constexpr int kStageWidth = 1024, kStageHeight = 768, kFps = 24;
// The start screen's badge and window buttons lie above every screen, so every screen keeps
// these corners free of anything the child needs.
inline constexpr double kBadgeX = 6, kBadgeY = 690;

// Bright colours a child tells apart easily.
namespace palette {
inline constexpr Colour white{0xffffff}, ink{0x2b2d42}, cream{0xfff8e7}, sky{0x8fd3ff}, sun{0xffd23f},
    orange{0xff8c42}, red{0xef476f}, green{0x3bb273}, grass{0x7bd389}, blue{0x3a86ff}, teal{0x06aed5},
    purple{0x8e6cef}, pink{0xff70a6}, gold{0xffb703}, navy{0x264a7a};
}

// A shape symbol over the whole stage, in one colour.
std::string background(ScreenBuilder& b, const std::string& name, Colour c);

// Something drawn on a button or card: a symbol and where it stands, relative to the centre.
struct Content {
    std::string symbol{};
    Place place{};
};

// A one-line (or several lines, split by '\n') text symbol whose box is centred on cx, cy.
Content centredText(ScreenBuilder& b, std::string name, std::string text, double cx, double cy, double width,
                    const TextStyle& style);
// The same text a second time, darker and 2 px lower, under it: titles stand out on any colour.
std::vector<Content> shadowedText(ScreenBuilder& b, const std::string& name, const std::string& text, double cx,
                                  double cy, double width, const TextStyle& style, Colour shadow);

// The face of a button, centred on 0,0: a darker border, a lighter band over its top half.
Shape buttonFace(double w, double h, Colour base, double radius);

struct ButtonStyle {
    double width = 160, height = 60, radius = 16;
    Colour colour = palette::blue;
};

// A button with up, over (lighter), down (darker, 2 px lower) looks and a hit look of its face,
// centred on its registration point. `content` shows on every look.
std::string pushButton(ScreenBuilder& b, const std::string& name, const ButtonStyle& style,
                       const std::vector<Content>& content);
// A clip that looks like such a button's up look and takes clicks through its face and content.
std::string buttonClip(ScreenBuilder& b, const std::string& name, const ButtonStyle& style,
                       const std::vector<Content>& content);

// Glyphs centred on 0,0, about `size` across, in one colour.
Shape windowGlyph(double size, Colour c, Colour face);  // two overlapping squares
Shape fullScreenGlyph(double size, Colour c);           // one big square
Shape crossGlyph(double size, Colour c);                // a cross
Shape arrowLeftGlyph(double size, Colour c);            // an arrow pointing left
Shape playGlyph(double size, Colour c);                 // a triangle pointing right
// A five-pointed star centred on cx, cy.
Shape& star(Shape& s, double cx, double cy, double outer, double inner, const Paint& paint);

}  // namespace coursegen

namespace coursegen {

// A text broken into lines and sized to fit a box: the largest size, up to maxSize, at which it fits.
struct FittedText {
    std::string text;  // lines joined by '\n'
    double size = 0;
};
// The estimated width of a text's widest line at a size, a little wide, and the largest whole size
// up to maxSize at which every line of it fits a width.
double textWidth(std::string_view text, double size, bool bold = false);
double sizeToFit(std::string_view text, double width, double maxSize, bool bold = false);

FittedText fitText(std::string_view text, double width, double height, double maxSize, bool bold = false,
                   int maxLines = 3);

}  // namespace coursegen
