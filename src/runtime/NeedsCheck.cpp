/*
 * Compares a parsed screen document with a declaration of what the program expects to find in it,
 * and collects a line of text for each difference. checkNeeds wraps the document in a Checker,
 * hands it the needs one at a time and takes the collected lines at the end. A path such as
 * "menu/start" is followed from the top timeline into the timelines of the clips placed under its
 * names; as one name may be placed several times with different symbols, the walk carries a set of
 * timelines and the checks run on each. A difference does not end the run, so later needs are
 * still checked.
 */
#include "NeedsCheck.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace rt {

namespace {

// The words include their article because callers build sentences such as "x is a shape, not a
// sound" around them. The last return is reached only by a value outside the named kinds.
const char* described(SymbolKind kind) {
    switch (kind) {
        case SymbolKind::Clip: return "a clip";
        case SymbolKind::Button: return "a button";
        case SymbolKind::Shape: return "a shape";
        case SymbolKind::Picture: return "a picture";
        case SymbolKind::Text: return "a static text";
        case SymbolKind::Sound: return "a sound";
    }
    return "of no known kind";
}

const char* described(NeedKind kind) {
    switch (kind) {
        case NeedKind::Clip: return "a clip";
        case NeedKind::Button: return "a button";
        case NeedKind::ClipOrButton: break;
    }
    return "a clip or a button";
}

bool fits(NeedKind need, SymbolKind kind) {
    switch (need) {
        case NeedKind::Clip: return kind == SymbolKind::Clip;
        case NeedKind::Button: return kind == SymbolKind::Button;
        case NeedKind::ClipOrButton: break;
    }
    return kind == SymbolKind::Clip || kind == SymbolKind::Button;
}

// Returns at least one part whatever the input, which lets element() call parts.back() on the
// result: "a/b" gives "a" and "b", and "" gives one empty part. Empty parts are kept, so "a//b"
// gives "a", "", "b", and wellFormed can find them.
std::vector<std::string> splitPath(std::string_view path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = path.find('/', start);
        parts.emplace_back(path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        if (slash == std::string_view::npos) return parts;
        start = slash + 1;
    }
}

const SceneDef* sceneNamed(const TimelineDef& t, std::string_view name) {
    for (const SceneDef& s : t.scenes)
        if (s.name == name) return &s;
    return nullptr;
}

// A frame counted over the whole timeline, told in the words of the declaration.
std::string frameText(int frame, const SceneDef* scene) {
    if (!scene) return std::to_string(frame);
    // Counts from 1 within the scene: frame 15 in a scene that starts at 11 reads as "5 of" and
    // the scene's name.
    return std::to_string(frame - scene->first + 1) + " of " + scene->name;
}

// Frames a to b counted over the whole timeline, in the words of the declaration.
std::string framesText(int a, int b, const SceneDef* scene) {
    const auto own = [scene](int f) { return std::to_string(scene ? f - scene->first + 1 : f); };
    std::string out = a == b ? "frame " + own(a) : "frames " + own(a) + "-" + own(b);
    if (scene) out += " of " + scene->name;
    return out;
}

// A stop on frame 1 counts, and so does a gotoAndStop on frame 1 that targets frame 1. A
// gotoAndStop to another frame does not.
bool restsAtFrame1(const TimelineDef& t) {
    return std::any_of(t.commands.begin(), t.commands.end(), [](const CommandDef& c) {
        return c.frame == 1 && (c.kind == CommandDef::Kind::Stop || (c.kind == CommandDef::Kind::GotoAndStop && c.target == 1));
    });
}

// Refers to the document without owning it, so it must not outlive it. The public label and
// element follow a path, then call the private overload of the same name for each timeline they
// reached.
class Checker {
public:
    explicit Checker(const ScreenDocument& doc) : doc_(doc) {}

    void timeline(const ScreenNeeds& needs) {
        const int frames = doc_.timeline.frames;
        if (frames < needs.minFrames)
            add("the timeline has " + std::to_string(frames) + " frames, fewer than " + std::to_string(needs.minFrames));
        // A maxFrames of 0 or less sets no upper limit.
        if (needs.maxFrames > 0 && frames > needs.maxFrames)
            add("the timeline has " + std::to_string(frames) + " frames, more than " + std::to_string(needs.maxFrames));
    }

    void scene(const SceneNeed& need) {
        const SceneDef* s = sceneNamed(doc_.timeline, need.name);
        if (!s) {
            add("scene " + need.name + " is missing");
            return;
        }
        if (s->first != need.firstFrame)
            add("scene " + need.name + " starts at screen frame " + std::to_string(s->first) + ", not " +
                std::to_string(need.firstFrame));
        if (s->count < need.minFrames)
            add("scene " + need.name + " has " + std::to_string(s->count) + " frames, fewer than " +
                std::to_string(need.minFrames));
    }

