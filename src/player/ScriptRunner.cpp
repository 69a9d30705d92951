/*
 * Carries out parsed steps on a HeadlessPlayer and prints a transcript of each step with the trace
 * lines it caused. runScriptFile reads and parses the file, then run passes the steps one by one
 * to step, which hands expectations to expect and expectOfElement. These return nothing on success
 * or a sentence saying what was wrong, and the first such sentence ends the run. Between steps the
 * runner remembers how much of the trace is printed, where the last mark lies and which homes were
 * recorded. It leans on checks made by the parser, so steps should come from script::parse.
 */
#include "player/ScriptRunner.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "player/HostCalls.h"

namespace player {

namespace {

using script::Command;
using script::Property;
using script::Subject;
using script::Target;

// Absorbs rounding in computed positions: 120.004 passes for 120, while 120.02 does not.
constexpr double kNear = 0.01;  // numbers of an expectation match within this

bool near(double a, double b) { return std::abs(a - b) <= kNear; }
// Each axis is compared on its own, so a point may be off by the full tolerance in both x and y.
bool near(rt::Point a, rt::Point b) { return near(a.x, b.x) && near(a.y, b.y); }

// %g keeps six significant digits, so big values that differ can print alike: 12345.62 and
// 12345.58 both show as 12345.6. Values within 5e-7 of zero print as 0, which avoids output such
// as -0 or 1e-17.
std::string fmt(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", std::abs(v) < 5e-7 ? 0.0 : v);
    return buf;
}
std::string fmt(rt::Point p) { return fmt(p.x) + "," + fmt(p.y); }

// Writes the fields in the order that the glow expectation reads them, so a printed glow can be
// copied into a script.
std::string fmt(const std::optional<rt::Glow>& g) {
    if (!g) return "none";
    char buf[160];
    std::snprintf(buf, sizeof buf, "#%06X %g %g %g %g %d inner=%s knockout=%s", static_cast<unsigned>(g->color), g->alpha, g->blurX,
                  g->blurY, g->strength, g->quality, g->inner ? "yes" : "no", g->knockout ? "yes" : "no");
    return buf;
}

bool sameGlow(const std::optional<rt::Glow>& a, const std::optional<rt::Glow>& b) {
    // Two missing glows are equal, and one missing glow differs from one that is there. Only when
    // both exist are the fields compared: colour, quality and flags exactly, the rest within
    // kNear.
    if (!a || !b) return !a && !b;
    return a->color == b->color && near(a->alpha, b->alpha) && near(a->blurX, b->blurX) && near(a->blurY, b->blurY) &&
           near(a->strength, b->strength) && a->quality == b->quality && a->inner == b->inner && a->knockout == b->knockout;
}

// Which of two elements the renderer draws later: in their nearest common container, the child
// that holds `a` comes after the one that holds `b`. Empty when one holds the other.
std::optional<bool> drawnAbove(const rt::Element& a, const rt::Element& b) {
    // The path from the root down to the element, root first. It is gathered upwards through the
    // parents and then reversed, so that two chains can be compared from the top.
    auto chain = [](const rt::Element& e) {
        std::vector<const rt::Element*> up;
        for (const rt::Element* p = &e; p; p = p->parent()) up.push_back(p);
        return std::vector<const rt::Element*>(up.rbegin(), up.rend());
    };
    const auto ca = chain(a), cb = chain(b);
    // Stops where the chains part. For root, ld1, a1 and root, ld1, b2, c it ends at 2, so a1 is
    // compared with b2 inside ld1.
    std::size_t i = 0;
    while (i < ca.size() && i < cb.size() && ca[i] == cb[i]) ++i;
    // 0 means that the elements share no root. Reaching the end of a chain means that one element
    // is the other or lies inside it, so neither comes later among siblings.
    if (i == 0 || i == ca.size() || i == cb.size()) return std::nullopt;
    const auto* common = dynamic_cast<const rt::Container*>(ca[i - 1]);
    if (!common) return std::nullopt;
    // Children are kept bottom first, so the higher index is drawn later.
    return common->indexOf(*ca[i]) > common->indexOf(*cb[i]);
}

// The strings made by fmt live until the end of the whole snprintf call, which keeps their c_str()
// pointers valid while it reads them.
std::string lineText(const rt::Segment& s) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "%s to %s, %g px #%06X alpha %g", fmt(s.from).c_str(), fmt(s.to).c_str(), s.style.width,
                  static_cast<unsigned>(s.style.color), s.style.alpha);
    return buf;
}

}  // namespace

