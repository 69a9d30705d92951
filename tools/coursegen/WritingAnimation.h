#pragma once
// A text written out stroke by stroke on its four-line grid, with a pencil that moves from stroke
// to stroke: the entry pages, section clips and reveal clips of the writing section use it.
#include <string>

#include "Art.h"
#include "PinyinLetters.h"
#include "ScreenBuilder.h"

namespace coursegen::writingart {

struct WriteOut {
    std::string name;    // prefix of the symbols it makes
    std::string pinyin;
    Writing at;
    int from = 1, to = 1;  // frames on `t` during which it shows
    int firstStroke = 0;   // the frame the first stroke appears (0: `from`)
    int strokeFrames = 8;  // frames between strokes
    Colour ink{0xe02020};
    bool pencil = true;
    bool grid = true;
    bool guides = false;  // numbered start dots and arrows
};

// Places the text on `t`: grid and hollow letters from `from`, each stroke from its own frame on.
// Returns the frame after the last stroke.
int writeOut(ScreenBuilder& b, Timeline& t, const WriteOut& w);

}  // namespace coursegen::writingart
