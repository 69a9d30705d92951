#pragma once
// A scene screen without scenes: it plays its authored animation, with only a back button.
#include <span>
#include <string_view>

#include "runtime/Registry.h"

namespace narrated {

struct AnimationOnlyRow {
    std::string_view className;  // "si/30"
};

std::span<const AnimationOnlyRow> animationOnlyRows();

class AnimationOnly : public rt::ClipCode {
public:
    AnimationOnly(rt::Clip& self, const AnimationOnlyRow& row);
    static rt::ScreenNeeds needs(const AnimationOnlyRow& row);
};

}  // namespace narrated
