#pragma once
// Checks a screen file against what its class declares it needs.
#include <string>
#include <vector>

#include "ScreenDocument.h"
#include "ScreenNeeds.h"

namespace rt {

// Every way the screen file falls short of the declaration, one readable line each; none when it
// holds everything. A declared element is looked up by its path through the timelines of the clips
// it names; its span is on the timeline that holds its last name. An optional element is only
// checked for its kind, and only where it is placed.
std::vector<std::string> checkNeeds(const ScreenDocument& doc, const ScreenNeeds& needs);

}  // namespace rt
