#pragma once
// Pages of text and pictures only: the frame and nothing else. The child reads and looks; the page
// answers its back button and its tabs alone.
#include <span>
#include <string_view>

#include "pages/ActivityPage.h"

namespace pages {

struct StaticPageRow {
    std::string_view className;
    PageFrame frame;
    int editorTexts = 0;  // static texts placed on the page itself
    int contentClips = 0; // authored clips that carry the rest of its content; no code drives them
    std::string_view shows;  // what the page holds, for its screen file
};

std::span<const StaticPageRow> staticPages();
rt::ScreenNeeds staticPageNeeds(const StaticPageRow& row);
void registerStaticPages(rt::Registry& registry);

}  // namespace pages