// Explains a lookup that has already failed. Only the first part of the path is examined: for
// "ld2/a1" it asks whether ld2 is a slot with no screen in it, since then nothing below it can be
// found.
std::string ScriptRunner::missing(const std::string& path) const {
    const std::string first = path.substr(0, path.find('/'));
    auto slot = std::dynamic_pointer_cast<rt::LoaderSlot>(player_.find(first));
    if (slot && slot->empty()) return "no element " + path + " (" + first + " holds no screen)";
    if (first == "screen" && !player_.shownScreen()) return "no element " + path + " (no screen is shown)";
    return "no element " + path;
}

// Stops at the first failing step, because later steps build on the state that earlier ones leave.
bool ScriptRunner::run(const std::vector<script::Step>& steps) {
    for (const auto& s : steps) {
        // Prints trace lines that are already waiting, so they appear above this step and aren't
        // taken for its effect.
        flush();
        std::fprintf(out_, "%5d> %s\n", s.line, s.text.c_str());
        const auto why = step(s);
        // Must come before the FAILED line, so that what the step did is shown above the reason it
        // failed.
        flush();
        if (why) {
            std::fprintf(out_, "FAILED at line %d: %s\n", s.line, why->c_str());
            return false;
        }
    }
    flush();
    return true;
}

// printed_ carries on from the last call, so a trace line is printed once. This relies on the
// trace only growing and on traceTimes having an entry at the same index for each line.
void ScriptRunner::flush() {
    const auto& t = player_.trace();
    const auto& ms = player_.traceTimes();
    for (; printed_ < t.size(); ++printed_) std::fprintf(out_, "      [%7.0f ms] %s\n", ms[printed_], t[printed_].c_str());
}

// Turns a target into a stage point. When the result is empty, why holds the reason; otherwise it
// is left alone.
std::optional<rt::Point> ScriptRunner::where(const Target& t, std::string& why) const {
    if (t.kind == Target::Kind::Point) return t.point;
    const rt::ElementPtr e = player_.element(t.name);
    if (!e) {
        why = missing(t.name);
        return std::nullopt;
    }
    if (t.kind == Target::Kind::Reach) {
        // An empty p is passed on as the failure, with the reason set just before.
        auto p = player_.pointOn(*e);
        if (!p) why = "nothing of " + t.name + " takes the pointer (aim at @" + t.name + " to reach its box whatever lies there)";
        return p;
    }
    auto c = HeadlessPlayer::boxCentre(*e);
    if (!c) {
        why = t.name + " has an empty box";
        return std::nullopt;
    }
    // For "@a1+10,-5" with the box centre at 100,50 this gives 110,45. Nothing checks that the
    // pointer reaches the element there.
    return rt::Point{c->x + t.point.x, c->y + t.point.y};
}

