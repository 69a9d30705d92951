/*
 * Builds elements from a document's symbols and runs clip timelines over them. Clip::create() lays
 * out frame 1, and start() later binds the class code and runs the frame's effects. From then on,
 * ticks through advance() and jumps through jump() meet in enterFrame(), which brings the placed
 * children in line with the frame, starts new clips, then runs sounds, commands and actions. Those
 * effects may jump again, so enterFrame() can nest; jumpDepth_ bounds this and entries_ lets an
 * outer run notice it. instances_ records what the timeline made for each placement, so that code
 * may remove or move an element.
 */
#include "Clip.h"

#include "Button.h"
#include "Layer.h"
#include "Leaves.h"
#include "Registry.h"
#include "Stage.h"

namespace rt {

namespace {

constexpr int kMaxJumpDepth = 16;  // authored jumps that chain into each other stop here
constexpr int kMaxNesting = 32;

// Gives the transform at a frame: the first key's values up to its frame, the last key's after the
// end, and a linear blend in between. With x = 0 at frame 1 and x = 100 at frame 11, frame 6 gives
// t = 5/10 and x = 50.
Key keyAt(const PlacementDef& p, int frame) {
    const auto& keys = p.keys;
    if (keys.empty()) return {};
    if (frame <= keys.front().frame) return keys.front();
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (frame < keys[i].frame) {
            const Key& a = keys[i - 1];
            const Key& b = keys[i];
            // The previous key was not past the frame and this one is, so b.frame is greater than
            // a.frame and the divisor is at least 1.
            const double t = double(frame - a.frame) / double(b.frame - a.frame);
            auto mix = [t](double u, double v) { return u + (v - u) * t; };
            return {frame,           mix(a.x, b.x),           mix(a.y, b.y), mix(a.scaleX, b.scaleX),
                    mix(a.scaleY, b.scaleY), mix(a.rotation, b.rotation), mix(a.alpha, b.alpha)};
        }
    }
    return keys.back();
}

}  // namespace

std::string FrameRef::describe() const {
    if (wholeTimeline) return "screen frame " + std::to_string(frame);
    std::string out = label.empty() ? std::to_string(frame) : "\"" + label + "\"";
    if (!scene.empty()) out += " of " + scene;
    return out;
}

ElementPtr instantiate(const DocumentPtr& doc, const SymbolDef& symbol, const Registry* registry, int nesting) {
    if (!doc || nesting > kMaxNesting) return nullptr;
    ElementPtr out;
    switch (symbol.kind) {
        case SymbolKind::Clip:
            out = Clip::create(doc, std::get<ClipDef>(symbol.def).timeline, symbol.name, registry);
            break;
        case SymbolKind::Button: {
            const auto& b = std::get<ButtonDef>(symbol.def);
            auto look = [&](const std::string& name) -> ElementPtr {
                const SymbolDef* s = doc->symbol(name);
                return s ? instantiate(doc, *s, registry, nesting + 1) : nullptr;
            };
            ElementPtr up = look(b.up);
            // A look that names the same symbol as up is passed as null, and Button::create() then
            // shares the up element instead of holding a second copy. A name the document lacks
            // ends the same way.
            out = Button::create(up, b.over == b.up ? nullptr : look(b.over), b.down == b.up ? nullptr : look(b.down),
                                 b.hit == b.up ? nullptr : look(b.hit));
            break;
        }
        case SymbolKind::Shape: out = Shape::create(doc, std::get<ShapeDef>(symbol.def)); break;
        case SymbolKind::Picture: out = Picture::create(doc, std::get<PictureDef>(symbol.def)); break;
        case SymbolKind::Text: out = StaticText::create(doc, std::get<TextDef>(symbol.def)); break;
        case SymbolKind::Sound: return nullptr;
    }
    if (out) {
        out->setClassName(symbol.name);
        out->setDocument(doc);
    }
    return out;
}

