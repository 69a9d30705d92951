/*
 * Turns the text of a scenario into a list of steps, or into the first usage error, before
 * anything runs. parse cuts the text into lines and words and hands them to step, which chooses by
 * the command word and pulls the arguments through a Reader. What follows "expect" goes to
 * expectation and, for elements, on to elementExpectation and its table of property words. A bad
 * word ends in fault, whose exception unwinds to parse, where the steps read so far are dropped.
 * Rules that span lines, such as start coming first, are kept in parse because step sees one line
 * at a time.
 */
#include "player/Playscript.h"

#include <charconv>
#include <cmath>
#include <set>
#include <stdexcept>

#include "player/HostCalls.h"

namespace player::script {

namespace {

// The view points into the script text, so a Word must not outlive it. Whatever a Step keeps is
// copied into a std::string.
struct Word {
    std::string_view text;
    std::size_t offset;  // in the line, so a text argument keeps its own spacing
};

// A carriage return counts as a blank, so lines ending in CR LF read like any others. "tick  5"
// with two spaces gives "tick" at offset 0 and "5" at offset 6; a blank line gives no words.
std::vector<Word> split(std::string_view line) {
    std::vector<Word> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        // After trailing blanks start is already the end of the line, and without this test an
        // empty word would be added.
        if (i > start) words.push_back({line.substr(start, i - start), start});
    }
    return words;
}

// A fault in the line being read; caught once per line and turned into a UsageError.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A typo like "tick 10000000" would make a run seem to hang; an hour of test time is plenty for a step.
constexpr int kMaxTicks = 100000;
// Both ends of the range 0 to this are allowed. The value must also fit an int, because the
// message for a bad wait casts it to print it without decimals.
constexpr double kMaxWaitMs = 3600000;

// Being noreturn lets onOff and yesNo end in a call to this without a return value, and lets
// callers use an optional right after the check that faults.
[[noreturn]] void fault(const std::string& why) { throw Fault(why); }

std::string inQuotes(std::string_view s) { return "\"" + std::string(s) + "\""; }

// The whole word has to be consumed, so "12px" is refused while "1e3" gives 1000. from_chars also
// reads "inf" and "nan", hence the isfinite test. A leading plus sign is not accepted.
std::optional<double> number(std::string_view s) {
    double v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// "3.5" stops at the dot and is refused, and a value too big for an int comes back as an error,
// not wrapped. Negative numbers pass here; count sets the lower bound where one is needed.
std::optional<int> whole(std::string_view s) {
    int v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

bool isNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Instance names and paths of them: "a5", "ld2/a1", "penmc/color_mc".
bool isName(std::string_view s) {
    // Refusing a slash at the end also keeps the look at s[i + 1] below inside the view, since a
    // slash that gets that far has a character after it.
    if (s.empty() || s.front() == '/' || s.back() == '/') return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '/') {
            if (s[i + 1] == '/') return false;
        } else if (!isNameChar(s[i])) {
            return false;
        }
    }
    return true;
}

// The argument "what" starts the error message, here and in the helpers below; callers pass the
// command or property word, so the user sees which argument was wrong.
std::string name(std::string_view s, std::string_view what) {
    if (!isName(s)) fault(std::string(what) + ": expected an element name or path like ld2/a1, got " + inQuotes(s));
    return std::string(s);
}

// Splits at the first comma, so "1,2,3" leaves "2,3" for y, which number refuses. An empty half,
// as in "5,", is refused the same way.
std::optional<rt::Point> pointOf(std::string_view s) {
    const auto comma = s.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    auto x = number(s.substr(0, comma));
    auto y = number(s.substr(comma + 1));
    if (!x || !y) return std::nullopt;
    return rt::Point{*x, *y};
}

rt::Point point(std::string_view s, std::string_view what) {
    auto p = pointOf(s);
    if (!p) fault(std::string(what) + ": expected a point X,Y like 120,45.5, got " + inQuotes(s));
    return *p;
}

// @NAME or @NAME+DX,DY.
Target boxCentre(std::string_view s, std::string_view what) {
    Target t{Target::Kind::BoxCentre, {}, {}};
    // Callers have already seen the @ here, so the view is not empty. With "@a1+10,-5" the name
    // becomes a1 and the offset 10,-5. The plus is a separator and not a sign, so an offset to the
    // left is written "@a1+-10,5".
    s.remove_prefix(1);
    const auto plus = s.find('+');
    // Without a plus, find gives npos and substr takes the whole rest as the name; the offset then
    // keeps its default.
    t.name = name(s.substr(0, plus), what);
    if (plus != std::string_view::npos) {
        auto offset = pointOf(s.substr(plus + 1));
        if (!offset) fault(std::string(what) + ": expected an offset DX,DY after + like @a1+10,-5, got " + inQuotes(s));
        t.point = *offset;
    }
    return t;
}

// NAME, X,Y or @NAME+DX,DY.
Target target(std::string_view s, std::string_view what) {
    // The @ has to be tested before the comma, because an offset such as "@a1+10,-5" contains a
    // comma too.
    if (s.starts_with('@')) return boxCentre(s, what);
    if (s.find(',') != std::string_view::npos) return {Target::Kind::Point, {}, point(s, what)};
    return {Target::Kind::Reach, name(s, what), {}};
}

// X,Y or @NAME+DX,DY: a place, never "wherever the pointer reaches".
Target place(std::string_view s, std::string_view what) {
    // A bare name falls through to point, which refuses it for want of a comma.
    if (s.starts_with('@')) return boxCentre(s, what);
    return {Target::Kind::Point, {}, point(s, what)};
}

// The message mentions the lower bound only when it is above 0; for a least of 0, "-1" is simply
// reported as not being a whole number.
int count(std::string_view s, std::string_view what, int least) {
    auto v = whole(s);
    if (!v || *v < least)
        fault(std::string(what) + ": expected a whole number" + (least > 0 ? " of at least " + std::to_string(least) : "") +
              ", got " + inQuotes(s));
    return *v;
}

bool onOff(std::string_view s, std::string_view what) {
    if (s == "on") return true;
    if (s == "off") return false;
    fault(std::string(what) + ": expected on or off, got " + inQuotes(s));
}

bool yesNo(std::string_view s, std::string_view what) {
    if (s == "yes") return true;
    if (s == "no") return false;
    fault(std::string(what) + ": expected yes or no, got " + inQuotes(s));
}

// The words of one line, read from left to right.
class Reader {
public:
    // The words must have been split from this same line, because rest uses their offsets to cut
    // it.
    Reader(std::string_view line, std::vector<Word> words) : line_(line), words_(std::move(words)) {}

