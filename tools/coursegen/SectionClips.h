#pragma once
// The section clips of the writing pages 1 of lessons 25 to 29, written from the rows of their
// clip classes.
#include <string>

#include "ScreenBuilder.h"
#include "writing/SectionChain.h"
#include "writing/SectionPlayer.h"

namespace coursegen::writingart {

// The clip symbol, named after its class; place it on the page under its instance name.
std::string sectionPlayer(ScreenBuilder& b, const writing::SectionPlayerRow& row);
std::string sectionChainClip(ScreenBuilder& b, const writing::SectionChainRow& row);

}  // namespace coursegen::writingart