ClipPtr Clip::create(DocumentPtr doc, const TimelineDef& timeline, std::string className, const Registry* registry) {
    ClipPtr c(new Clip());
    c->setDocument(std::move(doc));
    c->setClassName(std::move(className));
    c->timeline_ = &timeline;
    c->registry_ = registry;
    // syncPlacements() indexes instances_ by placement and finds symbols through the document, so
    // both must be set before it runs.
    c->instances_.resize(timeline.placements.size());
    std::vector<ClipPtr> fresh;
    c->syncPlacements(1, false, fresh);  // inner clips start when this one starts
    return c;
}

// Has to come before start(), which picks the screen or the clip binder by isScreen_. A second
// call keeps the existing scope, so handlers already attached still end with it.
void Clip::markScreen() {
    isScreen_ = true;
    if (!scope_) scope_ = std::make_shared<CodeScope>();
}

void Clip::start() {
    if (started_) return;
    // Set before any code runs, so a start() called again from that code returns at once.
    started_ = true;
    // The class code binds and enters frame 1 as its own screen's code, whoever started the clip.
    Stage* s = stage();
    Clip* own = screen();
    RunningScopes::Enter in(s ? &s->scopes() : nullptr, own ? own->scope() : nullptr);
    // A copy, because the code of an inner clip may add or remove children while the loop runs.
    const auto snapshot = children();
    for (const auto& e : snapshot) {
        if (e->kind() == ElementKind::Clip) static_cast<Clip&>(*e).start();
        if (e->kind() == ElementKind::Button) static_cast<Button&>(*e).start();
    }
    if (registry_) {
        // A screen gets its screen class's code; an inner clip the clip class bound within
        // screens of its screen's class.
        const Binder* bind = nullptr;
        if (isScreen_) {
            if (const ScreenClass* c = registry_->screen(className())) bind = &c->binder;
        } else if (document()) {
            bind = registry_->clip(document()->className, className());
        }
        // The class code is bound before the frame's effects run, so actions it attaches to the
        // current frame already run on this entry.
        if (bind) code_ = (*bind)(*this);
    }
    noteEntry();
    runFrameEffects(current_);
}

// A frame outside the listed scenes falls to the last scene. The static fallback gives a timeline
// without scenes one fixed address, which matters because enterFrame() compares scenes by address.
const SceneDef& Clip::sceneAt(int frame) const {
    const auto& scenes = timeline_->scenes;
    for (const auto& s : scenes)
        if (frame >= s.first && frame < s.first + s.count) return s;
    static const SceneDef none{"scene1", 1, 1};
    return scenes.empty() ? none : scenes.back();
}

const std::string& Clip::currentScene() const { return sceneAt(current_).name; }

// In a scene that begins at frame 11, timeline frame 13 is scene frame 3.
int Clip::sceneFrame() const { return current_ - sceneAt(current_).first + 1; }

std::string Clip::currentLabel() const {
    const SceneDef& scene = sceneAt(current_);
    std::string found;
    for (const auto& l : timeline_->labels) {
        if (l.frame < scene.first || l.frame > current_) continue;
        found = l.name;  // labels are in frame order: the last one wins
    }
    return found;
}

std::optional<int> Clip::resolve(const FrameRef& target) const {
    if (target.wholeTimeline) {
        if (target.frame < 1 || target.frame > totalFrames()) return std::nullopt;
        return target.frame;
    }
    const SceneDef* scene = &sceneAt(current_);
    if (!target.scene.empty()) {
        scene = nullptr;
        for (const auto& s : timeline_->scenes)
            if (s.name == target.scene) scene = &s;
        if (!scene) return std::nullopt;
    }
    if (target.label.empty()) {
        if (target.frame < 1 || target.frame > scene->count) return std::nullopt;
        // Frame 3 of a scene that begins at 21 is timeline frame 23.
        return scene->first + target.frame - 1;
    }
    for (const auto& l : timeline_->labels)
        if (l.name == target.label && l.frame >= scene->first && l.frame < scene->first + scene->count) return l.frame;
    // A label is sought in the current scene first, then over the whole timeline. When a scene was
    // named there is no second search, and a label outside it fails.
    if (target.scene.empty()) {
        for (const auto& l : timeline_->labels)
            if (l.name == target.label) return l.frame;
    }
    return std::nullopt;
}

