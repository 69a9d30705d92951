/*
 * Drives the display tree one step at a time, where a step is the start, a tick or a pointer
 * event. A tick moves time on and then runs timelines, frame handlers, timers, sounds and loads in
 * that order. A pointer event picks the element under the point, updates hover and capture, and
 * sends the event up the ancestors before the stage listeners hear it. Handlers may change the
 * tree at any point, so elements are held weakly between steps, locked while in use and checked
 * again for being on this stage. Each step ends by freeing the retired elements.
 */
#include "Stage.h"

#include "ScreenFileReader.h"
#include "TakeIf.h"

namespace rt {

namespace {

bool advances(const Element& e) {
    return e.kind() == ElementKind::Clip && !e.disposed() && static_cast<const Clip&>(e).playing();
}
bool hasFrameWork(const Element& e) { return e.hasFrameHandlers(); }

}  // namespace

// Sound, window, log and registry are dereferenced here, so none of them may be null, and all must
// outlive the stage.
Stage::Stage(const StageOptions& o)
    : installDir_(o.installDir),
      soundSystem_(*o.sound),
      window_(*o.window),
      log_(*o.log),
      registry_(*o.registry),
      sounds_(*o.sound, *o.log),
      loader_(*this),
      root_(Layer::create("root")),
      advancing_(1, advances),
      framed_(2, hasFrameWork) {
    root_->stage_ = this;
    sounds_.useScopes(&scopes_);
}

Stage::~Stage() {
    // Sounds stop before the tree goes, so no channel is left playing for a disposed screen. The
    // root's back pointer is cleared last, since a caller may still hold the root.
    sounds_.stopAll();
    root_->dispose();
    root_->stage_ = nullptr;
}

bool Stage::start(std::string_view path) {
    std::string why;
    ClipPtr screen = loader_.build(path, why);
    if (!screen) {
        log_.line("start failed: " + why);
        return false;
    }
    // Set before the screen joins the tree and starts, so its code already sees the right size and
    // frame rate. A document without a stage entry leaves the size as it was.
    if (screen->document()->stage) size_ = *screen->document()->stage;
    startScreen_ = screen;
    root_->addChild(screen);
    screen->start();
    endStep();
    return true;
}

void Stage::tick(double elapsedMs) {
    ++ticks_;
    // Time moves first, so timers are compared with the end of this frame, and a timer started by
    // a frame handler counts from there.
    nowMs_ += elapsedMs;

    // Parents before children, in tree order: a parent's frame action may start its children.
    advancing_.pass(*this, [this](Element& e) {
        // An action run earlier in the pass may have taken this element off the stage.
        if (e.stage() == this) static_cast<Clip&>(e).advance();
    });
    framed_.pass(*this, [this](Element& e) {
        if (e.hasFrameHandlers() && e.stage() == this) e.runFrameHandlers();
    });

    // Frame times add up with rounding, hence the small allowance.
    for (auto& t : takeIf(timers_, [this](const Timer& timer) { return timer.due <= nowMs_ + 1e-6; })) {
        auto owner = t.owner.lock();
        // The checks are made per timer, right before it runs, because an earlier one in the same
        // batch may have unloaded the owner.
        if (!owner || owner->stage() != this || ended(t.scope)) continue;
        RunningScopes::Enter in(&scopes_, t.scope);
        t.fn();
    }

    // Comes after the code of this frame, so a simulated sound started earlier in this tick
    // already loses the elapsed time. Ends are reported in the same tick, before loads are
    // delivered.
    soundSystem_.advance(elapsedMs);
    sounds_.update();
    loader_.deliverDue(ticks_);
    endStep();
}

// Never returns null: with nothing under the point the root takes the pointer, so callers use the
// result unchecked.
ElementPtr Stage::pick(Point p) const {
    // The topmost clip, button or screen whose drawn content lies under p.
    struct Picker {
        Point p;
        Element* inside(Container& c) const {
            const auto& kids = c.children();
            // Later children lie on top, so the walk goes backwards and the first hit wins.
            for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
                Element& e = **it;
                if (!e.visible() || !e.pointerHits() || e.isMask()) continue;
                // A subtree of nothing but layers and lines takes no hits and is never entered.
                const bool holds = e.kind() == ElementKind::Clip || e.kind() == ElementKind::Layer ||
                                   e.kind() == ElementKind::Slot;
                if (holds && static_cast<const Container&>(e).hitContent() == 0) continue;
                // A mask cuts off the whole subtree: outside its drawn area neither the element
                // nor anything in it can be hit. The point is converted into the mask's own
                // coordinates first.
                if (auto m = e.mask(); m && !m->hitsDrawn(m->stageToLocal(p))) continue;
                switch (e.kind()) {
                    case ElementKind::Button:
                        // A button answers for itself and its content is not searched. A shape,
                        // picture or text below instead yields the container it lies in, so a
                        // picture directly in a clip picks the clip.
                        if (e.hitsDrawn(e.stageToLocal(p))) return &e;
                        break;
                    case ElementKind::Clip:
                    case ElementKind::Layer:
                    case ElementKind::Slot:
                        // A miss inside falls through to the next sibling below, so an empty spot
                        // in a clip lets the pointer reach what lies under it.
                        if (Element* hit = inside(static_cast<Container&>(e))) return hit;
                        break;
                    case ElementKind::Shape:
                    case ElementKind::Picture:
                    case ElementKind::Text:
                        if (e.hitsDrawn(e.stageToLocal(p))) return &c;
                        break;
                }
            }
            return nullptr;
        }
    };
    Element* hit = Picker{p}.inside(*root_);
    if (!hit || hit == root_.get()) return root_;
    // Slots hold screens; a hit straight on a slot's own content goes to the slot's screen.
    return hit->shared_from_this();
}

