#pragma once
// Small pictures drawn with shapes for the quiz scenes: what a syllable names (a sun, a fish, a
// wheel...), each centred on 0,0 and about `size` across.
#include <string_view>

#include "Art.h"

namespace coursegen {

// The picture of that name; throws for a name it does not know, so a screen cannot show nothing.
Shape drawing(std::string_view what, double size);

}  // namespace coursegen
