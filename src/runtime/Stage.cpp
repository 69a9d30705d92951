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
}

Stage::~Stage() {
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
    if (screen->document()->stage) size_ = *screen->document()->stage;
    startScreen_ = screen;
    root_->addChild(screen);
    screen->start();
    endStep();
    return true;
}

void Stage::tick(double elapsedMs) {
    ++ticks_;
    nowMs_ += elapsedMs;

    // Parents before children, in tree order: a parent's frame action may start its children.
    advancing_.pass(*this, [this](Element& e) {
        if (e.stage() == this) static_cast<Clip&>(e).advance();
    });
    framed_.pass(*this, [this](Element& e) {
        if (e.hasFrameHandlers() && e.stage() == this) e.runFrameHandlers();
    });

    // Frame times add up with rounding, hence the small allowance.
    for (auto& t : takeIf(timers_, [this](const Timer& timer) { return timer.due <= nowMs_ + 1e-6; })) {
        auto owner = t.owner.lock();
        if (owner && owner->stage() == this) t.fn();
    }

    soundSystem_.advance(elapsedMs);
    sounds_.update();
    loader_.deliverDue(ticks_);
    endStep();
}

ElementPtr Stage::pick(Point p) const {
    // The topmost clip, button or screen whose drawn content lies under p.
    struct Picker {
        Point p;
        Element* inside(Container& c) const {
            const auto& kids = c.children();
            for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
                Element& e = **it;
                if (!e.visible() || !e.pointerHits() || e.isMask()) continue;
                if (auto m = e.mask(); m && !m->hitsDrawn(m->stageToLocal(p))) continue;
                switch (e.kind()) {
                    case ElementKind::Button:
                        if (e.hitsDrawn(e.stageToLocal(p))) return &e;
                        break;
                    case ElementKind::Clip:
                    case ElementKind::Layer:
                    case ElementKind::Slot:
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
        ev.current = e.get();
        e->dispatch(ev);
    }
}

void Stage::updateHover(const ElementPtr& target) {
    auto old = hovered_.lock();
    if (old == target) return;
    if (old && old->kind() == ElementKind::Button) static_cast<Button&>(*old).setLook(Button::Look::Up);
    hovered_ = target;
    if (target && target->kind() == ElementKind::Button) {
        const bool down = pressed_.lock() == target;
        static_cast<Button&>(*target).setLook(down ? Button::Look::Down : Button::Look::Over);
    }
}

void Stage::pointerMove(Point p) {
    pointer_ = p;
    if (auto d = drag_.lock()) {
        if (d->stage() == this) {
            const Element* parent = d->parent();
            const Point local = parent ? parent->stageToLocal(p) : p;
            d->setPosition({local.x + dragOffset_.x, local.y + dragOffset_.y});
        } else {
            drag_.reset();
        }
    }
    ElementPtr target = pick(p);
    updateHover(target);
    dispatchChain(PointerEventType::Move, target, p);
    endStep();
}

void Stage::pointerDown(Point p) {
    pointer_ = p;
    ElementPtr target = pick(p);
    pressed_ = target;
    updateHover(nullptr);
    updateHover(target);
    dispatchChain(PointerEventType::Press, target, p);
    endStep();
}

void Stage::pointerUp(Point p) {
    pointer_ = p;
    ElementPtr target = pick(p);
    ElementPtr pressed = pressed_.lock();
    pressed_.reset();
    if (pressed && pressed->kind() == ElementKind::Button)
        static_cast<Button&>(*pressed).setLook(pressed == target ? Button::Look::Over : Button::Look::Up);
    dispatchChain(PointerEventType::Release, target, p);
    if (pressed && pressed == target && target->stage() == this) dispatchChain(PointerEventType::Click, target, p);
    endStep();
}

void Stage::listForTicks(Element& e) {
    if (advances(e)) advancing_.add(e, true);
    if (hasFrameWork(e)) framed_.add(e, true);
}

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
    dragOffset_ = {e.x() - local.x, e.y() - local.y};
    drag_ = e.shared_from_this();
}

void Stage::stopDrag() { drag_.reset(); }

PointerShape Stage::shownPointerShape() const {
    if (shape_ != PointerShape::Auto) return shape_;
    for (auto e = hovered_.lock(); e; e = e->parent() ? e->parent()->shared_from_this() : nullptr) {
        if (e->stage() != this) break;
        if (e->kind() == ElementKind::Button) return PointerShape::Hand;
        if (e->kind() == ElementKind::Clip && static_cast<const Clip&>(*e).handMode()) return PointerShape::Hand;
    }
    return PointerShape::Arrow;
}

void Stage::startTimer(const Element& owner, double ms, std::function<void()> fn) {
    timers_.push_back({owner.weak_from_this(), nowMs_ + ms, std::move(fn)});
}

void Stage::setTracer(std::function<void(const std::string&)> tracer) {
    tracer_ = std::move(tracer);
    sounds_.setTracer(tracer_);
}

ChannelPtr Stage::playLibrarySound(const Element& from, std::string_view className) {
    const DocumentPtr doc = from.document();
    const SymbolDef* sym = doc ? doc->symbol(className) : nullptr;
    if (!sym || sym->kind != SymbolKind::Sound) {
        log_.line("no sound \"" + std::string(className) + "\" in " + (doc ? doc->path : std::string("this screen")));
        return nullptr;
    }
    Clip* screen = const_cast<Element&>(from).screen();
    return sounds_.play(std::get<SoundDef>(sym->def), sym->name, screen);
}

}  // namespace rt
