#include "narrated/BackgroundTune.h"

#include "runtime/Stage.h"

namespace narrated {

BackgroundTune::BackgroundTune(rt::Clip& screen) : screen_(screen) {}

void BackgroundTune::create() {
    // The screen's library does not change while the screen lives: a tune found missing or
    // unplayable once stays so, and is not looked for or logged again when scene1 starts anew.
    if (unplayable_) return;
    const auto doc = screen_.document();
    const rt::SymbolDef* symbol = doc ? doc->symbol(kSound) : nullptr;
    sd_.playable = symbol && symbol->kind == rt::SymbolKind::Sound;
    if (!sd_.playable) {
        unplayable_ = true;
        if (rt::Stage* s = screen_.stage()) s->log().line(screen_.className() + ": no tune \"" + kSound + "\" in the library; the scenes play without it");
    }
}

void BackgroundTune::start(bool repeat) {
    sc_.reset();
    if (!sd_.playable) return;
    rt::Stage* s = screen_.stage();
    if (!s) return;
    rt::ChannelPtr channel = s->playLibrarySound(screen_, kSound);
    if (!channel || !channel->playing()) {
        // The sound system has logged why; nothing tries again.
        sd_.playable = false;
        unplayable_ = true;
        return;
    }
    sc_ = channel;
    if (repeat) {
        std::weak_ptr<BackgroundTune*> alive = self_;
        sc_->onComplete("sound_complete", [alive] {
            if (auto tune = alive.lock()) (*tune)->sound_complete();
        });
    }
}

void BackgroundTune::startWithRepeat() { start(true); }

void BackgroundTune::startOnce() { start(false); }

void BackgroundTune::stopTune() {
    if (sc_) sc_->stop();
}

void BackgroundTune::stopAllSounds() {
    if (rt::Stage* s = screen_.stage()) s->sounds().stopAll();
}

BackgroundTune::State BackgroundTune::state() const {
    if (!sc_ || !sc_->playing()) return State::Silent;
    return sc_->hasCompleteHandler("sound_complete") ? State::RepeatPending : State::LastPlay;
}

void BackgroundTune::sound_complete() { startOnce(); }

}  // namespace narrated