void Stage::dispatchChain(PointerEventType type, const ElementPtr& target, Point p) {
    // Strong references to the whole chain: a handler may unload the screen it runs in.
    std::vector<ElementPtr> chain;
    for (Element* e = target.get(); e; e = e->parent()) chain.push_back(e->shared_from_this());
    PointerEvent ev{type, target, nullptr, p};
    for (const auto& e : chain) {
        // The target stays the same all the way up; only the current element changes.
        ev.current = e.get();
        e->dispatch(ev);
    }
}

void Stage::updateHover(const ElementPtr& target) {
    auto old = hovered_.lock();
    // An unchanged target keeps its look, even if the press state has changed since. A caller that
    // needs the look worked out again must clear the hover first.
    if (old == target) return;
    if (old && old->kind() == ElementKind::Button) static_cast<Button&>(*old).setLook(Button::Look::Up);
    hovered_ = target;
    if (target && target->kind() == ElementKind::Button) {
        // Pressing a button, sliding off and coming back shows Up and then Down again, as long as
        // the press can still become a click.
        const bool down = captured_ && clickable_ && pressed_.lock() == target;
        static_cast<Button&>(*target).setLook(down ? Button::Look::Down : Button::Look::Over);
    }
}

ElementPtr Stage::dispatchCaptured(PointerEventType type, Point p) {
    std::vector<ElementPtr> chain;
    // Uses the ancestors recorded at the press, not the present ones. If the pressed element has
    // left the stage, the nearest recorded ancestor still on it becomes the target.
    for (const auto& w : pressedChain_) {
        if (auto e = w.lock(); e && e->stage() == this) chain.push_back(std::move(e));
    }
    if (chain.empty()) return nullptr;
    PointerEvent ev{type, chain.front(), nullptr, p};
    for (const auto& e : chain) {
        ev.current = e.get();
        e->dispatch(ev);
    }
    return chain.front();
}

void Stage::dropEnded() {
    std::erase_if(listeners_, [this](const Listener& l) { return listenerGone(l); });
    // Timers go by scope only; one whose owner alone is gone stays listed until it is due, and the
    // tick then skips it.
    std::erase_if(timers_, [](const Timer& t) { return ended(t.scope); });
}

bool Stage::listenerGone(const Listener& l) const {
    auto owner = l.owner.lock();
    return !owner || owner->disposed() || owner->stage() != this || ended(l.scope);
}

void Stage::hearListeners(PointerEventType type, const ElementPtr& target, Point p) {
    dropEnded();
    // The ids are fixed before any listener runs, so one attached during this event first hears
    // the next.
    std::vector<std::uint64_t> ids;
    for (const auto& l : listeners_)
        if (l.type == type) ids.push_back(l.id);
    for (std::uint64_t id : ids) {
        // A listener may unlisten others or unload a screen: each is looked up afresh.
        auto it = std::find_if(listeners_.begin(), listeners_.end(), [id](const Listener& l) { return l.id == id; });
        if (it == listeners_.end() || listenerGone(*it)) continue;
        // Copied out of the entry, because the handler may attach or remove listeners, which would
        // invalidate the iterator and destroy the function while it runs.
        const ElementPtr owner = it->owner.lock();
        const ScopePtr scope = it->scope;
        const PointerHandler fn = it->fn;
        RunningScopes::Enter in(&scopes_, scope);
        fn(PointerEvent{type, target, owner.get(), p});
    }
}

// The running code's scope wins over the owner's screen: when screen A attaches something to an
// element of screen B, it is tied to A's scope. With no code running, the owner's screen is used,
// and without a screen the result is null.
ScopePtr Stage::scopeFor(const Element& owner) {
    if (ScopePtr running = scopes_.current()) return running;
    Clip* own = const_cast<Element&>(owner).screen();
    return own ? own->scope() : nullptr;
}

