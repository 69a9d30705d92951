#include "writing/SectionPlayer.h"

#include "host/ScreenConventions.h"
#include "runtime/Stage.h"

namespace writing {

int sectionOf(std::string_view label) {
    if (label.size() < 2 || label.front() != 'f') return 0;
    return host::instanceNumber(label);
}

SectionPlayer::SectionPlayer(rt::Clip& self, const SectionPlayerRow& row) : self_(self) {
    for (const Section& s : row.sections) {
        const SectionButtons buttons = s.buttons;
        self_.addFrameAction(s.actionFrame, "wire", [this, buttons] { wire(buttons); });
        self_.addFrameAction(s.stopFrame, "stop", [this] { self_.stop(); });
    }
}

void SectionPlayer::wire(SectionButtons buttons) {
    // The clip's own buttons: the page has a `_prev` of its own.
    if (buttons != SectionButtons::Prev)
        host::named(self_, "_next", [this](rt::Element& b) { host::onClick(b, "nextF", [this] { nextF(); }); });
    if (buttons != SectionButtons::Next)
        host::named(self_, "_prev", [this](rt::Element& b) { host::onClick(b, "prevF", [this] { prevF(); }); });
}

void SectionPlayer::step(int by, std::string_view handler) {
    const std::string label = self_.currentLabel();
    const int k = sectionOf(label);
    if (k == 0) {
        // Read literally, a label that names no section would count as section 0.
        if (rt::Stage* s = self_.stage())
            s->log().line(self_.className() + " '" + self_.name() + "': " + std::string(handler) + " at frame " +
                          std::to_string(self_.currentFrame()) + ": label in force \"" + label +
                          "\" names no section; nothing changes");
        return;
    }
    lableNum = k;
    const std::string target = "f" + std::to_string(k + by);
    // No such section (forwards from the last, back from the first): the clip goes on as it was.
    if (!self_.resolve(target)) return;
    self_.playFrom(target);
}

void SectionPlayer::declare(rt::ScreenNeeds& needs, const std::string& instance, const SectionPlayerRow& row) {
    needs.element({.path = instance,
                   .kind = rt::NeedKind::Clip,
                   .minFrames = row.frames,
                   .symbolClass = std::string(row.clipClass)});
    int k = 0;
    for (const Section& s : row.sections) {
        ++k;
        needs.label({.name = "f" + std::to_string(k), .frame = s.actionFrame, .clip = instance});
    }
    // Each button stands from the first section that wires it to the last stop that keeps it.
    const auto span = [&](bool next) {
        rt::Span out{};
        for (const Section& s : row.sections) {
            const bool wires = next ? s.buttons != SectionButtons::Prev : s.buttons != SectionButtons::Next;
            if (!wires) continue;
            if (out.from == 0) out.from = s.actionFrame;
            out.to = s.stopFrame;
        }
        return out;
    };
    needs.element({.path = instance + "/_next", .kind = rt::NeedKind::Button, .span = span(true)});
    needs.element({.path = instance + "/_prev", .kind = rt::NeedKind::Button, .span = span(false)});
}

}  // namespace writing