    bool more() const { return next_ < words_.size(); }
    std::size_t left() const { return words_.size() - next_; }
    // Looking past the last word gives an empty view and no fault, unlike take.
    std::string_view peek(std::size_t ahead = 0) const {
        return next_ + ahead < words_.size() ? words_[next_ + ahead].text : std::string_view{};
    }
    // The argument completes the message "missing ...", so it names what the user left out.
    std::string_view take(std::string_view what) {
        if (!more()) fault("missing " + std::string(what));
        return words_[next_++].text;
    }
    // Everything from the next word to the end of the line, as written.
    std::string rest(std::string_view what) {
        if (!more()) fault("missing " + std::string(what));
        // Cuts the line itself instead of joining words, so runs of spaces inside the text
        // survive: in "expect log a  b" the text is "a  b" with both spaces. Blanks at the end are
        // dropped.
        std::string_view r = line_.substr(words_[next_].offset);
        while (!r.empty() && (r.back() == ' ' || r.back() == '\t' || r.back() == '\r')) r.remove_suffix(1);
        // Marks the words as used up, so the check in end passes after a text argument.
        next_ = words_.size();
        return std::string(r);
    }
    // Catches surplus words, so "tick 5 6" is an error and the 6 is not silently ignored.
    void end() const {
        if (more()) fault("unexpected " + inQuotes(peek()) + " at the end");
    }

private:
    std::string_view line_;
    std::vector<Word> words_;
    // Index of the next unread word. It never passes words_.size(), which keeps the unsigned
    // subtraction in left from wrapping.
    std::size_t next_ = 0;
};

// The shape of the argument after a property word; elementExpectation uses it to decide how to
// read the argument and which field of the Expectation to fill.
enum class Arg { None, Count, Number, Text, OnOff, Place, Name, Glow };

struct PropertyRow {
    std::string_view word;
    Property property;
    Arg arg;
};

// The element expectations: `expect NAME <word> <argument>`.
constexpr PropertyRow kProperties[] = {
    {"frame", Property::Frame, Arg::Count},
    {"scene", Property::Scene, Arg::Text},
    {"label", Property::Label, Arg::Text},
    {"playing", Property::Playing, Arg::None},
    {"stopped", Property::Stopped, Arg::None},
    {"at", Property::At, Arg::Place},
    {"home", Property::Home, Arg::None},
    {"visible", Property::Visible, Arg::None},
    {"hidden", Property::Hidden, Arg::None},
    {"alpha", Property::Alpha, Arg::Number},
    {"hits", Property::Hits, Arg::OnOff},
    {"glow", Property::Glow, Arg::Glow},
    {"lines", Property::Lines, Arg::Count},
    {"children", Property::Children, Arg::Count},
    {"above", Property::Above, Arg::Name},
    {"absent", Property::Absent, Arg::None},
};

// Null means the word is no property. expectation also relies on this to tell a screen path from a
// property of the element called screen.
const PropertyRow* propertyRow(std::string_view word) {
    for (const auto& row : kProperties)
        if (row.word == word) return &row;
    return nullptr;
}

std::optional<std::uint32_t> colour(std::string_view s) {
    // Exactly six digits after the #, in either case: "#FF0000" gives 0xFF0000. The short form
    // "#F00" is refused.
    if (s.size() != 7 || s[0] != '#') return std::nullopt;
    std::uint32_t v = 0;
    const auto [end, ec] = std::from_chars(s.data() + 1, s.data() + 7, v, 16);
    if (ec != std::errc() || end != s.data() + 7) return std::nullopt;
    return v;
}

// none, or #RRGGBB ALPHA BLURX BLURY STRENGTH QUALITY [inner=yes|no] [knockout=yes|no].
std::optional<rt::Glow> glow(Reader& r) {
    // An empty result means that no glow is wanted, not that reading failed; bad input leaves by
    // fault.
    const std::string_view first = r.take("glow: a colour #RRGGBB or none");
    if (first == "none") return std::nullopt;
    rt::Glow g;
    auto c = colour(first);
    if (!c) fault("glow: expected a colour like #FF0000, got " + inQuotes(first));
    g.color = *c;
    auto value = [&](const char* what) {
        const std::string_view w = r.take(std::string("glow: ") + what + " (glow #RRGGBB ALPHA BLURX BLURY STRENGTH QUALITY)");
        auto v = number(w);
        if (!v) fault(std::string("glow: ") + what + ": expected a number, got " + inQuotes(w));
        return *v;
    };
    g.alpha = value("alpha");
    g.blurX = value("blurX");
    g.blurY = value("blurY");
    g.strength = value("strength");
    g.quality = count(r.take("glow: quality"), "glow: quality", 0);
    // The two flags may come in either order or be left out, which keeps the default of rt::Glow.
    // If one is repeated, the last wins.
    while (r.more()) {
        const std::string_view w = r.take("");
        if (w.starts_with("inner=")) {
            // 6 is the length of "inner=", as 9 is that of "knockout=" below.
            g.inner = yesNo(w.substr(6), "glow: inner");
        } else if (w.starts_with("knockout=")) {
            g.knockout = yesNo(w.substr(9), "glow: knockout");
        } else {
            fault("glow: expected inner=yes|no or knockout=yes|no, got " + inQuotes(w));
        }
    }
    return g;
}

// The caller must have set e.name, since the messages use it. Checks for surplus words itself, so
// expectation returns straight after calling it.
void elementExpectation(Reader& r, Expectation& e) {
    const std::string_view word = r.take("what to expect of " + e.name);
    const PropertyRow* row = propertyRow(word);
    if (!row) fault("unknown expectation " + inQuotes(word) + " for " + e.name);
    e.property = row->property;
    const std::string what = std::string(word);
    switch (row->arg) {
        case Arg::None: break;
        // A frame is at least 1, while lines and children may be expected to be 0.
        case Arg::Count: e.count = count(r.take(what + ": a number"), what, row->property == Property::Frame ? 1 : 0); break;
        case Arg::Number: {
            const std::string_view w = r.take(what + ": a number");
            auto v = number(w);
            if (!v) fault(what + ": expected a number, got " + inQuotes(w));
            e.number = *v;
            break;
        }
        // Takes the rest of the line, so scene names and labels may contain spaces.
        case Arg::Text: e.text = r.rest(what + ": a name"); break;
        case Arg::OnOff: e.on = onOff(r.take(what + ": on or off"), what); break;
        case Arg::Name: e.text = name(r.take(what + ": an element"), what); break;
        case Arg::Glow: e.glow = glow(r); break;
        case Arg::Place: {
            const std::string_view w = r.take("at: X,Y, @NAME+DX,DY or NAME");
            // A bare name is handled here because place refuses it. It becomes Kind::Reach, but
            // for "at" the runner compares registration points and does not look for a spot the
            // pointer can reach.
            e.place = w.starts_with('@') || w.find(',') != std::string_view::npos ? place(w, what)
                                                                                   : Target{Target::Kind::Reach, name(w, what), {}};
            break;
        }
    }
    r.end();
}

// The first word picks the subject, and one that is no keyword is taken as an element path. An
// element whose whole path is a keyword, such as "log", therefore can't be named this way; screen
// is the exception.
Expectation expectation(Reader& r) {
    Expectation e;
    const std::string_view subject = r.take("what to expect");
    if (subject == "slot") {
        e.subject = Subject::Slot;
        e.name = std::string(r.take("slot: ld, ld1 or ld2"));
        if (e.name != "ld" && e.name != "ld1" && e.name != "ld2") fault("slot: expected ld, ld1 or ld2, got " + inQuotes(e.name));
        e.text = std::string(r.take("slot: a screen path or empty"));
        // Stored as an empty string, which is how the runner sees a slot that holds nothing.
        if (e.text == "empty") e.text.clear();
    } else if (subject == "screen" && r.left() == 1 && !propertyRow(r.peek())) {
        // "expect screen none" has one word left that is no property, so it means the screen
        // shown. "expect screen hidden" and "expect screen frame 3" fall through and test the
        // element called screen.
        e.subject = Subject::Screen;
        e.text = std::string(r.take("screen: a screen path or none"));
        if (e.text == "none") e.text.clear();
    } else if (subject == "sound") {
        e.subject = Subject::Sound;
        e.name = std::string(r.take("sound: a sound class"));
        const std::string_view w = r.take("sound: playing N");
        if (w != "playing") fault("sound: expected playing N, got " + inQuotes(w));
        e.count = count(r.take("sound: how many are playing"), "sound playing", 0);
    } else if (subject == "pointer") {
        e.subject = Subject::Pointer;
        e.text = std::string(r.take("pointer: hand or arrow"));
        if (e.text != "hand" && e.text != "arrow") fault("pointer: expected hand or arrow, got " + inQuotes(e.text));
    } else if (subject == "log") {
        e.subject = Subject::Log;
        e.text = r.rest("log: the text of a log line");
    } else if (subject == "logged") {
        e.subject = Subject::Logged;
        e.text = r.rest("logged: the exact log line");
    } else if (subject == "seen") {
        e.subject = Subject::Seen;
        // The number comes before the text because the text runs to the end of the line.
        e.count = count(r.take("seen: how many times"), "seen", 0);
        e.text = r.rest("seen: the text");
    } else if (subject == "quit") {
        e.subject = Subject::Quit;
    } else {
        e.subject = Subject::Element;
        e.name = name(subject, "expect");
        elementExpectation(r, e);
        return e;
    }
    r.end();
    return e;
}

// Expects at least one word; parse skips blank lines before calling it.
Step step(std::string_view line, std::vector<Word> words) {
    Reader r(line, std::move(words));
    Step s;
    s.text = std::string(line);
    const std::string_view cmd = r.take("command");
    if (cmd == "start") {
        s.command = Command::Start;
        s.name = r.more() ? std::string(r.take("")) : "start";
    } else if (cmd == "tick") {
        s.command = Command::Tick;
        s.count = r.more() ? count(r.take(""), "tick", 1) : 1;
        if (s.count > kMaxTicks) fault("tick: at most " + std::to_string(kMaxTicks) + " frames in one step");
    } else if (cmd == "wait") {
        s.command = Command::Wait;
        const std::string_view w = r.take("wait: milliseconds");
        auto ms = number(w);
        if (!ms || *ms < 0 || *ms > kMaxWaitMs)
            fault("wait: expected milliseconds (a number from 0 to " + std::to_string(int(kMaxWaitMs)) + "), got " + inQuotes(w));
        s.ms = *ms;
    } else if (cmd == "settle") {
        s.command = Command::Settle;
    } else if (cmd == "hold") {
        s.command = Command::Hold;
        s.on = onOff(r.take("hold: on or off"), "hold");
    } else if (cmd == "click" || cmd == "press" || cmd == "release" || cmd == "move") {
        s.command = cmd == "click" ? Command::Click : cmd == "press" ? Command::Press : cmd == "release" ? Command::Release : Command::Move;
        s.targets.push_back(target(r.take(std::string(cmd) + ": NAME, X,Y or @NAME+DX,DY"), cmd));
    } else if (cmd == "drag") {
        s.command = Command::Drag;
        // The order matters: the runner takes the first target as the press and the second as the
        // release.
        s.targets.push_back(target(r.take("drag: where the press goes"), cmd));
        s.targets.push_back(target(r.take("drag: where the release goes"), cmd));
    } else if (cmd == "drop") {
        s.command = Command::Drop;
        s.name = name(r.take("drop: the element to drop"), cmd);
        const std::string_view how = r.take("drop: on NAME or at X,Y");
        if (how == "on") {
            // The same as "at @NAME" without an offset.
            s.targets.push_back({Target::Kind::BoxCentre, name(r.take("drop: the element to drop on"), cmd), {}});
        } else if (how == "at") {
            s.targets.push_back(place(r.take("drop: the place X,Y or @NAME+DX,DY"), cmd));
        } else {
            fault("drop: expected on NAME or at X,Y, got " + inQuotes(how));
        }
    } else if (cmd == "scribble") {
        s.command = Command::Scribble;
        s.name = name(r.take("scribble: the element to scribble on"), cmd);
    } else if (cmd == "call") {
        s.command = Command::Call;
        s.name = std::string(r.take("call: a Host operation"));
        // The runner dereferences the lookups of operation and fields without testing them, so
        // unknown names must be refused here.
        if (!hostOperation(s.name)) fault("call: the Host has no operation " + inQuotes(s.name));
        while (r.more()) {
            const std::string_view w = r.take("");
            const auto eq = w.find('=');
            if (eq == std::string_view::npos) fault("call: expected FIELD=VALUE, got " + inQuotes(w));
            const std::string_view field = w.substr(0, eq);
            if (!hostField(field)) fault("call: the Host has no navigation value " + inQuotes(field));
            auto value = whole(w.substr(eq + 1));
            if (!value) fault("call: " + std::string(field) + ": expected a whole number, got " + inQuotes(w.substr(eq + 1)));
            // Kept in written order, and the runner assigns them in that order, so the last value
            // of a repeated field counts.
            s.fields.emplace_back(std::string(field), *value);
        }
    } else if (cmd == "mark") {
        s.command = Command::Mark;
    } else if (cmd == "home" || cmd == "show") {
        s.command = cmd == "home" ? Command::Home : Command::Show;
        s.name = name(r.take(std::string(cmd) + ": an element"), cmd);
    } else if (cmd == "slots") {
        s.command = Command::Slots;
    } else if (cmd == "expect") {
        s.command = Command::Expect;
        s.expect = expectation(r);
        // The end of the line has been checked inside expectation, so the check below is not
        // needed.
        return s;
    } else {
        fault("unknown command " + inQuotes(cmd));
    }
    r.end();
    return s;
}

}  // namespace