void Clip::setPlaying(bool on) {
    const bool started = on && !playing_;
    playing_ = on;
    if (!started) return;
    // Listing for ticks happens only on the change from stopped to playing; stopping just clears
    // the flag.
    if (Stage* s = stage()) s->listForTicks(*this);
}

bool Clip::jump(const FrameRef& target, bool play) {
    const auto frame = resolve(target);
    Stage* s = stage();
    if (!frame) {
        if (s) s->log().line(className() + " '" + name() + "': no frame " + target.describe());
        return false;
    }
    // The play state is set before the frame is entered, so a stop or play command on the target
    // frame has the last word. A jump to the current frame changes only this state, since
    // enterFrame() returns at once for it.
    setPlaying(play);
    if (s && s->tracing())
        s->trace("clip " + describeForTrace() + (play ? " plays from " : " parks at ") + std::to_string(*frame));
    enterFrame(*frame);
    return true;
}

bool Clip::addFrameAction(const FrameRef& at, std::string name, std::function<void()> fn) {
    if (disposed()) return false;
    // Resolved once, here: a scene-relative number or label is tied to the scene current at this
    // call, not to the one playing when the action runs.
    const auto frame = resolve(at);
    if (!frame) {
        if (Stage* s = stage()) s->log().line(className() + ": no frame " + at.describe() + " for " + name);
        return false;
    }
    return actions_[*frame].add(std::move(name), std::move(fn), attachScope());
}

std::string Clip::describeForTrace() const {
    return (name().empty() ? std::string("(") + className() + ")" : name()) + (isScreen() ? " [screen]" : "");
}

void Clip::noteEntry() {
    if (Stage* s = stage()) enteredOnTick_ = s->tickCount();
}

void Clip::advance() {
    if (!playing_ || disposed()) return;
    if (Stage* s = stage(); s && enteredOnTick_ == s->tickCount()) return;
    // A playing clip with a single frame asks for frame 1 again, which enterFrame() ignores, so
    // its effects do not repeat.
    enterFrame(current_ >= totalFrames() ? 1 : current_ + 1);
}

void Clip::enterFrame(int frame) {
    if (frame == current_ || disposed()) return;
    if (jumpDepth_ >= kMaxJumpDepth) {
        playing_ = false;
        if (Stage* s = stage()) s->log().line(className() + ": jumps chain without end; stopped at frame " + std::to_string(current_));
        return;
    }
    ++jumpDepth_;
    // Must be worked out before current_ changes, as it compares the scene being left with the one
    // being entered.
    const bool newScene = &sceneAt(frame) != &sceneAt(current_);
    current_ = frame;
    noteEntry();
    std::vector<ClipPtr> fresh;
    syncPlacements(frame, newScene, fresh);
    touch();
    for (const auto& c : fresh) {
        // Starting one fresh clip runs code that may remove another from this clip; one that is no
        // longer a child is not started here.
        if (c->parent() == this) c->start();
    }
    runFrameEffects(frame);
    --jumpDepth_;
}

