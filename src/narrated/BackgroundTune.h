#pragma once
// The tune under the scenes of a scene screen: the library sound `sond`, started when the first
// scene begins and started anew from its beginning when the child moves between scenes. A start
// with repeat is heard twice in a row, a start once is heard once; at most one copy plays.
#include <memory>

#include "runtime/Clip.h"
#include "runtime/Sounds.h"

namespace narrated {

class BackgroundTune {
public:
    static constexpr const char* kSound = "sond";
    enum class State { Silent, RepeatPending, LastPlay };

    explicit BackgroundTune(rt::Clip& screen);
    BackgroundTune(const BackgroundTune&) = delete;
    BackgroundTune& operator=(const BackgroundTune&) = delete;

    // The operations, the same on every layout.
    void create();            // sd := a new instance of `sond`
    void startWithRepeat();   // sc := a new channel playing sd; sound_complete attached to it
    void startOnce();         // sc := a new channel playing sd, with no completion handler
    void stopTune();          // stops the channel held in sc
    void stopAllSounds();     // every sound of the program, the tune's among them
    State state() const;
    const rt::ChannelPtr& sc() const { return sc_; }

    // The events of the layout with one learning scene, each in the order its steps take.
    void firstSceneBegins() {  // frame 1 of "scene1"
        create();
        startWithRepeat();
    }
    void toQuiz() {  // `_xia`; the jump follows
        stopTune();
        startOnce();
    }

private:
    void start(bool repeat);
    void sound_complete();

    rt::Clip& screen_;
    // The tune as the screen's library holds it; none when `sond` is missing or would not play.
    struct Tune {
        bool playable = false;
    } sd_;
    bool unplayable_ = false;
    rt::ChannelPtr sc_;
    // Lets a channel's completion handler tell whether this tune still exists.
    std::shared_ptr<BackgroundTune*> self_ = std::make_shared<BackgroundTune*>(this);
};

}  // namespace narrated
