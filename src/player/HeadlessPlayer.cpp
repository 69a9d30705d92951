/*
 * Drives a real stage from code, without a window. Time moves only when a caller ticks, and
 * pointer gestures go straight to the stage without ticking between their steps. Gestures by name
 * first find the element, then search for a point where the stage's own picking reaches it, so a
 * covered element fails as it would for a child. Log and tracer lines are gathered in one trace,
 * each with its test time.
 */
#include "player/HeadlessPlayer.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "program/Classes.h"

namespace player {

namespace {

// Direct children are checked before any of them is searched deeper, so a near match wins over a
// nested one with the same name. Both passes run backwards because the last child is the topmost.
// Anything that is not a container ends the search with null.
rt::ElementPtr findIn(const rt::ElementPtr& from, std::string_view name) {
    auto* c = dynamic_cast<rt::Container*>(from.get());
    if (!c) return nullptr;
    const auto& kids = c->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        if ((*it)->name() == name) return *it;
    }
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        if (auto hit = findIn(*it, name)) return hit;
    }
    return nullptr;
}

// The element counts as being within itself; otherwise the parents are climbed up to the root.
bool within(const rt::Element& outer, const rt::Element* e) {
    for (; e; e = e->parent())
        if (e == &outer) return true;
    return false;
}

}  // namespace

const rt::Registry& HeadlessPlayer::programRegistry() {
    // Built once, on first use, and shared by the players that were given no registry.
    static const rt::Registry registry = [] {
        rt::Registry r;
        program::registerClasses(r);
        return r;
    }();
    return registry;
}

// The stage receives pointers to sound_, window_ and log_, so those members must stay declared
// before stage_: they are then built first and destroyed last.
HeadlessPlayer::HeadlessPlayer(std::filesystem::path installDir, const rt::Registry* registry)
    : stage_(rt::StageOptions{std::move(installDir), &sound_, &window_, &log_, registry ? registry : &programRegistry()}) {
    // Hooked up only in the body because record() asks stage_ for the time. Both callbacks hold
    // this, so the player must stay at its address while they are in use.
    log_.setEcho([this](const std::string& line) { record("log: " + line); });
    stage_.setTracer([this](const std::string& line) { record(line); });
}

// The two lists run in parallel: entry i of traceMs_ is the time of entry i of trace_. Add or
// clear them together.
void HeadlessPlayer::record(std::string line) {
    trace_.push_back(std::move(line));
    traceMs_.push_back(stage_.now());
}

bool HeadlessPlayer::start(std::string_view path) { return stage_.start(path); }

void HeadlessPlayer::ticks(int n) {
    for (int i = 0; i < n; ++i) stage_.tick();
}

void HeadlessPlayer::advanceMs(double ms) {
    // The small allowance absorbs rounding in the summed time. For a target of 100, a clock at
    // 99.9999999999 already counts as there and costs no extra tick. Zero or negative ms does not
    // tick at all.
    const double until = stage_.now() + ms - 1e-9;
    while (stage_.now() < until) stage_.tick();
}

bool HeadlessPlayer::settle(int maxTicks) {
    // The check comes before each tick, so a loader with nothing pending costs no time. The last
    // tick gets its own check after the loop, and a maxTicks of 0 just reports the state.
    for (int i = 0; i < maxTicks; ++i) {
        if (stage_.loader().pendingCount() == 0) return true;
        stage_.tick();
    }
    return stage_.loader().pendingCount() == 0;
}

// Each name is looked for at any depth below the previous match, so a path may skip levels. An
// empty path gives the start screen.
rt::ElementPtr HeadlessPlayer::find(std::string_view path) const {
    rt::ElementPtr at = stage_.startScreen();
    if (!at) return nullptr;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        at = findIn(at, part);
        if (!at) return nullptr;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at;
}

