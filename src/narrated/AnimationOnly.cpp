/*
 * Supports screens that need no code beyond a back button leading to the lesson menu, with one
 * table row per screen class.
 */
#include "narrated/AnimationOnly.h"

#include "host/ScreenConventions.h"

namespace narrated {

namespace {

constexpr AnimationOnlyRow kRows[] = {{"si/30"}};

}  // namespace

std::span<const AnimationOnlyRow> animationOnlyRows() { return kRows; }

rt::ScreenNeeds AnimationOnly::needs(const AnimationOnlyRow&) {
    rt::ScreenNeeds n;
    n.element({.path = "_back", .kind = rt::NeedKind::Button});
    // A clip the program never drives.
    n.element({.path = "mc", .kind = rt::NeedKind::Clip});
    return n;
}

AnimationOnly::AnimationOnly(rt::Clip& self, const AnimationOnlyRow&) {
    // Captures only the clip, so the handler uses nothing of this object.
    self.addFrameAction(1, "wire", [&self] { host::wireBack(self, host::BackTarget::LessonMenu); });
}

}  // namespace narrated