// An empty result means success and a string is the reason for the failure. Targets are worked out
// before pointer input is sent, so a step that can't aim leaves the pointer where it was.
std::optional<std::string> ScriptRunner::step(const script::Step& s) {
    rt::Stage& stage = player_.stage();
    std::string why;
    switch (s.command) {
        case Command::Start:
            if (!player_.start(s.name)) return "the start screen " + s.name + " did not load";
            return std::nullopt;
        case Command::Tick: player_.ticks(s.count); return std::nullopt;
        case Command::Wait: player_.advanceMs(s.ms); return std::nullopt;
        case Command::Settle:
            if (!player_.settle(100)) return "loads still pending after 100 frames";
            return std::nullopt;
        case Command::Hold: stage.loader().hold(s.on); return std::nullopt;
        case Command::Click:
        case Command::Press:
        case Command::Release:
        case Command::Move: {
            // The parser gives these four commands exactly one target, so index 0 exists.
            const auto p = where(s.targets[0], why);
            if (!p) return why;
            if (s.command == Command::Click) {
                player_.click(*p);
            } else {
                // The pointer is moved to the point before it goes down or up there; a plain move
                // ends here. A press is not released by this step, which lets a script do other
                // things while the button is down.
                stage.pointerMove(*p);
                if (s.command == Command::Press) stage.pointerDown(*p);
                if (s.command == Command::Release) stage.pointerUp(*p);
            }
            return std::nullopt;
        }
        case Command::Drag: {
            const auto from = where(s.targets[0], why);
            if (!from) return why;
            // Both ends are fixed before the press. If pressing makes the second element move, the
            // release still goes to where it was before.
            const auto to = where(s.targets[1], why);
            if (!to) return why;
            player_.drag(*from, *to);
            return std::nullopt;
        }
        case Command::Drop: {
            const rt::ElementPtr item = player_.element(s.name);
            if (!item) return missing(s.name);
            // The goal is worked out before the item is picked up, so it does not follow anything
            // that shifts during the drop.
            const auto goal = where(s.targets[0], why);
            if (!goal) return why;
            if (!player_.drop(*item, *goal)) return "nothing of " + s.name + " takes the pointer";
            return std::nullopt;
        }
        case Command::Scribble: {
            const rt::ElementPtr e = player_.element(s.name);
            if (!e) return missing(s.name);
            const rt::Box box = e->bounds();
            if (!box.valid) return s.name + " has an empty box";
            player_.scribble(box);
            return std::nullopt;
        }
        case Command::Call: {
            const rt::ClipPtr start = stage.startScreen();
            // start is tested first because there may be no start screen, and codeAs may find that
            // its code is no Host.
            auto* host = start ? start->codeAs<host::Host>() : nullptr;
            if (!host) return "the start screen has no Host";
            // The fields are set before the operation is called, so it finds them in place. Both
            // lookups are dereferenced without a test because the parser has refused unknown
            // names.
            for (const auto& [field, value] : s.fields) host->*(*hostField(field)) = value;
            (host->*(*hostOperation(s.name)))();
            stage.endStep();
            return std::nullopt;
        }
        // Remembers a position in the trace. "logged" and "seen" search from here on, while "log"
        // ignores the mark.
        case Command::Mark: mark_ = player_.trace().size(); return std::nullopt;
        case Command::Home: {
            const rt::ElementPtr e = player_.element(s.name);
            if (!e) return missing(s.name);
            // Kept under the path as the script wrote it. A second "home" for the same path
            // replaces the first, so a script can move the reference point.
            homes_[s.name] = e->position();
            std::fprintf(out_, "      home of %s: %s\n", s.name.c_str(), fmt(e->position()).c_str());
            return std::nullopt;
        }
        // Only prints, so a missing element is reported in the output and does not fail the run.
        case Command::Show: show(s.name); return std::nullopt;
        case Command::Slots:
            // The same three names that the parser accepts after "expect slot".
            for (const char* slot : {"ld", "ld1", "ld2"}) {
                const std::string held = player_.slotContent(slot);
                std::fprintf(out_, "      %s: %s\n", slot, held.empty() ? "(empty)" : held.c_str());
            }
            return std::nullopt;
        case Command::Expect: return expect(s.expect);
    }
    return std::nullopt;
}

void ScriptRunner::show(const std::string& name) {
    const rt::ElementPtr e = player_.element(name);
    if (!e) {
        std::fprintf(out_, "      %s\n", missing(name).c_str());
        return;
    }
    std::fprintf(out_, "      %s\n", player_.describe(*e).c_str());
    const rt::Box box = e->bounds();
    if (box.valid) {
        // Dereferencing boxCentre relies on it giving a value whenever bounds() is valid.
        std::fprintf(out_, "      box %s to %s, centre %s, registration point %s\n", fmt(rt::Point{box.minX, box.minY}).c_str(),
                     fmt(rt::Point{box.maxX, box.maxY}).c_str(), fmt(*HeadlessPlayer::boxCentre(*e)).c_str(),
                     fmt(HeadlessPlayer::registrationPoint(*e)).c_str());
    } else {
        std::fprintf(out_, "      box empty\n");
    }
    if (auto* layer = dynamic_cast<const rt::Layer*>(e.get())) {
        constexpr std::size_t kShown = 20;
        const auto& lines = layer->segments();
        std::fprintf(out_, "      lines %zu\n", lines.size());
        // Long drawings are cut short: of 25 lines the first 20 are printed, followed by "... and
        // 5 more".
        for (std::size_t i = 0; i < lines.size() && i < kShown; ++i) std::fprintf(out_, "        %s\n", lineText(lines[i]).c_str());
        if (lines.size() > kShown) std::fprintf(out_, "        ... and %zu more\n", lines.size() - kShown);
    }
    if (auto* c = dynamic_cast<const rt::Container*>(e.get())) {
        std::fprintf(out_, "      children %zu, bottom first\n", c->childCount());
        for (const auto& child : c->children()) std::fprintf(out_, "        %s\n", player_.describe(*child).c_str());
    }
}

