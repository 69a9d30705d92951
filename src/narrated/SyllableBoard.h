#pragma once
// The syllable board: one button per syllable; a click plays that syllable's clip and returns the
// others to rest. One board has reveal buttons, one has two pages.
#include <span>
#include <string_view>

#include "runtime/Registry.h"

namespace narrated {

enum class BoardExtras { None, Reveals, TwoPages };

struct SyllableBoardRow {
    std::string_view className;  // "kuai/25"
    int syllables;               // K: buttons a1..aK, clips b1..bK
    int stopFrame;               // the frame that stops the screen; 0 on the two-page board, whose every frame stops
    BoardExtras extras;
};

std::span<const SyllableBoardRow> syllableBoardRows();

class SyllableBoard : public rt::ClipCode {
public:
    static constexpr int kReveals = 3;
    static constexpr int kPageOneFrames = 2, kPageTwoFrame = 3;

    SyllableBoard(rt::Clip& self, const SyllableBoardRow& row);
    static rt::ScreenNeeds needs(const SyllableBoardRow& row);

    void aFun(rt::Element& button);
    void cFun(rt::Element& button);
    void nextF();
    void prevF();
    void repeatF();

    int n = 0;   // the syllable button clicked last
    int cn = 0;  // the reveal button clicked last

private:
    void wireSyllables();
    void restSyllables();
    rt::Clip& self_;
    const SyllableBoardRow& row_;
};

}  // namespace narrated
