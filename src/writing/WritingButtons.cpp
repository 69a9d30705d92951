/*
 * Wires a page's navigation to the Host: the back button, the numbered page buttons and up to two
 * previous buttons. A numbered click leaves its number on the Host and then asks it to load, while
 * a previous button makes one plain Host call. Wiring and declaring test the same row in the same
 * way, so a change to one belongs in the other.
 */
#include "writing/WritingButtons.h"

#include "host/Host.h"
#include "host/ScreenConventions.h"

namespace writing {

namespace {

void prevF(rt::Clip& page) {
    if (host::Host* host = host::Host::of(page)) host->shuxie_first();
}

void wirePrev(rt::Clip& page, const char* name) {
    host::named(page, name, [&page](rt::Element& button) { host::onClick(button, "prevF", [&page] { prevF(page); }); });
}

}  // namespace

void WritingButtons::wire(rt::Clip& page, const PageButtons& row) {
    host::wireBack(page, host::BackTarget::LessonMenu);
    for (int k = row.first; k <= row.last; ++k) {
        host::named(page, "a" + std::to_string(k), [this, &page](rt::Element& button) {
            host::onClickOf(button, "aFun", [this, &page](rt::Element& clicked) { aFun(page, clicked); });
        });
    }
    if (row.prev == Prev::PrevAndBtn) wirePrev(page, "btn");
    if (row.prev != Prev::None) wirePrev(page, "_prev");
}

void WritingButtons::aFun(rt::Clip& page, rt::Element& button) {
    // The number is read from the instance name, and the page's copy is set even when no Host is
    // found.
    shuxieIndex = host::instanceNumber(button.name());
    host::Host* host = host::Host::of(page);
    if (!host) return;
    // shuxieLoader takes no argument, so the number has to be on the Host before the call.
    host->shuxieIndex = shuxieIndex;
    host->shuxieLoader();
}

void WritingButtons::declare(rt::ScreenNeeds& needs, const PageButtons& row) {
    needs.element({.path = "_back", .kind = rt::NeedKind::Button});
    needs.numbered("a", row.first, row.last, {.path = {}, .kind = rt::NeedKind::Button});
    if (row.prev == Prev::PrevAndBtn) needs.element({.path = "btn", .kind = rt::NeedKind::Button});
    if (row.prev != Prev::None) needs.element({.path = "_prev", .kind = rt::NeedKind::Button});
}

}  // namespace writing
