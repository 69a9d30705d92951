// Items that lines join: a card beside a round dot. The dot is the item's registration point, so
// every line ends on a dot and never runs across a card.
#pragma once
#include <string>

#include "Art.h"
#include "ScreenBuilder.h"

namespace coursegen {

enum class DotSide {
    Right,  // the card lies left of its dot (a left column item)
    Left,   // the card lies right of its dot (a right column item)
    Below,  // the card lies above its dot (a middle column item, joined on both sides)
};

// A single-frame clip: a card of w by h with a text on it, beside its dot.
std::string joinItem(ScreenBuilder& b, const std::string& name, const std::string& text, double w, double h, Colour fill,
                     double textSize, DotSide side);
// The same around a picture drawn by `picture`, centred on the card, with a caption under it.
std::string joinPicture(ScreenBuilder& b, const std::string& name, const Shape& picture, const std::string& caption,
                        double w, double h, DotSide side);

// Small pictures, centred on 0,0, about 90 across.
Shape spiderPicture();
Shape eatingPicture();
Shape lionPicture();
Shape bookPicture();
Shape heartPicture();
Shape birdPicture();

}  // namespace coursegen
