/*
 * Runs one clip of a chain, which plays from frame 2 to its row's stop frame and passes the turn
 * on through its buttons. The clips keep no links to each other: a handover looks the neighbour up
 * by name in the shared parent.
 */
#include "writing/SectionChain.h"

#include "host/ScreenConventions.h"
#include "runtime/Stage.h"

namespace writing {

SectionChain::SectionChain(rt::Clip& self, const SectionChainRow& row) : self_(self), row_(row) {
    // The first clip plays through its frame 1 when the page is shown; the others rest there.
    if (row_.position != 1) self_.addFrameAction(1, "stop", [this] { self_.stop(); });
    self_.addFrameAction(2, "wire", [this] { wire(); });
    self_.addFrameAction(row_.stopFrame, "stop", [this] { self_.stop(); });
}

void SectionChain::wire() {
    // Position 1 gets only `_next`, position 3 only `_prev`, and position 2 both.
    const int at = row_.position;
    if (at < 3)
        host::named(self_, "_next", [this, at](rt::Element& b) { host::onClick(b, "nextF", [this, at] { handOver(at + 1); }); });
    if (at > 1)
        host::named(self_, "_prev", [this, at](rt::Element& b) { host::onClick(b, "prevF", [this, at] { handOver(at - 1); }); });
}

void SectionChain::handOver(int to) {
    rt::Container* page = self_.parentContainer();
    const std::string name = "as" + std::to_string(to);
    const auto other = page ? page->childAs<rt::Clip>(name) : nullptr;
    // Parking comes before the check, so this clip goes to rest even when the neighbour is not
    // found and only a log line follows.
    self_.parkAt(1);
    if (!other) {
        if (rt::Stage* s = self_.stage()) s->log().line(self_.className() + ": no clip \"" + name + "\" beside it on the page");
        return;
    }
    // Starting at frame 2 skips the stop that clips 2 and 3 have on frame 1.
    other->playFrom(2);
}

void SectionChain::declare(rt::ScreenNeeds& needs, const SectionChainRow& row) {
    const std::string clip = instanceOf(row);
    needs.element({.path = clip,
                   .kind = rt::NeedKind::Clip,
                   .minFrames = row.stopFrame,
                   .symbolClass = std::string(row.clipClass)});
    // For "as2/28" the section is frames 2 to 463, and both buttons are required there as
    // `as2/_next` and `as2/_prev`.
    const rt::Span section{.from = 2, .to = row.stopFrame};
    const auto button = [&](const char* name) {
        needs.element({.path = clip + "/" + name, .kind = rt::NeedKind::Button, .span = section, .notOnFrame1 = true});
    };
    if (row.position < 3) button("_next");
    if (row.position > 1) button("_prev");
}

}  // namespace writing
