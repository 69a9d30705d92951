#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "Button.h"
#include "Clip.h"
#include "DebugLog.h"
#include "Layer.h"
#include "Leaves.h"
#include "LoaderSlot.h"
#include "Registry.h"
#include "Sounds.h"
#include "TickList.h"
#include "Window.h"

namespace rt {

struct StageOptions {
    std::filesystem::path installDir;
    SoundSystem* sound = nullptr;
    Window* window = nullptr;
    DebugLog* log = nullptr;
    const Registry* registry = nullptr;
};

// The running program: the display tree, time, pointer input, sounds, loads and the timer.
// Everything happens on one thread, one step at a time: a tick, or one pointer event.
class Stage {
public:
    explicit Stage(const StageOptions& options);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // Loads the start screen at once and takes the stage size and frame rate from it.
    bool start(std::string_view path = "start");
    Layer& root() { return *root_; }
    ClipPtr startScreen() const { return startScreen_; }
    int width() const { return size_.width; }
    int height() const { return size_.height; }
    double fps() const { return size_.fps; }
    double frameMs() const { return 1000.0 / size_.fps; }

    // One frame: timelines advance, per-frame handlers run, then timers, sound ends and loads.
    void tick(double elapsedMs);
    void tick() { tick(frameMs()); }
    double now() const { return nowMs_; }
    std::uint64_t tickCount() const { return ticks_; }

    // Pointer input in stage coordinates. An event goes to the element under the pointer and up
    // through its ancestors. From a press to its release the pointer is captured: the pressed
    // element and the ancestors it had at the press hear every move and the release wherever the
    // pointer is (over other elements, in the bars, outside the window), and nothing else hears
    // that release. Then the screen listeners hear it, and last comes the click, when press and
    // release fell on the same element.
    void pointerMove(Point p);
    void pointerDown(Point p);
    void pointerUp(Point p);
    Point pointer() const { return pointer_; }
    bool captured() const { return captured_; }

    // A screen's code hears every press, move or release on the stage, whatever lies under the
    // pointer (clicks are heard on elements only). The listener belongs to owner's screen and to
    // the screen whose code attaches it: it goes with the unload of either, or when owner is off
    // the stage at an event. A name attached twice for one owner and type runs once.
    bool listenPointer(const Element& owner, PointerEventType type, std::string handler, PointerHandler fn);
    bool unlistenPointer(const Element& owner, PointerEventType type, std::string_view handler);
    // The element that would take the pointer at p: a clip, button or screen; the root if none.
    ElementPtr pick(Point p) const;

    // The element follows the pointer, keeping the offset it has now.
    void startDrag(Element& e);
    void stopDrag();
    ElementPtr dragged() const { return drag_.lock(); }

    // One pointer shape for the whole program; Auto shows the hand over buttons and hand-mode clips.
    void setPointerShape(PointerShape s);
    // The same, set by a screen: it belongs to owner's screen and goes back to Auto at its unload.
    void setPointerShape(PointerShape s, const Element& owner);
    PointerShape pointerShape() const {
        return ended(shapeScope_) || ended(shapeCode_) ? PointerShape::Auto : shape_;
    }
    PointerShape shownPointerShape() const;

    // A one-shot timer; it does not fire once `owner` has left the stage.
    void startTimer(const Element& owner, double ms, std::function<void()> fn);

    Sounds& sounds() { return sounds_; }
    Loader& loader() { return loader_; }
    DebugLog& log() { return log_; }
    Window& window() { return window_; }
    const Registry& registry() const { return registry_; }
    const std::filesystem::path& installDir() const { return installDir_; }
    SoundSystem& soundSystem() { return soundSystem_; }
    // Whose code runs now; handlers attached meanwhile belong to that screen.
    RunningScopes& scopes() { return scopes_; }

    // Plays a sound of the library of the screen that `from` belongs to.
    ChannelPtr playLibrarySound(const Element& from, std::string_view className);

    // Counts changes of what is drawn; the renderer redraws only when it moved.
    std::uint64_t revision() const { return revision_; }
    void markChanged() { ++revision_; }

    // Tests and the script runner follow what happens through one line per event.
    void setTracer(std::function<void(const std::string&)> tracer);
    bool tracing() const { return static_cast<bool>(tracer_); }
    void trace(const std::string& line) const {
        if (tracer_) tracer_(line);
    }

    // Lets go of the listeners and timers of screens that were unloaded, and of what they hold.
    void dropEnded();

    // Keeps a removed part of the tree alive to the end of the current step, so code that is
    // running inside it can finish.
    void retire(ElementPtr e) { retired_.push_back(std::move(e)); }
    // Ends a step: frees what was retired.
    void endStep() { retired_.clear(); }

    // Keep the lists of what runs on each tick up to date, so a tick costs what plays and not the
    // size of the tree. Elements of this stage's tree call them as they change.
    void listForTicks(Element& e);         // a clip that started playing, or an element given a frame handler
    void listSubtreeForTicks(Element& e);  // e and everything in it came onto the stage
    void treeChanged();                    // children were added, removed or reordered

private:
    friend class Element;
    struct Listener {
        std::uint64_t id;
        std::weak_ptr<Element> owner;
        ScopePtr scope;
        PointerEventType type;
        std::string name;
        PointerHandler fn;
    };

    void updateHover(const ElementPtr& target);
    void dispatchChain(PointerEventType type, const ElementPtr& target, Point p);
    // To the pressed chain's members still on the stage; returns the target used, null if none.
    ElementPtr dispatchCaptured(PointerEventType type, Point p);
    void hearListeners(PointerEventType type, const ElementPtr& target, Point p);
    bool listenerGone(const Listener& l) const;
    ScopePtr scopeFor(const Element& owner);
    // `e` stopped taking the pointer: a hovered or pressed element inside it drops at once.
    void pointerLeft(const Element& e);

    std::filesystem::path installDir_;
    SoundSystem& soundSystem_;
    Window& window_;
    DebugLog& log_;
    const Registry& registry_;
    Sounds sounds_;
    Loader loader_;
    std::shared_ptr<Layer> root_;
    ClipPtr startScreen_;
    StageDef size_;
    double nowMs_ = 0;
    std::uint64_t ticks_ = 0;
    std::uint64_t revision_ = 1;
    Point pointer_;
    // hovered_ takes the over look; under_ is what the last event picked.
    std::weak_ptr<Element> pressed_, hovered_, under_, drag_;
    std::vector<std::weak_ptr<Element>> pressedChain_;  // the pressed element and its ancestors at the press
    bool captured_ = false;
    bool clickable_ = false;  // the press can still become a click
    Point dragOffset_;
    PointerShape shape_ = PointerShape::Auto;
    ScopePtr shapeScope_, shapeCode_;  // owner's screen and the screen whose code set the shape
    std::vector<Listener> listeners_;
    std::uint64_t nextListener_ = 1;
    RunningScopes scopes_;
    struct Timer {
        std::weak_ptr<const Element> owner;
        ScopePtr scope;
        double due;
        std::function<void()> fn;
    };
    std::vector<Timer> timers_;
    std::vector<ElementPtr> retired_;
    TickList advancing_, framed_;  // playing clips; elements with frame handlers
    std::function<void(const std::string&)> tracer_;
};

}  // namespace rt
