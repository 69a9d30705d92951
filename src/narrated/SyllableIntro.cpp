/*
 * Wires a syllable screen whose intro runs from frame 1 to the wait frame, where it stops and the
 * start button gets its handler. The back and repeat buttons are wired on frame 1, so they have
 * their handlers while the intro plays. A click on the start button plays aaa through aFun;
 * repeatF rests that clip and runs the intro again.
 */
#include "narrated/SyllableIntro.h"

#include "host/ScreenConventions.h"
#include "narrated/ClipSteps.h"

namespace narrated {

namespace {

constexpr SyllableIntroRow kRows[] = {
    {"kuai/1", StartButton::Hides},
    {"kuai/2", StartButton::Stays},
    {"kuai/13", StartButton::Hides},
};

}  // namespace

std::span<const SyllableIntroRow> syllableIntroRows() { return kRows; }

rt::ScreenNeeds SyllableIntro::needs(const SyllableIntroRow&) {
    rt::ScreenNeeds n;
    n.element({.path = "_back", .kind = rt::NeedKind::Button});
    n.element({.path = "_repeat", .kind = rt::NeedKind::Button});
    // The button is asked for on the wait frame alone, the frame whose action wires it.
    n.element({.path = "btna", .kind = rt::NeedKind::Button, .span = {.from = kWaitFrame, .to = kWaitFrame}});
    // The start button's animation; the intro's first frame does without it.
    n.element({.path = "aaa", .kind = rt::NeedKind::Clip, .span = {.from = 2, .to = kWaitFrame}, .restsAtFrame1 = true});
    n.minFrames = kWaitFrame;
    return n;
}

SyllableIntro::SyllableIntro(rt::Clip& self, const SyllableIntroRow& row) : self_(self), row_(row) {
    self_.addFrameAction(1, "wire", [this] {
        host::wireBack(self_, host::BackTarget::LessonMenu);
        host::named(self_, "_repeat", [this](rt::Element& e) { host::onClick(e, "repeatF", [this] { repeatF(); }); });
    });
    self_.addFrameAction(kWaitFrame, "wait", [this] {
        self_.stop();
        host::named(self_, "btna", [this](rt::Element& e) {
            host::onClickOf(e, "aFun", [this](rt::Element& clicked) { aFun(clicked); });
        });
    });
}

void SyllableIntro::aFun(rt::Element& btna) {
    // On kuai/2 the button stays, so a further click starts aaa from frame 2 again.
    if (row_.startButton == StartButton::Hides) btna.setVisible(false);
    playClip(self_, "aaa", 2);
}

void SyllableIntro::repeatF() {
    // The animation is not on every frame of the intro; where it is absent there is nothing to rest.
    const rt::ElementPtr aaa = host::findQuiet(self_, "aaa");
    // static_cast checks nothing at run time, so the kind is tested before the element is treated
    // as a clip.
    if (aaa && aaa->kind() == rt::ElementKind::Clip) static_cast<rt::Clip&>(*aaa).parkAt(1);
    // Starting at 2 passes over frame 1's wiring; the wait action still stops the screen at frame
    // 86.
    self_.playFrom(2);
}

}  // namespace narrated
