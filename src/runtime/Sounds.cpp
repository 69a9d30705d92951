/*
 * Ties each playing voice of the platform to a shared channel object that callers can hold. A
 * channel is in the voice map and has an owner only while it plays; a stop, a natural end or the
 * destruction of the owner cuts that link. Natural ends are collected in the update call, which is
 * where completion handlers run.
 */
#include "Sounds.h"

#include "DebugLog.h"

namespace rt {

// Does nothing once the channel has ended, was stopped or never started, because the owner is null
// then.
void Channel::stop() {
    if (owner_) owner_->stop(*this);
}

bool Channel::onComplete(std::string handler, std::function<void()> fn) {
    // The handler is tied to the scope whose code is running now, or to none when the channel has
    // no owner.
    ScopePtr scope = owner_ && owner_->running_ ? owner_->running_->current() : nullptr;
    return complete_.add(std::move(handler), std::move(fn), std::move(scope));
}

Sounds::~Sounds() {
    // Callers may still hold channels; without this their stop would reach a destroyed object.
    for (auto& [voice, c] : byVoice_) c->owner_ = nullptr;
}

ChannelPtr Sounds::play(const SoundDef& sound, std::string soundClass, const Clip* screen) {
    auto c = std::make_shared<Channel>();
    c->soundClass_ = std::move(soundClass);
    c->screen_ = screen;
    c->voice_ = system_.play(sound.resolved);
    if (c->voice_ < 0) {
        log_.line("sound " + c->soundClass_ + " (" + sound.file + ") cannot play");
        c->state_ = Channel::State::Stopped;
        return c;
    }
    c->owner_ = this;
    byVoice_[c->voice_] = c;
    trace("sound " + c->soundClass_ + " started");
    return c;
}

// The caller must hold its own pointer to the channel: the erase drops the map's one, and the
// trace line still reads the channel.
void Sounds::stop(Channel& c) {
    if (c.state_ != Channel::State::Playing) return;
    c.state_ = Channel::State::Stopped;
    c.owner_ = nullptr;
    system_.stop(c.voice_);
    byVoice_.erase(c.voice_);
    trace("sound " + c.soundClass_ + " stopped");
}

void Sounds::stopAll() {
    // Walks a copy, because each stop erases from the map; the copy also keeps the channels alive
    // meanwhile.
    const auto all = byVoice_;
    for (const auto& [voice, c] : all) stop(*c);
}

void Sounds::stopOwnedBy(const Clip* screen) {
    const auto all = byVoice_;
    for (const auto& [voice, c] : all)
        if (c->screen_ == screen) stop(*c);
}

void Sounds::update() {
    for (int voice : system_.takeEnded()) {
        auto it = byVoice_.find(voice);
        if (it == byVoice_.end()) continue;  // stopped meanwhile: a stop never reports an end
        ChannelPtr c = it->second;
        byVoice_.erase(it);
        // State and map are settled before handlers run, so a handler that stops this channel
        // changes nothing and one that plays a new sound meets a consistent map.
        c->state_ = Channel::State::Ended;
        c->owner_ = nullptr;
        trace("sound " + c->soundClass_ + " ended");
        c->complete_.run(running_);
        c->complete_.clear();
    }
}

std::vector<ChannelPtr> Sounds::playing() const {
    std::vector<ChannelPtr> out;
    for (const auto& [voice, c] : byVoice_) out.push_back(c);
    return out;
}

}  // namespace rt
