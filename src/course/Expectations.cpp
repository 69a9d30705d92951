#include "Expectations.h"

namespace course {

namespace {

using Kind = ExpectedElement::Kind;

// Instance names prefix1..prefixN, all of one kind.
void numbered(std::vector<ExpectedElement>& out, std::string_view prefix, int count, Kind kind) {
    for (int k = 1; k <= count; ++k) out.push_back({std::string(prefix) + std::to_string(k), kind});
}

}  // namespace

std::vector<ExpectedElement> expectedElements(std::string_view className) {
    std::vector<ExpectedElement> out;
    if (className == "start") {
        // The splash picture, the loading indicator, the corner badge and the three window buttons.
        out = {{"logo", Kind::Clip},      {"loaderMc", Kind::Clip},  {"jiaobiao", Kind::Clip},
               {"_normal", Kind::Button}, {"_full", Kind::Button}, {"_exit", Kind::Button}};
    } else if (className == "face") {
        out = {{"_menu", Kind::Clip}};
    } else if (className == "menu") {
        numbered(out, "a", 30, Kind::Button);
        out.push_back({"_exit", Kind::Button});
    } else if (className == "caidan") {
        numbered(out, "a", 5, Kind::Clip);
        out.push_back({"_back", Kind::Clip});
    }
    return out;
}

}  // namespace course
