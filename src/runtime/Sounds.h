#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "HandlerList.h"
#include "ScreenDocument.h"
#include "SoundSystem.h"

namespace rt {

class Clip;
class DebugLog;
class Sounds;

// One play of a sound. Reports its natural end once; a stop never reports an end.
class Channel {
public:
    const std::string& soundClass() const { return soundClass_; }
    bool playing() const { return state_ == State::Playing; }
    bool ended() const { return state_ == State::Ended; }
    void stop();
    // The handler belongs to the screen code that attaches it and never runs once that screen is gone.
    bool onComplete(std::string handler, std::function<void()> fn);
    bool hasCompleteHandler(std::string_view handler) const { return complete_.has(handler); }
    // The screen that started it, to compare with live screens; never to be followed.
    const Clip* screen() const { return screen_; }

private:
    friend class Sounds;
    enum class State { Playing, Ended, Stopped };
    Sounds* owner_ = nullptr;
    int voice_ = -1;
    std::string soundClass_;
    const Clip* screen_ = nullptr;  // the screen that started it, compared only, never followed
    State state_ = State::Playing;
    HandlerList<> complete_;
};

using ChannelPtr = std::shared_ptr<Channel>;

// Every sound the program plays, with the screen that started it.
class Sounds {
public:
    Sounds(SoundSystem& system, DebugLog& log) : system_(system), log_(log) {}
    ~Sounds();
    Sounds(const Sounds&) = delete;
    Sounds& operator=(const Sounds&) = delete;

    // Plays a library sound; a sound that cannot play gives a channel that is already stopped.
    ChannelPtr play(const SoundDef& sound, std::string soundClass, const Clip* screen);
    void stop(Channel& c);
    // Stops every playing sound of the program; none reports an end.
    void stopAll();
    // Stops the sounds that a screen started (it is being unloaded).
    void stopOwnedBy(const Clip* screen);
    // Takes natural ends from the platform and runs each channel's completion handlers once.
    void update();
    std::vector<ChannelPtr> playing() const;
    void setTracer(std::function<void(const std::string&)> t) { trace_ = std::move(t); }
    // Whose code runs, so completion handlers run as the code of the screen that attached them.
    void useScopes(RunningScopes* running) { running_ = running; }

private:
    friend class Channel;
    SoundSystem& system_;
    DebugLog& log_;
    std::map<int, ChannelPtr> byVoice_;
    std::function<void(const std::string&)> trace_;
    RunningScopes* running_ = nullptr;
    void trace(const std::string& line) const {
        if (trace_) trace_(line);
    }
};

}  // namespace rt
