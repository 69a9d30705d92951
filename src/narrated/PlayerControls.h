#pragma once
// The narrated animation `pin` of every ordinary lesson: one authored animation on the screen's own
// timeline that plays once to its stop frame and waits, with four buttons to play on, pause, play
// again from the start and go back to the lesson menu.
#include <span>
#include <string_view>

#include "runtime/Registry.h"

namespace narrated {

struct PinRow {
    std::string_view className;  // "pin/1"
    int stopFrame;
};

// One row per narrated animation; lessons that show another lesson's animation bind its class.
std::span<const PinRow> pinRows();

class PlayerControls : public rt::ClipCode {
public:
    PlayerControls(rt::Clip& self, const PinRow& row);
    static rt::ScreenNeeds needs(const PinRow& row);

    void playF();
    void pauseF();
    void repeatF();

private:
    rt::Clip& self_;
};

}  // namespace narrated
