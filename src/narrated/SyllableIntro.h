#pragma once
// The syllable screen with an intro and a start button: the intro plays to frame 86 and waits
// there; the start button plays the animation clip `aaa`.
#include <span>
#include <string_view>

#include "runtime/Registry.h"

namespace narrated {

enum class StartButton { Hides, Stays };

struct SyllableIntroRow {
    std::string_view className;  // "kuai/1"
    StartButton startButton;     // whether a click hides `btna`
};

std::span<const SyllableIntroRow> syllableIntroRows();

class SyllableIntro : public rt::ClipCode {
public:
    static constexpr int kWaitFrame = 86;

    SyllableIntro(rt::Clip& self, const SyllableIntroRow& row);
    static rt::ScreenNeeds needs(const SyllableIntroRow& row);

    void aFun(rt::Element& btna);
    void repeatF();

private:
    rt::Clip& self_;
    const SyllableIntroRow& row_;
};

}  // namespace narrated