void Clip::runFrameEffects(int frame) {
    // A nested jump raises entries_, so the outer run sees the difference even if the playhead has
    // come back to the same frame: a run that holds entry 7 stops once the counter reads 8.
    const std::uint64_t entry = ++entries_;
    auto stillHere = [&] { return !disposed() && entries_ == entry && current_ == frame; };
    if (Stage* s = stage()) {
        for (const auto& fs : timeline_->sounds) {
            if (fs.frame == frame) s->playLibrarySound(*this, fs.sound);
        }
    }
    for (const auto& c : timeline_->commands) {
        if (c.frame != frame) continue;
        switch (c.kind) {
            case CommandDef::Kind::Stop: playing_ = false; break;
            case CommandDef::Kind::Play: setPlaying(true); break;
            case CommandDef::Kind::GotoAndStop: playing_ = false; enterFrame(c.target); break;
            case CommandDef::Kind::GotoAndPlay: setPlaying(true); enterFrame(c.target); break;
        }
        if (!stillHere()) return;
    }
    auto it = actions_.find(frame);
    if (it == actions_.end()) return;
    // By name, so an action may attach more actions or dispose the clip; a jump ends this frame's run.
    const std::vector<std::string> names = it->second.names();
    for (const auto& name : names) {
        if (!stillHere()) return;
        auto now = actions_.find(frame);
        if (now == actions_.end()) return;
        Stage* s = stage();
        now->second.runOne(name, s ? &s->scopes() : nullptr);
    }
}

void Clip::applyKeys(Element& e, const PlacementDef& p, int frame) const { e.setAuthoredTransform(keyAt(p, frame)); }

// Walks the placements in order and makes, updates or ends the instance of each one for this
// frame. New clips are handed back in fresh for the caller to start once the whole frame is in
// place.
void Clip::syncPlacements(int frame, bool newScene, std::vector<ClipPtr>& fresh) {
    const auto& placements = timeline_->placements;
    for (std::size_t i = 0; i < placements.size(); ++i) {
        const PlacementDef& p = placements[i];
        const bool inSpan = frame >= p.from && frame <= p.to;
        Instance& slot = instances_[i];
        // The slot holds a weak pointer, so lock() gives null once the element is gone; the strong
        // copy keeps it alive through the removal below.
        ElementPtr live = slot.element.lock();
        // Still the timeline's: code has neither removed it nor moved it elsewhere.
        const bool ours = live && live->parent() == this && live->placement() == static_cast<int>(i);
        if (!inSpan || newScene) {
            // Leaving the span, or entering a scene, ends this instance; a new scene makes a fresh one.
            if (ours) {
                live->dispose();
                removeChild(*live);
            }
            // The slot is cleared even when the element is no longer the timeline's, so an element
            // that code moved elsewhere is forgotten here but not disposed.
            slot = {};
            if (!inSpan) continue;
        }
        if (slot.made) {
            // An instance that code removed stays away until its span is entered anew.
            if (ours && p.keys.size() > 1 && !live->movedByCode()) applyKeys(*live, p, frame);
            continue;
        }
        const SymbolDef* sym = document() ? document()->symbol(p.symbol) : nullptr;
        ElementPtr e = sym ? instantiate(document(), *sym, registry_) : nullptr;
        // The slot stays unmade, so a symbol that yields nothing is tried again at the next frame
        // entered within the span.
        if (!e) continue;
        e->setName(p.name);
        e->setPlacement(static_cast<int>(i));
        applyKeys(*e, p, frame);
        e->setVisible(p.visible);
        // Above the highest placed sibling that comes before it in display order.
        std::size_t at = 0;
        const auto& kids = children();
        for (std::size_t k = 0; k < kids.size(); ++k) {
            if (kids[k]->placement() >= 0 && kids[k]->placement() < static_cast<int>(i)) at = k + 1;
        }
        addChildAt(e, at);
        slot = {e, true};
        if (e->kind() == ElementKind::Clip) fresh.push_back(std::static_pointer_cast<Clip>(e));
        // Before this clip has started, its buttons are left to start(), which goes through the
        // children.
        if (e->kind() == ElementKind::Button && started_) static_cast<Button&>(*e).start();
    }
}

void Clip::dispose() {
    // The scope ends before the children are disposed, so handlers attached under it are already
    // dead while the tree is taken down.
    if (scope_) scope_->ended = true;
    Container::dispose();
    actions_.clear();
}

}  // namespace rt
