#pragma once
// What each screen class expects of its screen file: the named elements its code finds, and of
// which kind each must be. The sample course generator writes them and a test checks every
// generated file against them. A class not described here yet expects nothing.
#include <string>
#include <string_view>
#include <vector>

namespace course {

struct ExpectedElement {
    std::string name;  // instance name on the screen's top timeline
    enum class Kind { Clip, Button, ClipOrButton } kind;
};

std::vector<ExpectedElement> expectedElements(std::string_view className);

}  // namespace course