// The reasons mostly say what was found instead of what was wanted, because run has already
// printed the step itself.
std::optional<std::string> ScriptRunner::expect(const script::Expectation& e) {
    const auto& trace = player_.trace();
    switch (e.subject) {
        case Subject::Element: return expectOfElement(e);
        case Subject::Slot: {
            const std::string held = player_.slotContent(e.name);
            // The parser turns "empty" into an empty string, so an empty slot compares equal
            // without a case of its own.
            if (held == e.text) return std::nullopt;
            return e.name + " holds " + (held.empty() ? "nothing" : held);
        }
        case Subject::Screen: {
            const std::string shown = player_.shownScreenPath();
            if (shown == e.text) return std::nullopt;
            return "the screen shown is " + (shown.empty() ? "none" : shown);
        }
        case Subject::Sound: {
            int n = 0;
            // Counts the sounds of exactly this class, so "playing 0" states that none of them is
            // playing.
            for (const auto& c : player_.stage().sounds().playing()) n += c->soundClass() == e.name ? 1 : 0;
            if (n == e.count) return std::nullopt;
            return std::to_string(n) + " " + e.name + " playing";
        }
        case Subject::Pointer: {
            // These two words must stay the same as those the parser accepts after "pointer".
            const char* shown = player_.stage().shownPointerShape() == rt::PointerShape::Hand ? "hand" : "arrow";
            if (e.text == shown) return std::nullopt;
            return std::string("the pointer shows ") + shown;
        }
        case Subject::Log:
            // Looks through the whole log, and part of a line is enough.
            if (player_.log().contains(e.text)) return std::nullopt;
            return "no log line contains \"" + e.text + "\"";
        case Subject::Logged:
            // Needs the full line, from the mark on. Log lines stand in the trace behind "log: ",
            // so that prefix is added before comparing.
            for (std::size_t i = mark_; i < trace.size(); ++i)
                if (trace[i] == "log: " + e.text) return std::nullopt;
            return "no log line since the mark is exactly \"" + e.text + "\"";
        case Subject::Seen: {
            int n = 0;
            // Counts trace lines, not occurrences: a line with the text in it twice adds 1. Lines
            // of the trace that are no log lines count too.
            for (std::size_t i = mark_; i < trace.size(); ++i) n += trace[i].find(e.text) != std::string::npos ? 1 : 0;
            if (n == e.count) return std::nullopt;
            return "seen " + std::to_string(n) + " times since the mark";
        }
        case Subject::Quit:
            if (player_.window().quitRequested) return std::nullopt;
            return std::string("the program was not asked to quit");
    }
    return std::nullopt;
}

