#pragma once
// The classes of the page kinds whose tests assume a frame, feedback clips and no strokes: static,
// ring, free-arranging, judged dragging and colouring pages.
#include <set>
#include <string_view>

#include "pages/ColouringPages.h"
#include "pages/FreeArrangingPages.h"
#include "pages/JudgedDragPages.h"
#include "pages/RingPage.h"
#include "pages/StaticPages.h"

namespace fixture {

inline std::set<std::string_view> frameAndDragClasses() {
    std::set<std::string_view> out;
    for (const auto& r : pages::staticPages()) out.insert(r.className);
    for (const auto& r : pages::ringPages()) out.insert(r.className);
    for (const auto& r : pages::freeArrangingPages()) out.insert(r.className);
    for (const auto& r : pages::judgedDragPages()) out.insert(r.className);
    for (const auto& r : pages::colouringPages()) out.insert(r.className);
    return out;
}

}  // namespace fixture