std::optional<rt::Point> HeadlessPlayer::pointOn(const rt::Element& e) const {
    const rt::Box box = e.bounds();
    if (!box.valid) return std::nullopt;
    // A point counts when the topmost thing picked there is the element or lies inside it; a hit
    // on something covering it does not.
    auto reaches = [&](rt::Point p) {
        const rt::ElementPtr hit = stage_.pick(p);
        return hit && within(e, hit.get());
    };
    const rt::Point centre{(box.minX + box.maxX) / 2, (box.minY + box.maxY) / 2};
    if (reaches(centre)) return centre;
    // When the centre is covered or empty, finer and finer grids are tried at the middles of their
    // cells. For a box from 0 to 100, the first grid samples 10, 30, 50, 70 and 90 on each axis.
    // Nullopt means that none of the sampled points reached the element.
    for (int n : {5, 17, 49}) {
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                const rt::Point p{box.minX + (i + 0.5) * box.width() / n, box.minY + (j + 0.5) * box.height() / n};
                if (reaches(p)) return p;
            }
        }
    }
    return std::nullopt;
}

rt::ClipPtr HeadlessPlayer::shownScreen() const {
    const rt::ClipPtr start = stage_.startScreen();
    if (!start) return nullptr;
    const auto& kids = start->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        // Only direct children of the start screen are considered. The kind check is what makes
        // the cast below valid, and a slot without content is passed over in favour of one further
        // down.
        if ((*it)->kind() != rt::ElementKind::Slot) continue;
        if (auto screen = static_cast<const rt::LoaderSlot&>(**it).content()) return screen;
    }
    return nullptr;
}

std::string HeadlessPlayer::shownScreenPath() const {
    const rt::ClipPtr screen = shownScreen();
    if (!screen) return {};
    // shownScreen() returns only the content of a slot, so the parent of that screen is taken to
    // be the slot.
    return static_cast<const rt::LoaderSlot&>(*screen->parent()).requestPath();
}

