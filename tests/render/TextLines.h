#pragma once
// Whether a static text lays out, with the renderer's own fonts and wrapping, in exactly the lines
// it was written with: a line too long for its box wraps, a word too long for it breaks, and
// either puts a line on the screen that nobody wrote.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "render/TextCache.h"
#include "runtime/Leaves.h"

namespace rendertest {

inline ::testing::AssertionResult laysOutAsWritten(render::TextCache& texts, const rt::StaticText& text) {
    const rt::TextDef& def = text.def();
    const int written = 1 + static_cast<int>(std::count(def.text.begin(), def.text.end(), '\n'));
    const int laidOut = pango_layout_get_line_count(texts.layoutFor(text, 0));
    if (laidOut == written) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << def.text << "\" (" << def.size << " px in a box " << def.width
                                         << " wide) lays out in " << laidOut << " lines, written in " << written;
}

}  // namespace rendertest