bool Stage::listenPointer(const Element& owner, PointerEventType type, std::string handler, PointerHandler fn) {
    if (type == PointerEventType::Click || !fn) {
        log_.line("listenPointer " + handler + ": only presses, moves and releases can be heard on the stage");
        return false;
    }
    if (owner.stage() != this || owner.disposed()) {
        log_.line("listenPointer " + handler + ": '" + owner.name() + "' is not on the stage");
        return false;
    }
    dropEnded();
    // A repeat is refused and the first handler stays; the new function is dropped.
    for (const auto& l : listeners_)
        if (l.owner.lock().get() == &owner && l.type == type && l.name == handler) return false;
    auto self = std::const_pointer_cast<Element>(owner.shared_from_this());
    listeners_.push_back({nextListener_++, self, scopeFor(owner), type, std::move(handler), std::move(fn)});
    return true;
}

bool Stage::unlistenPointer(const Element& owner, PointerEventType type, std::string_view handler) {
    auto it = std::find_if(listeners_.begin(), listeners_.end(), [&](const Listener& l) {
        return l.owner.lock().get() == &owner && l.type == type && l.name == handler && !listenerGone(l);
    });
    if (it == listeners_.end()) return false;
    listeners_.erase(it);
    return true;
}

void Stage::pointerMove(Point p) {
    pointer_ = p;
    // The drag moves the element before the pick, so the pick sees it in its new place. Positions
    // are relative to the parent, hence the conversion.
    if (auto d = drag_.lock()) {
        if (d->stage() == this) {
            const Element* parent = d->parent();
            const Point local = parent ? parent->stageToLocal(p) : p;
            d->setPosition({local.x + dragOffset_.x, local.y + dragOffset_.y});
        } else {
            drag_.reset();
        }
    }
    ElementPtr under = pick(p);
    under_ = under;
    ElementPtr target = under;
    if (captured_) {
        // Only the pressed element takes a hover look while the pointer is captured.
        updateHover(under == pressed_.lock() ? under : nullptr);
        target = dispatchCaptured(PointerEventType::Move, p);
        // With the whole pressed chain off the stage, the listeners are given the element under
        // the pointer.
        if (!target) target = under;
    } else {
        updateHover(under);
        dispatchChain(PointerEventType::Move, under, p);
    }
    hearListeners(PointerEventType::Move, target, p);
    endStep();
}

void Stage::pointerDown(Point p) {
    pointer_ = p;
    ElementPtr target = pick(p);
    under_ = target;
    pressed_ = target;
    pressedChain_.clear();
    // Weak references, so a held button does not keep an unloaded screen alive.
    for (Element* e = target.get(); e; e = e->parent()) pressedChain_.push_back(e->weak_from_this());
    captured_ = true;
    clickable_ = true;
    // The pointer usually hovers over the target already, and the second call would then return
    // early and leave the Over look. Clearing first lets it take Down, which also needs the
    // capture flags set above.
    updateHover(nullptr);
    updateHover(target);
    dispatchChain(PointerEventType::Press, target, p);
    hearListeners(PointerEventType::Press, target, p);
    endStep();
}

void Stage::pointerUp(Point p) {
    pointer_ = p;
    ElementPtr under = pick(p);
    under_ = under;
    ElementPtr pressed = pressed_.lock();
    // Decided before any release handler runs, since a handler could move or remove the element,
    // and before the flags are cleared below.
    const bool click = captured_ && clickable_ && pressed && pressed == under;
    if (pressed && pressed->kind() == ElementKind::Button)
        static_cast<Button&>(*pressed).setLook(click ? Button::Look::Over : Button::Look::Up);
    // A release with no press before it (the press fell before this stage heard the pointer)
    // reaches the listeners only.
    ElementPtr target = captured_ ? dispatchCaptured(PointerEventType::Release, p) : nullptr;
    // Cleared after the captured release and before the hover, the listeners and the click, so
    // code run by those finds the pointer free and may start from a clean state.
    captured_ = false;
    clickable_ = false;
    pressed_.reset();
    pressedChain_.clear();
    updateHover(under);
    hearListeners(PointerEventType::Release, target ? target : under, p);
    // A release handler may have unloaded the pressed element; the click is then dropped.
    if (click && pressed->stage() == this) dispatchChain(PointerEventType::Click, pressed, p);
    endStep();
}

