/*
 * Finds clips on a screen by name and plays, parks or silences them, with `clipNamed` as the one
 * gate to a clip that the play and park steps go through.
 */
#include "narrated/ClipSteps.h"

#include "host/ScreenConventions.h"
#include "runtime/Stage.h"

namespace narrated {

rt::ClipPtr clipNamed(rt::Clip& screen, std::string_view name) {
    rt::ElementPtr e = host::find(screen, name);
    if (!e) return nullptr;
    // The kind check must come before the cast below, which does no check of its own. The log line
    // needs a stage; without one the result is still null.
    if (e->kind() != rt::ElementKind::Clip) {
        if (rt::Stage* s = screen.stage()) s->log().line(screen.className() + ": \"" + std::string(name) + "\" is no clip");
        return nullptr;
    }
    return std::static_pointer_cast<rt::Clip>(e);
}

void playClip(rt::Clip& screen, std::string_view name, int frame) {
    if (rt::ClipPtr c = clipNamed(screen, name)) c->playFrom(frame);
}

void parkClip(rt::Clip& screen, std::string_view name, int frame) {
    if (rt::ClipPtr c = clipNamed(screen, name)) c->parkAt(frame);
}

void stopAllSounds(rt::Clip& screen) {
    if (rt::Stage* s = screen.stage()) s->sounds().stopAll();
}

}  // namespace narrated