    void sound(const std::string& className) {
        const SymbolDef* s = doc_.symbol(className);
        if (!s) {
            add("library sound " + className + " is missing");
        } else if (s->kind != SymbolKind::Sound) {
            add("library symbol " + className + " is " + described(s->kind) + ", not a sound");
        }
    }

    void label(const LabelNeed& need) {
        const std::string what = "label " + need.name + (need.clip.empty() ? "" : " of " + need.clip);
        std::vector<const TimelineDef*> timelines{&doc_.timeline};
        if (!need.clip.empty()) {
            if (!wellFormed(need.clip)) return;
            // A label need has no optional form, so quiet is false and a clip that is not placed
            // gets reported. The empty list that comes back then makes the loop below do nothing.
            timelines = clipTimelines(splitPath(need.clip), false, what);
        }
        for (const TimelineDef* t : timelines) label(*t, need, what);
    }

    void element(const ElementNeed& need) {
        if (!wellFormed(need.path)) return;
        std::vector<std::string> parts = splitPath(need.path);
        const std::string last = parts.back();
        parts.pop_back();
        std::vector<const TimelineDef*> timelines{&doc_.timeline};
        // Only the names before the last are walked as clips: for "menu/start" that is "menu", and
        // "start" is then looked for on the timelines found. A single name stays on the top
        // timeline.
        if (!parts.empty()) timelines = clipTimelines(parts, need.optional, need.path);
        for (const TimelineDef* t : timelines) element(*t, last, need);
    }

    std::vector<std::string> problems;

private:
    void add(std::string line) {
        // Several timelines can give the same sentence, because messages name the declared path
        // and not the timeline. One copy is kept, in order of first appearance.
        if (std::find(problems.begin(), problems.end(), line) == problems.end()) problems.push_back(std::move(line));
    }

    // An empty name would match the unnamed placements: a fault of the declaration, told as such.
    bool wellFormed(const std::string& path) {
        const auto parts = splitPath(path);
        if (std::none_of(parts.begin(), parts.end(), [](const std::string& p) { return p.empty(); })) return true;
        add("\"" + path + "\" is not a path of instance names");
        return false;
    }

    std::vector<const PlacementDef*> placed(const TimelineDef& t, std::string_view name) const {
        std::vector<const PlacementDef*> out;
        for (const PlacementDef& p : t.placements)
            if (p.name == name) out.push_back(&p);
        return out;
    }

    // The distinct symbols placed under a name, in placement order.
    std::vector<const SymbolDef*> symbols(const std::vector<const PlacementDef*>& placements) const {
        std::vector<const SymbolDef*> out;
        for (const PlacementDef* p : placements) {
            const SymbolDef* s = doc_.symbol(p->symbol);
            // A placement whose symbol is not in the library is skipped. Comparing pointers is
            // enough to find repeats, because the library holds one SymbolDef for a name.
            if (s && std::find(out.begin(), out.end(), s) == out.end()) out.push_back(s);
        }
        return out;
    }

    // The timelines of the clips a path of instance names leads to from the top timeline: every
    // clip symbol placed under each name, since the lookup may meet any of them.
    std::vector<const TimelineDef*> clipTimelines(const std::vector<std::string>& names, bool quiet,
                                                  const std::string& what) {
        std::vector<const TimelineDef*> current{&doc_.timeline};
        std::string through;
        for (const std::string& name : names) {
            through += (through.empty() ? "" : "/") + name;
            std::vector<const TimelineDef*> next;
            bool anywhere = false;
            for (const TimelineDef* t : current) {
                const auto found = placed(*t, name);
                anywhere = anywhere || !found.empty();
                for (const SymbolDef* s : symbols(found)) {
                    if (const auto* clip = std::get_if<ClipDef>(&s->def)) {
                        if (std::find(next.begin(), next.end(), &clip->timeline) == next.end()) next.push_back(&clip->timeline);
                    } else {
                        add(what + " cannot be reached: " + through + " is " + described(s->kind) + ", not a clip");
                    }
                }
            }
            // quiet silences only a name that is placed nowhere, as an optional element may be; a
            // name that leads to something other than a clip is reported either way. One timeline
            // holding the name is enough to set anywhere, so others that lack it are passed over.
            if (!anywhere && !quiet) add(what + " cannot be reached: " + through + " is not placed");
            current = std::move(next);
        }
        return current;
    }