void Stage::pointerLeft(const Element& e) {
    auto within = [&e](const ElementPtr& x) {
        for (const Element* p = x.get(); p; p = p->parent())
            if (p == &e) return true;
        return false;
    };
    if (auto pressed = pressed_.lock(); pressed && within(pressed)) {
        // Only the chance of a click is lost. The capture stays, so the recorded chain still hears
        // moves and the release.
        clickable_ = false;
        if (pressed->kind() == ElementKind::Button) static_cast<Button&>(*pressed).setLook(Button::Look::Up);
    }
    if (auto hovered = hovered_.lock(); hovered && within(hovered)) {
        if (hovered->kind() == ElementKind::Button) static_cast<Button&>(*hovered).setLook(Button::Look::Up);
        hovered_.reset();
    }
    if (auto under = under_.lock(); under && within(under)) under_.reset();
}

void Stage::listForTicks(Element& e) {
    if (advances(e)) advancing_.add(e, true);
    if (hasFrameWork(e)) framed_.add(e, true);
}

// For a part of the tree added as a whole: its elements may have been playing or given handlers
// before they had a stage to list them.
void Stage::listSubtreeForTicks(Element& e) {
    if (advances(e)) advancing_.add(e, false);
    if (hasFrameWork(e)) framed_.add(e, false);
    if (auto* c = dynamic_cast<Container*>(&e)) {
        for (const auto& child : c->children()) listSubtreeForTicks(*child);
    }
}

void Stage::treeChanged() {
    advancing_.orderChanged();
    framed_.orderChanged();
}

void Stage::startDrag(Element& e) {
    const Element* parent = e.parent();
    const Point local = parent ? parent->stageToLocal(pointer_) : pointer_;
    // With the element at x 50 and the pointer at 60 in the parent's space the offset is -10, so a
    // pointer at 100 puts it at 90. The last pointer event supplies the position.
    dragOffset_ = {e.x() - local.x, e.y() - local.y};
    drag_ = e.shared_from_this();
}

void Stage::stopDrag() { drag_.reset(); }

void Stage::setPointerShape(PointerShape s) {
    shape_ = s;
    // Lets go of the screens tied to an earlier shape, so their unload no longer affects this one.
    shapeScope_.reset();
    shapeCode_.reset();
}

void Stage::setPointerShape(PointerShape s, const Element& owner) {
    if (owner.stage() != this || owner.disposed()) {
        log_.line("setPointerShape: '" + owner.name() + "' is not on the stage");
        return;
    }
    shape_ = s;
    Clip* own = const_cast<Element&>(owner).screen();
    shapeScope_ = own ? own->scope() : nullptr;
    // Both the owner's screen and the running code's screen are kept, because the end of either
    // one turns the shape back to Auto.
    shapeCode_ = scopes_.current();
}

PointerShape Stage::shownPointerShape() const {
    if (const PointerShape set = pointerShape(); set != PointerShape::Auto) return set;
    // A button shows the hand only while it takes the pointer (not while another one holds it).
    const ElementPtr hovered = hovered_.lock();
    for (auto e = under_.lock(); e; e = e->parent() ? e->parent()->shared_from_this() : nullptr) {
        if (e->stage() != this) break;
        // During a capture the hover is empty unless the pointer is on the pressed element, so
        // holding one button and moving over another gives no hand for the second.
        if (e->kind() == ElementKind::Button && e == hovered) return PointerShape::Hand;
        if (e->kind() == ElementKind::Clip && static_cast<const Clip&>(*e).handMode()) return PointerShape::Hand;
    }
    return PointerShape::Arrow;
}

void Stage::startTimer(const Element& owner, double ms, std::function<void()> fn) {
    // The due time is absolute: at 40 ms a frame, a 100 ms timer started at 0 runs in the tick
    // that reaches 120. The weak owner does not keep the element alive.
    timers_.push_back({owner.weak_from_this(), scopeFor(owner), nowMs_ + ms, std::move(fn)});
}

void Stage::setTracer(std::function<void(const std::string&)> tracer) {
    tracer_ = std::move(tracer);
    // Sounds keep their own copy, so a new tracer has to be handed on here.
    sounds_.setTracer(tracer_);
}

ChannelPtr Stage::playLibrarySound(const Element& from, std::string_view className) {
    const DocumentPtr doc = from.document();
    const SymbolDef* sym = doc ? doc->symbol(className) : nullptr;
    // An unknown name or a symbol of another kind gives null, while a known sound that cannot play
    // gives a stopped channel; callers must handle both.
    if (!sym || sym->kind != SymbolKind::Sound) {
        log_.line("no sound \"" + std::string(className) + "\" in " + (doc ? doc->path : std::string("this screen")));
        return nullptr;
    }
    Clip* screen = const_cast<Element&>(from).screen();
    return sounds_.play(std::get<SoundDef>(sym->def), sym->name, screen);
}

}  // namespace rt