rt::ElementPtr HeadlessPlayer::element(std::string_view path) const {
    rt::ElementPtr at = stage_.startScreen();
    bool first = true;
    while (at && !path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        // The word screen is special only as the first part; later in a path it is an ordinary
        // instance name.
        at = first && part == "screen" ? shownScreen() : findIn(at, part);
        // A slot is replaced by its screen at every step, even the last one. An empty slot
        // therefore gives null and ends the walk.
        if (at && at->kind() == rt::ElementKind::Slot) at = static_cast<const rt::LoaderSlot&>(*at).content();
        first = false;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at;
}

std::optional<rt::Point> HeadlessPlayer::boxCentre(const rt::Element& e) {
    const rt::Box box = e.bounds();
    if (!box.valid) return std::nullopt;
    return rt::Point{(box.minX + box.maxX) / 2, (box.minY + box.maxY) / 2};
}

// The verb in what goes into the log line, which tells a missing element from one that cannot be
// reached. Through the log's echo, the line also lands in the trace.
std::optional<rt::Point> HeadlessPlayer::reach(std::string_view name, const char* what) {
    const rt::ElementPtr e = find(name);
    if (!e) {
        log_.line(std::string("player: cannot ") + what + " " + std::string(name) + ": no such element");
        return std::nullopt;
    }
    auto p = pointOn(*e);
    if (!p) log_.line(std::string("player: cannot ") + what + " " + std::string(name) + ": nothing of it takes the pointer");
    return p;
}

void HeadlessPlayer::click(rt::Point p) {
    stage_.pointerMove(p);
    stage_.pointerDown(p);
    stage_.pointerUp(p);
}

void HeadlessPlayer::drag(rt::Point from, rt::Point to, int steps) {
    stage_.pointerMove(from);
    stage_.pointerDown(from);
    // At least one move is made, even for zero or negative steps. Going from x 0 to 100 in 4 steps
    // moves to 25, 50, 75 and 100, so the release comes where the last move ended.
    steps = std::max(steps, 1);
    for (int i = 1; i <= steps; ++i) {
        const double t = double(i) / steps;
        stage_.pointerMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    stage_.pointerUp(to);
}

bool HeadlessPlayer::drop(const rt::Element& item, rt::Point goal, int steps) {
    const auto from = pointOn(item);
    if (!from) {
        log_.line("player: cannot drop " + item.name() + ": nothing of it takes the pointer");
        return false;
    }
    // Taken before the drag, while the item is still at rest. The item keeps its offset from the
    // pointer: pressed at (110, 60) with its registration point at (100, 50) and a goal of (300,
    // 200), the release is at (310, 210). True means the gesture was made, not that the drop was
    // accepted.
    const rt::Point reg = registrationPoint(item);
    drag(*from, {from->x + goal.x - reg.x, from->y + goal.y - reg.y}, steps);
    return true;
}

// Positions are fractions of the box. In a box of 200 by 100 at the origin, the press is at (50,
// 50), the moves go to (75, 30), (100, 70), (125, 30) and (150, 50), and the release is at that
// last point.
void HeadlessPlayer::scribble(const rt::Box& box) {
    auto at = [&](double fx, double fy) { return rt::Point{box.minX + fx * box.width(), box.minY + fy * box.height()}; };
    const rt::Point start = at(0.25, 0.5);
    stage_.pointerMove(start);
    stage_.pointerDown(start);
    for (const auto& [fx, fy] : {std::pair{0.375, 0.3}, {0.5, 0.7}, {0.625, 0.3}, {0.75, 0.5}}) stage_.pointerMove(at(fx, fy));
    stage_.pointerUp(at(0.75, 0.5));
}

bool HeadlessPlayer::click(std::string_view name) {
    auto p = reach(name, "click");
    if (p) click(*p);
    return p.has_value();
}

// Leaves the pointer down; a release has to follow to finish the gesture.
bool HeadlessPlayer::press(std::string_view name) {
    auto p = reach(name, "press");
    if (p) {
        stage_.pointerMove(*p);
        stage_.pointerDown(*p);
    }
    return p.has_value();
}

bool HeadlessPlayer::release(std::string_view name) {
    auto p = reach(name, "release over");
    if (p) {
        stage_.pointerMove(*p);
        stage_.pointerUp(*p);
    }
    return p.has_value();
}

bool HeadlessPlayer::moveTo(std::string_view name) {
    auto p = reach(name, "move to");
    if (p) stage_.pointerMove(*p);
    return p.has_value();
}

bool HeadlessPlayer::drag(std::string_view name, rt::Point to, int steps) {
    auto p = reach(name, "drag");
    if (p) drag(*p, to, steps);
    return p.has_value();
}

std::string HeadlessPlayer::slotContent(std::string_view slot) const {
    auto s = std::dynamic_pointer_cast<rt::LoaderSlot>(find(slot));
    // A slot that has a request path but no screen yet gives an empty string, as does a name that
    // is not a slot.
    return s && s->content() ? s->requestPath() : std::string();
}

std::string HeadlessPlayer::describe(const rt::Element& e) const {
    // Indexed by the numeric value of ElementKind, so the order must match that enum and a new
    // kind needs its word here.
    static const char* const kinds[] = {"clip", "button", "layer", "picture", "shape", "text", "slot"};
    char buf[320];
    // snprintf cuts the text to fit buf, so very long names shorten the line instead of
    // overrunning it. The result is copied to out before buf is used again for the glow.
    std::snprintf(buf, sizeof buf, "%s %s%s%s at %g,%g %s alpha %g hits %s", e.name().empty() ? "(unnamed)" : e.name().c_str(),
                  kinds[static_cast<int>(e.kind())], e.className().empty() ? "" : " of class ", e.className().c_str(), e.x(),
                  e.y(), e.visible() ? "visible" : "hidden", e.alpha(), e.pointerHits() ? "on" : "off");
    std::string out = buf;
    if (auto* c = dynamic_cast<const rt::Clip*>(&e)) {
        out += " frame " + std::to_string(c->sceneFrame()) + " scene " + c->currentScene();
        if (!c->currentLabel().empty()) out += " label " + c->currentLabel();
        out += c->playing() ? " playing" : " stopped";
    }
    if (const auto& g = e.glow()) {
        std::snprintf(buf, sizeof buf, " glow #%06X %g %g %g %g %d inner=%s knockout=%s", static_cast<unsigned>(g->color), g->alpha,
                      g->blurX, g->blurY, g->strength, g->quality, g->inner ? "yes" : "no", g->knockout ? "yes" : "no");
        out += buf;
    }
    return out;
}

}  // namespace player
