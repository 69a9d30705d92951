/*
 * Keeps a clip under the pointer and shows a picked colour by parking a clip on a frame. start
 * finds the clips, stores weak pointers and registers follow as a frame or pointer-move handler;
 * showColour works from the stored options and clips. stop takes the handler off again.
 */
#include "boards/PointerFollower.h"

#include "host/ScreenConventions.h"
#include "runtime/Stage.h"

namespace boards {

void PointerFollower::start(rt::Clip& screen, std::string_view name, FollowerOptions options) {
    options_ = options;
    screen_ = std::static_pointer_cast<rt::Clip>(screen.shared_from_this());
    auto follower = std::dynamic_pointer_cast<rt::Clip>(host::find(screen, name));
    follower_ = follower;
    // Cleared before the early return, so after a failed restart showColour does not reach the
    // child of an earlier follower.
    colourClip_.reset();
    if (!follower) return;

    // The child is parked in every display mode, but its absence is logged only when it is meant
    // to show the colour.
    if (auto child = follower->childAs<rt::Clip>("color_mc")) {
        colourClip_ = child;
        child->parkAt(1);
    } else if (options.colourDisplay == ColourDisplay::ChildClip) {
        if (rt::Stage* s = screen.stage())
            s->log().line(screen.className() + ": no element \"" + std::string(name) + "/color_mc\"");
    }
    if (options.raise == Raise::ToTop) {
        if (rt::Container* parent = follower->parentContainer()) parent->raiseToTop(*follower);
    }
    follower->setPointerHits(false);
    // The handlers hold the follower weakly, so they never outlive it with a dangling reference.
    std::weak_ptr<rt::Clip> weak = follower;
    if (options.follow == Follow::EveryFrame) {
        screen.onFrame("gensui", [weak] { follow(weak); });
    } else {
        if (rt::Stage* stage = screen.stage())
            stage->listenPointer(screen, rt::PointerEventType::Move, "moveF", [weak](const rt::PointerEvent&) { follow(weak); });
    }
}

void PointerFollower::follow(const std::weak_ptr<rt::Clip>& weak) {
    auto follower = weak.lock();
    if (!follower) return;
    rt::Stage* stage = follower->stage();
    if (!stage) return;
    const rt::Element* parent = follower->parent();
    // The pointer is in stage coordinates and the position in the parent's: under an unscaled,
    // unrotated parent at (100,50), a pointer at (130,70) gives (30,20).
    follower->setPosition(parent ? parent->stageToLocal(stage->pointer()) : stage->pointer());
}

void PointerFollower::showColour(int c) const {
    switch (options_.colourDisplay) {
        case ColourDisplay::None: return;
        case ColourDisplay::OwnFrame:
            // Colour numbers are shifted by one frame because frame 1 is the resting picture,
            // which colour 0 brings back.
            if (auto f = follower_.lock()) f->parkAt(c + 1);
            return;
        case ColourDisplay::ChildClip:
            if (auto child = colourClip_.lock()) child->parkAt(c + 1);
            return;
    }
}

void PointerFollower::stop() {
    auto screen = screen_.lock();
    if (!screen) return;
    // Both registrations are removed without checking which kind of following start chose.
    screen->offFrame("gensui");
    if (rt::Stage* stage = screen->stage()) stage->unlistenPointer(*screen, rt::PointerEventType::Move, "moveF");
}

void PointerFollower::declare(rt::ScreenNeeds& needs, std::string_view name, ColourDisplay display, int colours) {
    // Three colours need four frames, the resting one included. The count is asked of the clip
    // that shows the colour; a follower that does not show it itself gets a minimum of 0.
    const int frames = colours + 1;
    needs.element({.path = std::string(name),
                   .kind = rt::NeedKind::Clip,
                   .minFrames = display == ColourDisplay::OwnFrame ? frames : 0,
                   .restsAtFrame1 = display == ColourDisplay::OwnFrame});
    if (display == ColourDisplay::ChildClip)
        needs.element({.path = std::string(name) + "/color_mc", .kind = rt::NeedKind::Clip, .minFrames = frames,
                       .restsAtFrame1 = true});
}

}  // namespace boards
