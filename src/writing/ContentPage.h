#pragma once
// The writing pages whose only code is their navigation: the entry pages of lessons 1 and 11 and the
// writing pages 1 whose content is authored or held in section clips. What they show plays as
// authored: no code stops or moves their timelines.
#include <string_view>

#include "runtime/Clip.h"
#include "runtime/ScreenNeeds.h"
#include "writing/WritingButtons.h"

namespace writing {

struct ContentPageRow {
    std::string_view className;
    PageButtons buttons;
};

inline constexpr ContentPageRow kContentPages[] = {
    {"shu/1", {1, 3, Prev::None}},
    {"shu/11", {1, 2, Prev::None}},
    {"shu1/1", {1, 3, Prev::Prev}},
    {"shu1/11", {1, 2, Prev::Prev}},
    {"shu1/13", {1, 3, Prev::Prev}},
    {"shu1/28", {1, 2, Prev::Prev}},  // holds the three chain clips, which carry their own code
};

class ContentPage : public rt::ClipCode {
public:
    ContentPage(rt::Clip& self, const ContentPageRow& row);
    static rt::ScreenNeeds needs(const ContentPageRow& row);

    const WritingButtons& buttons() const { return buttons_; }

private:
    WritingButtons buttons_;
};

}  // namespace writing
