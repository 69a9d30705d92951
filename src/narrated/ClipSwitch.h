#pragma once
// The two-clip switch: two buttons switch between two animation clips while the screen's own
// timeline runs to its end and waits.
#include <span>
#include <string_view>

#include "runtime/Registry.h"

namespace narrated {

struct ClipSwitchRow {
    std::string_view className;  // "kuai/30"
    int stopFrame;
    int firstClipParkFrame;      // where `a2` parks `qw1`
};

std::span<const ClipSwitchRow> clipSwitchRows();

class ClipSwitch : public rt::ClipCode {
public:
    ClipSwitch(rt::Clip& self, const ClipSwitchRow& row);
    static rt::ScreenNeeds needs(const ClipSwitchRow& row);

    void aFun(rt::Element& button);
    void repeatF();

private:
    rt::Clip& self_;
    const ClipSwitchRow& row_;
};

}  // namespace narrated
