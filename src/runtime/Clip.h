#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Container.h"

namespace rt {

class Registry;

// A frame to jump to: a number or a label, optionally inside a named scene. A number counts from
// the first frame of its scene (of the current scene when none is named); a screen frame counts
// over the whole timeline, whatever scene holds it.
struct FrameRef {
    int frame = 0;
    std::string label;
    std::string scene;
    bool wholeTimeline = false;

    FrameRef(int f) : frame(f) {}  // NOLINT: a frame number reads naturally
    FrameRef(const char* l) : label(l) {}  // NOLINT
    FrameRef(std::string l) : label(std::move(l)) {}  // NOLINT
    static FrameRef in(std::string sceneName, int f) { FrameRef r(f); r.scene = std::move(sceneName); return r; }
    static FrameRef in(std::string sceneName, std::string l) { FrameRef r(std::move(l)); r.scene = std::move(sceneName); return r; }
    static FrameRef screenFrame(int f) { FrameRef r(f); r.wholeTimeline = true; return r; }
    std::string describe() const;
};

// The program's code behind a screen or clip class; it lives exactly as long as its clip.
class ClipCode {
public:
    virtual ~ClipCode() = default;
};

// An authored element with a timeline of frames numbered from 1.
class Clip : public Container {
public:
    // Builds the clip and the elements of its first frame; no code runs until start().
    static std::shared_ptr<Clip> create(DocumentPtr doc, const TimelineDef& timeline, std::string className,
                                        const Registry* registry);

    // Binds the class code and enters frame 1: inner clips first, then this clip's sounds,
    // authored commands and frame actions of frame 1. Called once, when the clip is in its place.
    void start();
    bool started() const { return started_; }

    int currentFrame() const { return current_; }  // over the whole timeline
    int totalFrames() const { return timeline_->frames; }
    const std::string& currentScene() const;
    int sceneFrame() const;            // frame number within the current scene
    std::string currentLabel() const;  // the label in force: of this frame or the nearest before it in the scene
    bool playing() const { return playing_; }
    const TimelineDef& timeline() const { return *timeline_; }

    void play() { setPlaying(true); }
    void stop() { playing_ = false; }
    // Jumps; the target frame is entered before the call returns. False (and a log line) when the
    // frame or label does not exist.
    bool playFrom(const FrameRef& target) { return jump(target, true); }
    bool parkAt(const FrameRef& target) { return jump(target, false); }
    std::optional<int> resolve(const FrameRef& target) const;

    // Code that runs every time the playhead enters the frame; a name attached twice runs once.
    bool addFrameAction(const FrameRef& at, std::string name, std::function<void()> fn);

    // One tick: a playing clip moves to its next frame, from the last back to frame 1. A clip that
    // entered a frame earlier in the same tick (a jump made by its parent's frame action, or a
    // fresh start) stays there, so that frame is drawn before it moves on.
    void advance();

    bool isScreen() const { return isScreen_; }
    void markScreen();
    // A screen's code: it ends when the screen is disposed, and every handler it attached with it.
    const ScopePtr& scope() const { return scope_; }
    bool handMode() const { return handMode_; }
    void setHandMode(bool on) { handMode_ = on; }

    std::string describeForTrace() const;

    ClipCode* code() const { return code_.get(); }
    template <typename T>
    T* codeAs() const { return dynamic_cast<T*>(code_.get()); }

    void dispose() override;

protected:
    Clip() : Container(ElementKind::Clip) {}

private:
    void setPlaying(bool on);
    bool jump(const FrameRef& target, bool play);
    void enterFrame(int frame);
    void noteEntry();
    // Makes the placements of `frame` exist; entering a new scene makes every one of them fresh.
    void syncPlacements(int frame, bool newScene, std::vector<std::shared_ptr<Clip>>& fresh);
    void applyKeys(Element& e, const PlacementDef& p, int frame) const;
    void runFrameEffects(int frame);
    const SceneDef& sceneAt(int frame) const;

    const TimelineDef* timeline_ = nullptr;  // lives in document()
    const Registry* registry_ = nullptr;
    std::unique_ptr<ClipCode> code_;
    ScopePtr scope_;  // screens only
    int current_ = 1;
    bool playing_ = true;
    bool started_ = false;
    bool isScreen_ = false;
    bool handMode_ = false;
    int jumpDepth_ = 0;
    std::uint64_t enteredOnTick_ = 0;  // the stage's tick count when the playhead last entered a frame
    std::uint64_t entries_ = 0;  // counts frame entries, so a jump inside a frame action ends that frame's run
    struct Instance {
        std::weak_ptr<Element> element;
        bool made = false;  // an instance was made on entering the span, even if code removed it since
    };
    std::vector<Instance> instances_;  // per placement
    std::map<int, HandlerList<>> actions_;
};

using ClipPtr = std::shared_ptr<Clip>;

// Makes an element from a library symbol: clips with their first frame built, buttons with their
// looks. Sound symbols make nothing. Returns null when the symbol cannot be placed.
ElementPtr instantiate(const DocumentPtr& doc, const SymbolDef& symbol, const Registry* registry, int nesting = 0);

}  // namespace rt