// Gives either steps or an error. A script with nothing but blank lines and comments gives
// neither. The result holds its own copies, so the text may go away afterwards.
Parsed parse(std::string_view text) {
    Parsed out;
    int number = 0;
    // Names given to "home" on the lines read so far. They are compared as written.
    std::set<std::string> homes;
    while (!text.empty()) {
        const auto nl = text.find('\n');
        const std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        // Counted before blank and comment lines are skipped, so the number matches what an editor
        // shows.
        ++number;
        auto words = split(line);
        // A # makes a comment only at the start of the first word; later in a line it is plain
        // text, as in the colour of a glow.
        if (words.empty() || words.front().text.starts_with('#')) continue;
        try {
            Step s = step(line, std::move(words));
            s.line = number;
            // Every step but the first needs the program running, and it starts once.
            if (out.steps.empty() != (s.command == Command::Start))
                fault(s.command == Command::Start ? "start: the program is already started" : "start the program first");
            if (s.command == Command::Home) homes.insert(s.name);
            // The runner looks the home up with at(), which throws for an unknown name, so the
            // missing "home" step has to be caught here.
            if (s.command == Command::Expect && s.expect.property == Property::Home && s.expect.subject == Subject::Element &&
                !homes.contains(s.expect.name))
                fault("no home recorded for " + s.expect.name + ": write home " + s.expect.name + " before");
            out.steps.push_back(std::move(s));
        } catch (const Fault& f) {
            out.steps.clear();
            out.error = UsageError{number, f.what()};
            return out;
        }
    }
    return out;
}

}  // namespace player::script