    void label(const TimelineDef& t, const LabelNeed& need, const std::string& what) {
        const SceneDef* scene = nullptr;
        if (!need.scene.empty()) {
            scene = sceneNamed(t, need.scene);
            if (!scene) {
                add(what + " cannot be checked: scene " + need.scene + " is missing");
                return;
            }
        }
        std::vector<const LabelDef*> named, inScene;
        for (const LabelDef& l : t.labels) {
            if (l.name != need.name) continue;
            named.push_back(&l);
            if (!scene || (l.frame >= scene->first && l.frame < scene->first + scene->count)) inScene.push_back(&l);
        }
        if (named.empty()) {
            add(what + " is missing");
        } else if (inScene.empty()) {
            add(what + " is not in scene " + need.scene);
        } else if (std::none_of(inScene.begin(), inScene.end(), [&](const LabelDef* l) {
                       // need.frame counts from 1 within the scene when one is given: with a scene
                       // starting at frame 11, a label on frame 15 gives 15 - 10 = 5. One matching
                       // label is enough; if none matches, the message quotes the first.
                       return l->frame - (scene ? scene->first - 1 : 0) == need.frame;
                   })) {
            add(what + " is on frame " + frameText(inScene.front()->frame, scene) + ", not " + std::to_string(need.frame));
        }
    }

    void element(const TimelineDef& t, const std::string& name, const ElementNeed& need) {
        const auto found = placed(t, name);
        if (found.empty()) {
            if (!need.optional) add(need.path + " is not placed");
            return;
        }
        bool kindsFit = true;
        for (const SymbolDef* s : symbols(found)) {
            if (fits(need.kind, s->kind)) continue;
            add(need.path + " is " + described(s->kind) + ", not " + described(need.kind));
            kindsFit = false;
        }
        if (need.optional) return;
        span(t, found, need);
        if (need.notOnFrame1 && std::any_of(found.begin(), found.end(), [](const PlacementDef* p) { return p->from <= 1; }))
            add(need.path + " stands on frame 1");
        if (!kindsFit) return;
        for (const SymbolDef* s : symbols(found)) {
            if (!need.symbolClass.empty() && s->name != need.symbolClass)
                add(need.path + " is made from symbol " + s->name + ", not of class " + need.symbolClass);
            const auto* clip = std::get_if<ClipDef>(&s->def);
            if (!clip) {
                // Reached by a button that fits the declared kind. It has no timeline, so a need
                // for more than one frame or for resting on frame 1 cannot be met.
                if (need.minFrames > 1 || need.restsAtFrame1) add(need.path + " is " + described(s->kind) + ", not a clip with a timeline");
                continue;
            }
            if (clip->timeline.frames < need.minFrames)
                add(need.path + " has " + std::to_string(clip->timeline.frames) + " frames, fewer than " +
                    std::to_string(need.minFrames));
            if (need.restsAtFrame1 && !restsAtFrame1(clip->timeline)) add(need.path + " does not stop itself on frame 1");
        }
    }

    // Every frame of the declared span holds a placement of the element.
    void span(const TimelineDef& t, const std::vector<const PlacementDef*>& found, const ElementNeed& need) {
        const Span& s = need.span;
        const SceneDef* scene = nullptr;
        int from = s.from > 0 ? s.from : 1;
        int to = s.to > 0 ? s.to : t.frames;
        if (!s.scene.empty()) {
            scene = sceneNamed(t, s.scene);
            if (!scene) {
                add(need.path + " cannot be checked: scene " + s.scene + " is missing");
                return;
            }
            // Shifts a span within the scene to whole-timeline frames: 2 to 5 in a scene starting
            // at 11 becomes 12 to 15. A bound of 0 or less is open and stands for the first or
            // last frame of the scene, or of the timeline when no scene is named.
            from = scene->first + (s.from > 0 ? s.from - 1 : 0);
            to = s.to > 0 ? scene->first + s.to - 1 : scene->first + scene->count - 1;
        }
        if (from > to) {
            add(need.path + " is declared on no frame");
            return;
        }
        int frame = from;
        // Jumps to the frame after a covering placement ends, so frame grows on each turn and
        // placements may overlap or come in any order. With placements on 1-10 and 21-30 and a
        // span of 1-30, frame becomes 11, nothing covers it, and the gap ends at 20. Only this
        // first gap is reported.
        while (frame <= to) {
            const auto covering = std::find_if(found.begin(), found.end(),
                                               [&](const PlacementDef* p) { return p->from <= frame && frame <= p->to; });
            if (covering != found.end()) {
                frame = (*covering)->to + 1;
                continue;
            }
            int gapEnd = to;
            for (const PlacementDef* p : found)
                if (p->from > frame) gapEnd = std::min(gapEnd, p->from - 1);
            add(need.path + " is not placed on " + framesText(frame, gapEnd, scene));
            return;
        }
    }

    const ScreenDocument& doc_;
};

}  // namespace

std::vector<std::string> checkNeeds(const ScreenDocument& doc, const ScreenNeeds& needs) {
    Checker check(doc);
    // The order of these calls is the order of the lines in the result.
    check.timeline(needs);
    for (const SceneNeed& s : needs.scenes) check.scene(s);
    for (const LabelNeed& l : needs.labels) check.label(l);
    for (const std::string& s : needs.sounds) check.sound(s);
    for (const ElementNeed& e : needs.elements) check.element(e);
    // problems is a member of a local object, so without std::move the list would be copied.
    return std::move(check.problems);
}

}  // namespace rt