std::optional<std::string> ScriptRunner::expectOfElement(const script::Expectation& x) {
    const rt::ElementPtr e = player_.element(x.name);
    // Has to come before the test for a missing element, since here a missing element is the
    // success.
    if (x.property == Property::Absent) {
        if (!e) return std::nullopt;
        return x.name + " is there: " + player_.describe(*e);
    }
    if (!e) return missing(x.name);
    const auto* clip = dynamic_cast<const rt::Clip*>(e.get());
    // Gives the reason when the element is no clip. The cases that read clip call this first,
    // because clip is null for other elements.
    auto needClip = [&]() -> std::optional<std::string> {
        if (clip) return std::nullopt;
        return x.name + " is no clip";
    };
    auto differs = [&](const std::string& seen) -> std::optional<std::string> { return x.name + " " + seen; };
    switch (x.property) {
        case Property::Frame:
            if (auto no = needClip()) return no;
            // The frame is counted within the current scene, which is why the message names the
            // scene as well.
            if (clip->sceneFrame() == x.count) return std::nullopt;
            return differs("is at frame " + std::to_string(clip->sceneFrame()) + " of " + clip->currentScene());
        case Property::Scene:
            if (auto no = needClip()) return no;
            if (clip->currentScene() == x.text) return std::nullopt;
            return differs("is in scene " + clip->currentScene());
        case Property::Label: {
            if (auto no = needClip()) return no;
            const std::string label = clip->currentLabel();
            // A clip without a label in force matches "none"; a label that is really called "none"
            // matches as well.
            if (label == x.text || (label.empty() && x.text == "none")) return std::nullopt;
            return differs("has label " + (label.empty() ? std::string("none") : label) + " in force");
        }
        case Property::Playing:
        case Property::Stopped:
            if (auto no = needClip()) return no;
            // One comparison serves both words: for "stopped" the right side is false, so
            // playing() has to be false too.
            if (clip->playing() == (x.property == Property::Playing)) return std::nullopt;
            return differs(clip->playing() ? "is playing" : "is stopped");
        case Property::At: {
            // X,Y is compared with the position inside the parent. The other forms compare stage
            // points, because the two elements may have different parents and their own positions
            // would not be comparable.
            if (x.place.kind == Target::Kind::Point) {
                if (near(e->position(), x.place.point)) return std::nullopt;
                return differs("is at " + fmt(e->position()));
            }
            const rt::Point reg = HeadlessPlayer::registrationPoint(*e);
            std::optional<rt::Point> want;
            const rt::ElementPtr other = player_.element(x.place.name);
            if (!other) return missing(x.place.name);
            // A bare name asks for the same registration point as the other element; the @ form
            // asks for its box centre plus the offset. want stays empty only if that box is empty.
            if (x.place.kind == Target::Kind::Reach) {
                want = HeadlessPlayer::registrationPoint(*other);
            } else if (auto c = HeadlessPlayer::boxCentre(*other)) {
                want = rt::Point{c->x + x.place.point.x, c->y + x.place.point.y};
            }
            if (!want) return x.place.name + " has an empty box";
            if (near(reg, *want)) return std::nullopt;
            return differs("has its registration point at " + fmt(reg) + " on the stage, not " + fmt(*want));
        }
        case Property::Home: {
            // The entry exists because the parser demands an earlier "home" for this name, and a
            // "home" step that finds no element ends the run.
            const rt::Point home = homes_.at(x.name);
            if (near(e->position(), home)) return std::nullopt;
            return differs("is at " + fmt(e->position()) + ", its home is " + fmt(home));
        }
        case Property::Visible:
        case Property::Hidden:
            if (e->visible() == (x.property == Property::Visible)) return std::nullopt;
            return differs(e->visible() ? "is visible" : "is hidden");
        case Property::Alpha:
            if (near(e->alpha(), x.number)) return std::nullopt;
            return differs("has alpha " + fmt(e->alpha()));
        case Property::Hits:
            if (e->pointerHits() == x.on) return std::nullopt;
            return differs(std::string("has pointer hits ") + (e->pointerHits() ? "on" : "off"));
        case Property::Glow:
            if (sameGlow(e->glow(), x.glow)) return std::nullopt;
            return differs("has glow " + fmt(e->glow()));
        case Property::Lines: {
            const auto* layer = dynamic_cast<const rt::Layer*>(e.get());
            if (!layer) return x.name + " is no layer";
            // The cast can't turn a negative number into a huge one, as the parser refuses counts
            // below 0.
            if (layer->segments().size() == static_cast<std::size_t>(x.count)) return std::nullopt;
            return differs("has " + std::to_string(layer->segments().size()) + " lines");
        }
        case Property::Children: {
            const auto* c = dynamic_cast<const rt::Container*>(e.get());
            const std::size_t n = c ? c->childCount() : 0;
            if (n == static_cast<std::size_t>(x.count)) return std::nullopt;
            return differs("has " + std::to_string(n) + " children");
        }
        case Property::Above: {
            const rt::ElementPtr other = player_.element(x.text);
            if (!other) return missing(x.text);
            // The optional is tested before the answer inside it: empty means that there is no
            // order to compare, while false means drawn below.
            const auto above = drawnAbove(*e, *other);
            if (!above) return "one of " + x.name + " and " + x.text + " holds the other";
            if (*above) return std::nullopt;
            return differs("is drawn below " + x.text);
        }
        // Settled before the switch; the case is here so that every Property is listed.
        case Property::Absent: break;
    }
    return std::nullopt;
}

// Both usage errors are found before the player is built and go to err, so a faulty script runs no
// step at all. The transcript and the result of a run go to out.
ScriptResult runScriptFile(const std::filesystem::path& scriptFile, const std::filesystem::path& installDir,
                           const rt::Registry* registry, std::FILE* out, std::FILE* err) {
    // Binary mode leaves the bytes as they are; carriage returns are dealt with when the lines are
    // split.
    std::ifstream in(scriptFile, std::ios::binary);
    if (!in) {
        std::fprintf(err, "playscript: cannot read %s\n", scriptFile.c_str());
        return ScriptResult::UsageError;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // The string from str() is gone after this statement, which is fine because Parsed holds
    // copies and no views.
    const script::Parsed parsed = script::parse(text.str());
    if (parsed.error) {
        std::fprintf(err, "playscript: %s:%d: %s\n", scriptFile.c_str(), parsed.error->line, parsed.error->message.c_str());
        return ScriptResult::UsageError;
    }
    HeadlessPlayer player(installDir, registry);
    // Declared after the player, so it is destroyed before it.
    ScriptRunner runner(player, out);
    if (!runner.run(parsed.steps)) return ScriptResult::Failed;
    std::fprintf(out, "script done\n");
    return ScriptResult::Passed;
}

}  // namespace player
