/*
 * Resolves the names that timelines and buttons use for library symbols, then bounds how deeply
 * and how widely those symbols expand. Reference checks look each name up in the document and test
 * its kind, reporting the first fault through fail with the field path it occurred at. The nesting
 * check turns the same names into indices and walks the resulting graph depth first. It looks
 * names up without testing for a miss, so it may run only on a document whose references have
 * passed.
 */
#include <algorithm>
#include <unordered_map>
#include <vector>

#include "ScreenReader.h"

namespace rt::reading {

namespace {

// The phrase includes its article so that it drops straight into messages such as "x" is a button,
// not a sound. The return after the switch covers a value outside the listed kinds.
std::string_view kindName(SymbolKind kind) {
    switch (kind) {
        case SymbolKind::Clip: return "a clip";
        case SymbolKind::Button: return "a button";
        case SymbolKind::Shape: return "a shape";
        case SymbolKind::Picture: return "a picture";
        case SymbolKind::Text: return "a text";
        case SymbolKind::Sound: return "a sound";
    }
    return "a symbol";
}

}  // namespace

// Serves both a library clip's timeline and the screen's own; the caller's Where makes the error
// point at the right one. Placements and sounds are opposites here: a placement accepts any kind
// but a sound, a sound entry accepts nothing else.
bool Reader::checkTimelineReferences(const ScreenDocument& doc, const TimelineDef& t, const Where& w) {
    const Where place = w.field("place");
    for (std::size_t i = 0; i < t.placements.size(); ++i) {
        const std::string& name = t.placements[i].symbol;
        const SymbolDef* s = doc.symbol(name);
        if (s == nullptr) return fail(place.item(i).field("symbol"), "no symbol " + inQuotes(name));
        if (s->kind == SymbolKind::Sound)
            return fail(place.item(i).field("symbol"), inQuotes(name) + " is a sound; a sound is played from \"sounds\"");
    }
    const Where sounds = w.field("sounds");
    for (std::size_t i = 0; i < t.sounds.size(); ++i) {
        const std::string& name = t.sounds[i].sound;
        const SymbolDef* s = doc.symbol(name);
        if (s == nullptr) return fail(sounds.item(i).field("sound"), "no symbol " + inQuotes(name));
        if (s->kind != SymbolKind::Sound)
            return fail(sounds.item(i).field("sound"), inQuotes(name) + " is " + std::string(kindName(s->kind)) + ", not a sound");
    }
    return true;
}

// A look may be a clip, and that clip may place buttons, so a button can still reach itself
// through its looks. That cycle is left to checkNesting.
bool Reader::checkLook(const ScreenDocument& doc, std::string_view look, const Where& w) {
    const SymbolDef* s = doc.symbol(look);
    if (s == nullptr) return fail(w, "no symbol " + inQuotes(look));
    if (s->kind == SymbolKind::Button || s->kind == SymbolKind::Sound)
        return fail(w, inQuotes(look) + " is " + std::string(kindName(s->kind)) +
                           "; a look must be a shape, picture, text or clip");
    return true;
}

// Library symbols are checked even if nothing places them, because checkNesting later resolves the
// names in all of them. Kinds other than clip and button hold no names to check here.
bool Reader::checkReferences(const ScreenDocument& doc) {
    const Where top;
    const Where library = top.field("library");
    for (const auto& [name, symbol] : doc.library) {
        const Where at = library.field(name);
        if (const auto* clip = std::get_if<ClipDef>(&symbol.def)) {
            if (!checkTimelineReferences(doc, clip->timeline, at.field("timeline"))) return false;
        } else if (const auto* button = std::get_if<ButtonDef>(&symbol.def)) {
            if (!checkLook(doc, button->up, at.field("up")) || !checkLook(doc, button->over, at.field("over")) ||
                !checkLook(doc, button->down, at.field("down")) || !checkLook(doc, button->hit, at.field("hit")))
                return false;
        }
    }
    return checkTimelineReferences(doc, doc.timeline, top.field("timeline"));
}

// Walks the symbols that contain others (clips through their placements, buttons through their
// looks) without recursion: a cycle, a chain deeper than maxNesting or a symbol that would make more
// than maxInstances elements is refused. Each symbol is walked once and its size remembered, so a
// file of clips that each place the previous one many times is refused without being expanded.
bool Reader::checkNesting(const ScreenDocument& doc) {
    std::vector<const SymbolDef*> symbols;
    std::unordered_map<std::string_view, std::size_t> index;
    symbols.reserve(doc.library.size());
    for (const auto& [name, symbol] : doc.library) {
        index.emplace(name, symbols.size());
        symbols.push_back(&symbol);
    }
    // Dereferences the result directly, so an unknown name here would be undefined behaviour.
    const auto indexOf = [&](std::string_view name) { return index.find(name)->second; };  // checked before
    std::vector<std::vector<std::size_t>> children(symbols.size());
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        if (const auto* clip = std::get_if<ClipDef>(&symbols[i]->def)) {
            // Repeats are kept on purpose: a clip that places one symbol three times has three
            // entries, and its size is added three times.
            for (const PlacementDef& p : clip->timeline.placements) children[i].push_back(indexOf(p.symbol));
        } else if (const auto* button = std::get_if<ButtonDef>(&symbols[i]->def)) {
            for (const std::string* look : {&button->up, &button->over, &button->down, &button->hit}) {
                const std::size_t c = indexOf(*look);
                // Unlike placements, a symbol shared by several looks counts once per button.
                if (std::find(children[i].begin(), children[i].end(), c) == children[i].end()) children[i].push_back(c);
            }
        }
    }

