/*
 * Drives a narrated animation whose playhead is the whole state: frame 1 wires the buttons, the
 * row's stop frame halts, and the control handlers start, stop or restart the timeline. One table
 * of controls feeds both the declared needs and the wiring.
 */
#include "narrated/PlayerControls.h"

#include "host/ScreenConventions.h"

namespace narrated {

namespace {

constexpr PinRow kPinRows[] = {
    {"pin/1", 432},  {"pin/2", 432},  {"pin/3", 346},  {"pin/5", 417},  {"pin/6", 332},
    {"pin/7", 446},  {"pin/9", 339},  {"pin/10", 430}, {"pin/11", 477}, {"pin/13", 681},
    {"pin/15", 679}, {"pin/18", 677}, {"pin/20", 456}, {"pin/21", 488}, {"pin/23", 445},
    {"pin/25", 523}, {"pin/26", 600}, {"pin/27", 466}, {"pin/28", 468}, {"pin/29", 786},
};

struct Control {
    const char* name;
    const char* handler;
    void (PlayerControls::*run)();
};

// A name added here is both required of the screen and wired, so each entry needs a button of that
// name on the screen.
constexpr Control kControls[] = {
    {"_play", "playF", &PlayerControls::playF},
    {"_pause", "pauseF", &PlayerControls::pauseF},
    {"_repeat", "repeatF", &PlayerControls::repeatF},
};

}  // namespace

std::span<const PinRow> pinRows() { return kPinRows; }

rt::ScreenNeeds PlayerControls::needs(const PinRow& row) {
    rt::ScreenNeeds n;
    n.element({.path = "_back", .kind = rt::NeedKind::Button});
    for (const Control& c : kControls) n.element({.path = c.name, .kind = rt::NeedKind::Button});
    n.element({.path = "zmbg_mc", .kind = rt::NeedKind::Clip});
    // The timeline must reach the stop frame, or the stop action would have no frame to sit on;
    // pin/6 thus needs at least 332 frames.
    n.minFrames = row.stopFrame;
    return n;
}

PlayerControls::PlayerControls(rt::Clip& self, const PinRow& row) : self_(self) {
    self_.addFrameAction(1, "wire", [this] {
        host::wireBack(self_, host::BackTarget::LessonMenu);
        for (const Control& c : kControls) {
            // `c` refers to an element of the static table, so the reference held by the click
            // handler stays valid after this loop ends.
            host::named(self_, c.name, [this, &c](rt::Element& button) {
                host::onClick(button, c.handler, [this, &c] { (this->*c.run)(); });
            });
        }
    });
    self_.addFrameAction(row.stopFrame, "stop", [this] { self_.stop(); });
}

// None of the three stops a sound: what the narration does when the playhead stops or jumps is
// the screen file's.
void PlayerControls::playF() { self_.play(); }

void PlayerControls::pauseF() { self_.stop(); }

void PlayerControls::repeatF() { self_.playFrom(1); }

}  // namespace narrated
