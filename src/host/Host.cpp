/*
 * Runs navigation between screens through three loader slots placed in the start screen. A screen
 * writes a navigation value and calls a load operation, which shows the indicator, picks a slot,
 * builds the path from the current values and starts the load. When that slot completes, the
 * indicator is hidden and the other two slots are unloaded, so the old screen stays until the new
 * one is there. The slots are made by startUp() on frame 1; before that the load operations that
 * screens call return at once.
 */
#include "host/Host.h"

#include <charconv>

#include "host/ScreenConventions.h"

namespace host {

namespace {
constexpr double kSplashMs = 2000;
const char* const kSlotNames[] = {"ld", "ld1", "ld2"};
}  // namespace

rt::ScreenNeeds Host::needs() {
    rt::ScreenNeeds n;
    n.maxFrames = 1;
    for (const char* clip : {kLogo, kLoaderMc, kJiaobiao}) n.element({.path = clip, .kind = rt::NeedKind::Clip});
    for (const char* button : {kNormal, kFull, kExit}) n.element({.path = button, .kind = rt::NeedKind::Button});
    return n;
}

Host::Host(rt::Clip& self) : self_(self) {
    self_.addFrameAction(1, "startUp", [this] { startUp(); });
}

// Climbs from the screen to its slot and from there to the clip that holds the slot. If either
// step does not fit the result is null, so callers must check it.
Host* Host::of(rt::Element& screen) {
    rt::Element* slot = screen.parent();
    if (!slot || slot->kind() != rt::ElementKind::Slot) return nullptr;
    auto* hostClip = dynamic_cast<rt::Clip*>(slot->parent());
    return hostClip ? hostClip->codeAs<Host>() : nullptr;
}

void Host::setLessionNum(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must take up the whole text: "12" gives 12, while "12a", an empty text or a
    // number too large for int gives 0.
    lessionNum = (ec == std::errc() && end == text.data() + text.size()) ? value : 0;
}

void Host::startUp() {
    // The flag keeps a second run of the frame action from replacing the slots and starting
    // another splash timer.
    if (started_) return;
    started_ = true;
    rt::Stage* s = stage();
    if (!s) return;
    s->window().setFullScreen(true);
    named(self_, kNormal, [this](rt::Element& e) { onClick(e, "scaleF", [this] { scaleF(); }); });
    named(self_, kFull, [this](rt::Element& e) { onClick(e, "fullF", [this] { fullF(); }); });
    named(self_, kExit, [this](rt::Element& e) { onClick(e, "exitF", [this] { exitF(); }); });
    loaderMc = find(self_, kLoaderMc);
    logo = find(self_, kLogo);
    jiaobiao = find(self_, kJiaobiao);
    for (int i = 0; i < 3; ++i) slots_[static_cast<std::size_t>(i)] = rt::LoaderSlot::create(kSlotNames[i]);
    // From bottom to top: ld2, ld1, ld, then the indicator.
    if (loaderMc) {
        // Only the top slot is placed relative to the indicator; the other two are placed relative
        // to the slot above them, so the order holds without an indicator too.
        self_.addChildBelow(slots_[0], *loaderMc);
    } else {
        self_.addChild(slots_[0]);
    }
    self_.addChildBelow(slots_[1], *slots_[0]);
    self_.addChildBelow(slots_[2], *slots_[1]);
    if (jiaobiao) jiaobiao->setVisible(false);
    if (loaderMc) {
        loaderMc->setVisible(false);
        // The indicator only shows that a load is under way: clicks pass through it to the screen below.
        loaderMc->setPointerHits(false);
    }
    // The logo stays up for two seconds, then faceloadFun() hides it and loads the cover screen
    // into slot 0.
    s->startTimer(self_, kSplashMs, [this] { faceloadFun(); });
}

void Host::showIndicator(bool on) {
    if (loaderMc) loaderMc->setVisible(on);
}

// Prefers slot 1, then slot 2, and never returns 0, which is used only by ldF() and faceloadFun().
// When neither is empty the last choice is used again: with ld1 on view and ld2 chosen for a
// pending load, another request goes to ld2 and leaves ld1 alone.
int Host::freeSlot() {
    if (slots_[1]->empty()) {
        ldIndex = 1;
    } else if (slots_[2]->empty()) {
        ldIndex = 2;
    } else if (ldIndex == 0) {
        ldIndex = 1;
    }
    return ldIndex;
}

void Host::load(int index, std::string path) {
    const auto i = static_cast<std::size_t>(index);
    rt::LoaderSlot& slot = *slots_[i];
    // Each load starts as an ordinary one; errorF() marks its own afterwards.
    fallbackLoad_[i] = false;
    // The request must be recorded before the path is moved into the slot below.
    if (index == 1) url1 = path;
    if (index == 2) url2 = path;
    slot.load(std::move(path));
    switch (index) {
        case 0: slot.onComplete("ld_complete", [this] { ld_complete(); }); break;
        case 1: slot.onComplete("ld1_complete", [this] { ld1_complete(); }); break;
        default: slot.onComplete("ld2_complete", [this] { ld2_complete(); }); break;
    }
}

std::string Host::lessonPath(std::string_view screen) const {
    return "Menu/lession" + std::to_string(lessionNum) + "/" + std::string(screen);
}

void Host::menuLoader() {
    if (!started_) return;
    showIndicator(true);
    load(freeSlot(), menu_url);
}

// Opens the same screen as menuLoader(), but in the top slot, whatever that slot holds.
void Host::ldF() {
    if (!started_) return;
    showIndicator(true);
    load(0, menu_url);
}

void Host::caidanLoader() {
    if (!started_) return;
    showIndicator(true);
    const int index = freeSlot();
    const auto i = static_cast<std::size_t>(index);
    // Arming happens once per slot because the handler stays attached. A slot that has never been
    // asked for a lesson menu has no fallback, and slot 0 never gets one.
    if (!armed_[i]) {
        armed_[i] = true;
        // Every later failed load in this slot opens the current lesson's first activity page,
        // except a failure of the load that this fallback started itself.
        slots_[i]->onError("errorF", [this, i] {
            if (!fallbackLoad_[i]) errorF();
        });
    }
    load(index, lessonPath("caidan"));
}

void Host::neirongLoader() {
    if (!started_) return;
    static const char* const parts[] = {"kuai", "si", "jy1", "shu", "pin"};
    showIndicator(true);
    const int index = freeSlot();
    // The check also protects the array index below. A part clip whose name has no number arrives
    // here as 0 and asks for "part0".
    if (neirongIndex < 1 || neirongIndex > 5) {
        // No lesson part has this number: the load fails as a missing file would.
        load(index, lessonPath("part" + std::to_string(neirongIndex)));
        return;
    }
    // With lessionNum 4 and neirongIndex 3 this asks for "Menu/lession4/jy1".
    load(index, lessonPath(parts[neirongIndex - 1]));
}

void Host::shuxieLoader() {
    if (!started_) return;
    showIndicator(true);
    load(freeSlot(), lessonPath("shu" + std::to_string(shuxieIndex)));
}

void Host::shuxie_first() {
    if (!started_) return;
    showIndicator(true);
    load(freeSlot(), lessonPath("shu"));
}

void Host::qinziLoader() {
    if (!started_) return;
    showIndicator(true);
    const int index = freeSlot();
    const std::string path = lessonPath("jy" + std::to_string(youxiID));
    if (rt::Stage* s = stage()) s->log().line("activity page requested: " + path);
    load(index, path);
}

void Host::faceloadFun() {
    if (jiaobiao) jiaobiao->setVisible(true);
    if (logo) logo->setVisible(false);
    showIndicator(true);
    load(0, url);
}

void Host::errorF() {
    showIndicator(true);
    const int index = freeSlot();
    load(index, lessonPath("jy1"));
    // Set after load(), which clears it. Without the mark, a failure of this page would call
    // errorF() again and could repeat without end.
    fallbackLoad_[static_cast<std::size_t>(index)] = true;
}

// Unloading the other two slots removes the previous screen and leaves room for the next
// freeSlot() search.
void Host::completed(int first, int second) {
    showIndicator(false);
    slots_[static_cast<std::size_t>(first)]->unload();
    slots_[static_cast<std::size_t>(second)]->unload();
}

// Each completion unloads the other two slots, in this order.
void Host::ld_complete() { completed(1, 2); }
void Host::ld1_complete() { completed(0, 2); }
void Host::ld2_complete() { completed(1, 0); }

void Host::scaleF() {
    if (rt::Stage* s = stage(); s && s->window().fullScreen()) s->window().setFullScreen(false);
}

void Host::fullF() {
    if (rt::Stage* s = stage(); s && !s->window().fullScreen()) s->window().setFullScreen(true);
}

void Host::exitF() {
    if (rt::Stage* s = stage()) s->window().quit();
}

}  // namespace host
