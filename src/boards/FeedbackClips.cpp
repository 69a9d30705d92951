/*
 * Looks up the two verdict clips once and keeps weak pointers to them, which the verdicts and the
 * raising lock when called. A clip that was not found or has since gone is passed over.
 */
#include "boards/FeedbackClips.h"

#include "host/ScreenConventions.h"

namespace boards {

namespace {

// An element of another type is logged and gives an empty pointer, just as a missing one does.
std::weak_ptr<rt::Clip> findClip(rt::Clip& screen, const char* name) {
    rt::ElementPtr e = host::find(screen, name);
    auto clip = std::dynamic_pointer_cast<rt::Clip>(e);
    if (e && !clip) {
        if (rt::Stage* s = screen.stage()) s->log().line(screen.className() + ": \"" + name + "\" is not a clip");
    }
    return clip;
}

void playFromFrame2(const std::weak_ptr<rt::Clip>& clip) {
    if (auto c = clip.lock()) c->playFrom(2);
}

}  // namespace

void FeedbackClips::find(rt::Clip& screen) {
    duimc_ = findClip(screen, "duimc");
    cuomc_ = findClip(screen, "cuomc");
}

void FeedbackClips::right() const { playFromFrame2(duimc_); }

void FeedbackClips::wrong() const { playFromFrame2(cuomc_); }

void FeedbackClips::raiseAbove() const {
    auto dui = duimc_.lock();
    auto cuo = cuomc_.lock();
    // duimc goes up first because cuomc is placed relative to it: from [cuomc, duimc, sp1], bottom
    // to top, the order becomes [cuomc, sp1, duimc], then [sp1, cuomc, duimc]. Under different
    // parents each is raised within its own.
    if (dui) {
        if (rt::Container* parent = dui->parentContainer()) parent->raiseToTop(*dui);
    }
    if (cuo) {
        rt::Container* parent = cuo->parentContainer();
        if (!parent) return;
        if (dui && dui->parentContainer() == parent) {
            parent->addChildBelow(cuo, *dui);
        } else {
            parent->raiseToTop(*cuo);
        }
    }
}

void FeedbackClips::declare(rt::ScreenNeeds& needs, bool optional) {
    for (const char* name : {"duimc", "cuomc"})
        needs.element({.path = name, .kind = rt::NeedKind::Clip, .minFrames = 2, .restsAtFrame1 = true, .optional = optional});
}

}  // namespace boards
