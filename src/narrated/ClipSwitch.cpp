/*
 * Lets two buttons choose which of two clips runs while the other is parked. The constructor only
 * registers frame actions: the buttons are wired when the timeline reaches frame 1, and the
 * timeline is halted at the row's stop frame. `aFun` and `repeatF` then act on the clips by name
 * through the shared clip steps.
 */
#include "narrated/ClipSwitch.h"

#include "host/ScreenConventions.h"
#include "narrated/ClipSteps.h"

namespace narrated {

namespace {

constexpr ClipSwitchRow kRows[] = {{"kuai/30", 272, 158}};

}  // namespace

std::span<const ClipSwitchRow> clipSwitchRows() { return kRows; }

rt::ScreenNeeds ClipSwitch::needs(const ClipSwitchRow& row) {
    rt::ScreenNeeds n;
    n.element({.path = "_back", .kind = rt::NeedKind::Button});
    n.element({.path = "_repeat", .kind = rt::NeedKind::Button});
    n.numbered("a", 1, 2, {.path = {}, .kind = rt::NeedKind::Button});
    // The clip must reach the frame where a2 parks it, 158 on kuai/30. It rests at frame 1, which
    // is why `aFun` plays it from frame 2.
    n.element({.path = "qw1", .kind = rt::NeedKind::Clip, .minFrames = row.firstClipParkFrame, .restsAtFrame1 = true});
    // Played from frame 1, so it has no stop there.
    n.element({.path = "qw2", .kind = rt::NeedKind::Clip, .minFrames = 2});
    n.minFrames = row.stopFrame;
    return n;
}

ClipSwitch::ClipSwitch(rt::Clip& self, const ClipSwitchRow& row) : self_(self), row_(row) {
    self_.addFrameAction(1, "wire", [this] {
        host::wireBack(self_, host::BackTarget::LessonMenu);
        host::named(self_, "_repeat", [this](rt::Element& e) { host::onClick(e, "repeatF", [this] { repeatF(); }); });
        for (const char* name : {"a1", "a2"}) {
            host::named(self_, name, [this](rt::Element& e) {
                host::onClickOf(e, "aFun", [this](rt::Element& clicked) { aFun(clicked); });
            });
        }
    });
    self_.addFrameAction(row_.stopFrame, "stop", [this] { self_.stop(); });
}

void ClipSwitch::aFun(rt::Element& button) {
    // Number 1 starts `qw1` and parks `qw2`; every other number takes the second branch, which in
    // practice is a2.
    if (host::instanceNumber(button.name()) == 1) {
        parkClip(self_, "qw2", 1);
        playClip(self_, "qw1", 2);
    } else {
        playClip(self_, "qw2", 1);
        parkClip(self_, "qw1", row_.firstClipParkFrame);
    }
}

// Restarts the screen's timeline, then parks both clips at frame 1, so neither runs until a button
// is clicked again. `qw2` needs the explicit park because it has no stop of its own there.
void ClipSwitch::repeatF() {
    stopAllSounds(self_);
    self_.playFrom(1);
    parkClip(self_, "qw2", 1);
    parkClip(self_, "qw1", 1);
}

}  // namespace narrated