    // Sizes saturate one above the limit, so a capped sum still compares as too large. With a
    // limit of 200000, cap is 200001.
    const std::size_t cap = limits_.maxInstances == SIZE_MAX ? SIZE_MAX : limits_.maxInstances + 1;
    // Testing a first keeps cap - a from wrapping, and comparing b with the remainder avoids
    // overflow in a + b.
    const auto add = [cap](std::size_t a, std::size_t b) { return a >= cap || b >= cap - a ? cap : a + b; };
    // A limit of zero or less becomes 1, which also keeps the later cast to size_t from turning a
    // negative into a huge number.
    const int maxNesting = std::max(limits_.maxNesting, 1);
    enum class State { New, Open, Done };
    std::vector<State> state(symbols.size(), State::New);
    // Both start at 1 for the symbol itself, and are final only once its state is Done.
    std::vector<int> height(symbols.size(), 1);
    std::vector<std::size_t> count(symbols.size(), 1);
    struct Step {
        std::size_t node;
        std::size_t next = 0;
    };
    std::vector<Step> stack;
    const Where top;
    const Where library = top.field("library");
    // The symbols on the stack from `from` on, then `last`; a long chain shows its ends.
    const auto chain = [&](std::size_t from, std::size_t last) {
        std::string text;
        const std::size_t n = stack.size() - from;
        for (std::size_t i = 0; i < n; ++i) {
            // With ten symbols on the stack, this prints indices 0 to 3, one ellipsis, then 7 to
            // 9.
            if (n > 8 && i >= 4 && i < n - 3) {
                if (i == 4) text += "... -> ";
                continue;
            }
            text += symbols[stack[from + i].node]->name + " -> ";
        }
        return text + symbols[last]->name;
    };

    // Starting from every unvisited symbol also catches cycles among symbols the screen never
    // places.
    for (std::size_t root = 0; root < symbols.size(); ++root) {
        if (state[root] != State::New) continue;
        state[root] = State::Open;
        stack.push_back({root});
        while (!stack.empty()) {
            Step& step = stack.back();
            const std::size_t node = step.node;
            if (step.next == children[node].size()) {
                state[node] = State::Done;
                stack.pop_back();
                continue;
            }
            const std::size_t child = children[node][step.next];
            // Open symbols are exactly those on the stack, so meeting one closes a cycle, and the
            // search below is sure to find it.
            if (state[child] == State::Open) {
                std::size_t from = 0;
                while (stack[from].node != child) ++from;
                return fail(library.field(symbols[child]->name),
                            inQuotes(symbols[child]->name) + " contains itself: " + chain(from, child));
            }
            if (state[child] == State::New) {
                // Pushing the child would make the chain one longer than the stack is now, so a
                // full stack refuses it.
                if (stack.size() >= static_cast<std::size_t>(maxNesting))
                    return fail(library.field(symbols[stack.front().node]->name),
                                "symbols nest deeper than " + std::to_string(maxNesting) + " levels: " + chain(0, child));
                state[child] = State::Open;
                stack.push_back({child});  // `step` is not used past this point
                continue;
            }
            // Reached only when the child is Done. A child just pushed leaves next unchanged, so
            // the parent returns to it here and adds its final size.
            ++step.next;
            height[node] = std::max(height[node], height[child] + 1);
            count[node] = add(count[node], count[child]);
            const Where at = library.field(symbols[node]->name);
            // The stack test misses a child finished earlier from another root: its height is
            // already known and it is never pushed again.
            if (height[node] > maxNesting)
                return fail(at, "symbols nest deeper than " + std::to_string(maxNesting) + " levels below " +
                                    inQuotes(symbols[node]->name));
            // If each clip places the previous one twice, sizes run 1, 3, 7 and reach 131071 at
            // the 17th; the 18th saturates at 200001 and is refused under a limit of 200000.
            if (count[node] > limits_.maxInstances)
                return fail(at, "one " + inQuotes(symbols[node]->name) + " would make more than " +
                                    std::to_string(limits_.maxInstances) + " elements");
        }
    }

    // Starts at 1 for the screen itself. All placements are summed, whichever frames they occupy.
    std::size_t total = 1;
    for (const PlacementDef& p : doc.timeline.placements) total = add(total, count[indexOf(p.symbol)]);
    if (total > limits_.maxInstances)
        return fail(top.field("timeline"),
                    "the screen would make more than " + std::to_string(limits_.maxInstances) + " elements");
    return true;
}

}  // namespace rt::reading
