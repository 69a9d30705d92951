#include "ScreenFileReader.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <set>
#include <system_error>
#include <unordered_map>
#include <utility>

#include <nlohmann/json.hpp>

namespace rt {

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

constexpr std::string_view kFormat = "playroom-screen";
constexpr long long kVersion = 1;

// The longest string a screen file may hold anywhere (a text symbol's text is the longest one).
constexpr std::size_t kMaxStringBytes = 10000;
constexpr std::size_t kMaxPathBytes = 1024;
constexpr std::size_t kMaxNameLength = 64;
constexpr std::size_t kMaxFontNameBytes = 256;
// A file may hold this many JSON values for each item and symbol it is allowed, which bounds the
// tree the parser builds long before the item count is known.
constexpr std::size_t kValuesPerItem = 16;
constexpr std::size_t kMaxMessageBytes = 300;
constexpr std::size_t kMaxQuotedBytes = 64;
constexpr std::size_t kMaxPathShown = 80;

constexpr double kMaxCoordinate = 1e6;
constexpr double kMaxScale = 1000;
constexpr double kMaxBoxSize = 8192;
constexpr double kMaxStrokeWidth = 1000;
constexpr double kMaxTextSize = 1000;

bool isControl(unsigned char c) { return c < 0x20 || c == 0x7f; }

// Cuts UTF-8 text at a character boundary at or before `bytes`.
std::string_view cutUtf8(std::string_view s, std::size_t bytes) {
    if (s.size() <= bytes) return s;
    while (bytes > 0 && (static_cast<unsigned char>(s[bytes]) & 0xC0) == 0x80) --bytes;
    return s.substr(0, bytes);
}

// Text from the file as it appears in a message: quoted, short, and never breaking the line.
std::string inQuotes(std::string_view s) {
    const std::string_view shown = cutUtf8(s, kMaxQuotedBytes);
    std::string out = "\"";
    for (char c : shown) out += isControl(static_cast<unsigned char>(c)) ? '?' : c;
    if (shown.size() < s.size()) out += "...";
    return out + "\"";
}

// Every message is one line of bounded length, whatever the file or the JSON library put in it.
std::string oneLine(std::string_view s) {
    const std::string_view shown = cutUtf8(s, kMaxMessageBytes);
    std::string out;
    out.reserve(shown.size() + 3);
    for (char c : shown) out += isControl(static_cast<unsigned char>(c)) ? ' ' : c;
    if (shown.size() < s.size()) out += "...";
    return out;
}

std::string numberText(double v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return r.ec == std::errc() ? std::string(buf, r.ptr) : std::string("?");
}

std::string numberText(long long v) { return std::to_string(v); }

std::string describe(const json& v) {
    switch (v.type()) {
        case json::value_t::null: return "null";
        case json::value_t::boolean: return v.get<bool>() ? "true" : "false";
        case json::value_t::string: return "a string";
        case json::value_t::array: return "an array";
        case json::value_t::object: return "an object";
        case json::value_t::number_integer: return numberText(static_cast<long long>(v.get<std::int64_t>()));
        case json::value_t::number_unsigned: return std::to_string(v.get<std::uint64_t>());
        case json::value_t::number_float: return numberText(v.get<double>());
        default: return "an unsupported value";
    }
}

std::string lowerExtension(std::string_view file) {
    const std::size_t slash = file.rfind('/');
    const std::size_t dot = file.rfind('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
    std::string ext(file.substr(dot));
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

// Class and symbol names: printable ASCII without spaces or quotes; "/" is allowed ("jy1/5").
bool isClassName(std::string_view s) {
    if (s.empty() || s.size() > kMaxNameLength) return false;
    return std::all_of(s.begin(), s.end(), [](char c) { return c > 0x20 && c < 0x7f && c != '"' && c != '\''; });
}

bool isInstanceName(std::string_view s) {
    if (s.size() > kMaxNameLength) return false;
    return std::all_of(s.begin(), s.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// Scene and label names: 1 to 64 characters of any script, no control characters.
bool isFrameName(std::string_view s) {
    std::size_t chars = 0;
    for (char c : s) {
        if (isControl(static_cast<unsigned char>(c))) return false;
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++chars;
    }
    return chars >= 1 && chars <= kMaxNameLength;
}

constexpr std::string_view kClassNameRule = "expected 1 to 64 printable ASCII characters without spaces or quotes";

// Where a value sits in the file, e.g. library.Btn.items[2].fill. Each level points at its parent,
// so a level must be a named local of the code reading it (never a temporary that a child outlives);
// the text is spelled out only for a message.
class Where {
public:
    Where() = default;
    Where field(std::string_view key) const { return Where(this, key, 0, false); }
    Where item(std::size_t index) const { return Where(this, {}, index, true); }

    std::string str() const {
        std::vector<const Where*> chain;
        for (const Where* w = this; w->parent_ != nullptr; w = w->parent_) chain.push_back(w);
        std::string out;
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            const Where& w = **it;
            if (w.isIndex_) {
                out += "[" + std::to_string(w.index_) + "]";
            } else {
                if (!out.empty()) out += '.';
                out += w.key_;
            }
        }
        return out.empty() ? std::string("top level") : out;
    }

private:
    Where(const Where* parent, std::string_view key, std::size_t index, bool isIndex)
        : parent_(parent), key_(key), index_(index), isIndex_(isIndex) {}
    const Where* parent_ = nullptr;
    std::string_view key_;
    std::size_t index_ = 0;
    bool isIndex_ = false;
};

// Builds the JSON tree while parsing and stops at the first value past the limits, so a hostile file
// never becomes a deep or huge tree (copying, comparing and printing a tree recurse). It also
// refuses a key given twice in one object, which the JSON library would silently overwrite.
class LimitedTreeBuilder {
public:
    LimitedTreeBuilder(json& root, int maxDepth, std::size_t maxValues)
        : root_(root), maxDepth_(maxDepth), maxValues_(maxValues) {}

    const std::string& error() const { return error_; }

    bool null() { return place(json(nullptr)) != nullptr; }
    bool boolean(bool v) { return place(json(v)) != nullptr; }
    bool number_integer(json::number_integer_t v) { return place(json(v)) != nullptr; }
    bool number_unsigned(json::number_unsigned_t v) { return place(json(v)) != nullptr; }
    bool number_float(json::number_float_t v, const json::string_t& /*text*/) { return place(json(v)) != nullptr; }
    bool string(json::string_t& v) {
        if (v.size() > kMaxStringBytes) return refuse(path(true), "string longer than " + std::to_string(kMaxStringBytes) + " bytes");
        return place(json(std::move(v))) != nullptr;
    }
    bool binary(json::binary_t& /*v*/) { return refuse(path(true), "binary data is not allowed"); }

    bool start_object(std::size_t /*size*/) { return open(json::value_t::object); }
    bool start_array(std::size_t /*size*/) { return open(json::value_t::array); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }

    bool key(json::string_t& k) {
        Level& top = levels_.back();
        if (k.size() > kMaxStringBytes) return refuse(path(false), "key longer than " + std::to_string(kMaxStringBytes) + " bytes");
        auto [it, inserted] = top.value->get_ref<json::object_t&>().try_emplace(std::move(k), nullptr);
        if (!inserted) return refuse(path(false), "key " + inQuotes(it->first) + " given twice");
        top.member = &it->second;
        top.key = &it->first;
        return true;
    }

    bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const nlohmann::detail::exception& e) {
        // The library's text reads "[json.exception.parse_error.101] parse error at line 1, column 2: ...".
        std::string_view what = e.what();
        if (const std::size_t close = what.find("] "); close != std::string_view::npos) what.remove_prefix(close + 2);
        constexpr std::string_view kParseError = "parse error ";
        if (what.substr(0, kParseError.size()) == kParseError) {
            what.remove_prefix(kParseError.size());
            error_ = "invalid JSON " + std::string(what);
        } else {
            error_ = "invalid JSON: " + std::string(what);
        }
        return false;
    }

private:
    struct Level {
        json* value = nullptr;             // the open object or array
        json* member = nullptr;            // object: the value of the last key
        const std::string* key = nullptr;  // object: the last key
        std::size_t count = 0;             // array: elements so far
    };

    bool refuse(const std::string& where, const std::string& what) {
        error_ = where + ": " + what;
        return false;
    }

    // The position of the open value at each level, and with `next` the place of the value to come.
    std::string path(bool next) const {
        std::string out;
        const std::size_t n = levels_.size();
        for (std::size_t i = 0; i < n; ++i) {
            const bool last = i + 1 == n;
            if (last && !next) break;
            const Level& l = levels_[i];
            if (l.value->is_array()) {
                out += "[" + std::to_string(last ? l.count : l.count - 1) + "]";
            } else if (l.key != nullptr) {
                if (!out.empty()) out += '.';
                out += *l.key;
            }
            if (out.size() > kMaxPathShown) return std::string(cutUtf8(out, kMaxPathShown)) + "...";
        }
        return out.empty() ? std::string("top level") : out;
    }

    json* place(json&& v) {
        if (++values_ > maxValues_) {
            refuse(path(true), "more than " + std::to_string(maxValues_) + " JSON values in the file");
            return nullptr;
        }
        if (levels_.empty()) {
            root_ = std::move(v);
            return &root_;
        }
        Level& top = levels_.back();
        if (top.value->is_array()) {
            top.value->get_ref<json::array_t&>().push_back(std::move(v));
            ++top.count;
            return &top.value->get_ref<json::array_t&>().back();
        }
        *top.member = std::move(v);
        return top.member;
    }

    bool open(json::value_t type) {
        if (levels_.size() >= static_cast<std::size_t>(std::max(maxDepth_, 0)))
            return refuse(path(true), "JSON nested deeper than " + std::to_string(maxDepth_) + " levels");
        json* v = place(json(type));
        if (v == nullptr) return false;
        levels_.push_back({v, nullptr, nullptr, 0});
        return true;
    }

    bool close() {
        levels_.pop_back();
        return true;
    }

    json& root_;
    int maxDepth_;
    std::size_t maxValues_;
    std::size_t values_ = 0;
    std::vector<Level> levels_;
    std::string error_;
};

enum class Need { Optional, Required };

struct IntRange {
    long long lo, hi;
};

struct NumberRange {
    double lo, hi;
    bool aboveLo = false;  // the lower bound itself is outside
};

constexpr NumberRange kCoordinate{-kMaxCoordinate, kMaxCoordinate};
constexpr NumberRange kScale{-kMaxScale, kMaxScale};
constexpr NumberRange kAlpha{0, 1};
constexpr NumberRange kAnyFinite{std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max()};
constexpr NumberRange kBoxSize{0, kMaxBoxSize, true};
constexpr NumberRange kLength{0, kMaxCoordinate};

const json* member(const json& object, std::string_view key) {
    const auto& map = object.get_ref<const json::object_t&>();
    const auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

// Checks a document against the format and fills a ScreenDocument; the first fault ends the read.
class Reader {
public:
    Reader(const fs::path& installDir, const ReadLimits& limits) : installDir_(installDir), limits_(limits) {}

    bool readDocument(const json& root, ScreenDocument& doc);
    const std::string& error() const { return error_; }

private:
    bool fail(const Where& w, std::string_view what) {
        error_ = w.str() + ": " + std::string(what);
        return false;
    }

    // Generic fields.
    bool isObject(const json& v, const Where& w);
    bool onlyKeys(const json& object, const Where& w, std::initializer_list<std::string_view> keys);
    bool present(const json* v, const Where& w, std::string_view key, Need need);
    bool wholeNumber(const json& v, const Where& w, IntRange range, long long& out);
    bool readInt(const json& object, const Where& w, std::string_view key, IntRange range, int& out,
                 Need need = Need::Optional);
    bool number(const json& v, const Where& w, NumberRange range, double& out);
    bool readNumber(const json& object, const Where& w, std::string_view key, NumberRange range, double& out,
                    Need need = Need::Optional);
    bool readBool(const json& object, const Where& w, std::string_view key, bool& out);
    bool readString(const json& object, const Where& w, std::string_view key, std::string& out,
                    Need need = Need::Optional);
    bool readColour(const json& object, const Where& w, std::string_view key, std::optional<Rgb>& out);
    bool readArray(const json& object, const Where& w, std::string_view key, const json*& out,
                   Need need = Need::Optional);
    bool readAsset(const json& object, const Where& w, std::string_view key, std::initializer_list<std::string_view> exts,
                   std::string& file, fs::path& resolved);
    bool countItems(const Where& w, std::size_t n);

    // The parts of a screen.
    bool readStage(const json& v, const Where& w, StageDef& out);
    bool readFonts(const json& v, const Where& w, std::vector<fs::path>& out);
    bool readLibrary(const json& v, const Where& w, ScreenDocument& doc);
    bool readSymbol(const json& v, const Where& w, SymbolDef& out);
    bool readButton(const json& v, const Where& w, ButtonDef& out);
    bool readShape(const json& v, const Where& w, ShapeDef& out);
    bool readShapeItem(const json& v, const Where& w, ShapeItem& out, Box& bounds);
    bool readNumbers(const json& v, const Where& w, std::string_view form, std::initializer_list<NumberRange> ranges,
                     double* out);
    bool readPath(std::string_view text, const Where& w, ShapeItem& out, Box& box);
    bool readPicture(const json& v, const Where& w, PictureDef& out);
    bool readText(const json& v, const Where& w, TextDef& out);
    bool readTimeline(const json* v, const Where& w, TimelineDef& out);
    bool readScenes(const json& v, const Where& w, TimelineDef& out);
    bool readLabels(const json& v, const Where& w, TimelineDef& out);
    bool readPlacement(const json& v, const Where& w, int frames, PlacementDef& out);
    bool readTransform(const json& object, const Where& w, Key& key);
    bool readCommand(const json& v, const Where& w, int frames, CommandDef& out);
    bool readFrameSound(const json& v, const Where& w, int frames, FrameSoundDef& out);

    // Checks over the whole document.
    bool checkReferences(const ScreenDocument& doc);
    bool checkTimelineReferences(const ScreenDocument& doc, const TimelineDef& t, const Where& w);
    bool checkLook(const ScreenDocument& doc, std::string_view look, const Where& w);
    bool checkNesting(const ScreenDocument& doc);

    const fs::path& installDir_;
    const ReadLimits& limits_;
    std::size_t items_ = 0;
    std::string error_;
};

bool Reader::isObject(const json& v, const Where& w) {
    return v.is_object() || fail(w, "expected an object, got " + describe(v));
}

bool Reader::onlyKeys(const json& object, const Where& w, std::initializer_list<std::string_view> keys) {
    for (const auto& [key, value] : object.get_ref<const json::object_t&>()) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) return fail(w, "unknown key " + inQuotes(key));
    }
    return true;
}

bool Reader::present(const json* v, const Where& w, std::string_view key, Need need) {
    if (v != nullptr || need == Need::Optional) return true;
    return fail(w, "missing \"" + std::string(key) + "\"");
}

bool Reader::wholeNumber(const json& v, const Where& w, IntRange range, long long& out) {
    if (v.is_number_unsigned()) {
        const std::uint64_t u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(LLONG_MAX)) return fail(w, std::to_string(u) + " is too large");
        out = static_cast<long long>(u);
    } else if (v.is_number_integer()) {
        out = v.get<std::int64_t>();
    } else if (v.is_number_float()) {
        const double d = v.get<double>();
        if (!std::isfinite(d) || d != std::floor(d)) return fail(w, "expected a whole number, got " + describe(v));
        if (std::abs(d) > 9e18) return fail(w, numberText(d) + " is too large");
        out = static_cast<long long>(d);
    } else {
        return fail(w, "expected a whole number, got " + describe(v));
    }
    if (out < range.lo || out > range.hi)
        return fail(w, numberText(out) + " is outside " + numberText(range.lo) + ".." + numberText(range.hi));
    return true;
}

bool Reader::readInt(const json& object, const Where& w, std::string_view key, IntRange range, int& out, Need need) {
    const json* v = member(object, key);
    if (!present(v, w, key, need)) return false;
    if (v == nullptr) return true;
    long long n = 0;
    if (!wholeNumber(*v, w.field(key), range, n)) return false;
    out = static_cast<int>(n);  // every range given here lies within int
    return true;
}

bool Reader::number(const json& v, const Where& w, NumberRange range, double& out) {
    if (!v.is_number()) return fail(w, "expected a number, got " + describe(v));
    const double d = v.get<double>();
    if (!std::isfinite(d)) return fail(w, "expected a finite number");
    const bool belowLo = range.aboveLo ? d <= range.lo : d < range.lo;
    if (belowLo || d > range.hi) {
        if (range.aboveLo)
            return fail(w, numberText(d) + " is outside " + numberText(range.lo) + ".." + numberText(range.hi) +
                               " (it must be more than " + numberText(range.lo) + ")");
        return fail(w, numberText(d) + " is outside " + numberText(range.lo) + ".." + numberText(range.hi));
    }
    out = d;
    return true;
}

bool Reader::readNumber(const json& object, const Where& w, std::string_view key, NumberRange range, double& out,
                        Need need) {
    const json* v = member(object, key);
    if (!present(v, w, key, need)) return false;
    return v == nullptr || number(*v, w.field(key), range, out);
}

bool Reader::readBool(const json& object, const Where& w, std::string_view key, bool& out) {
    const json* v = member(object, key);
    if (v == nullptr) return true;
    if (!v->is_boolean()) return fail(w.field(key), "expected true or false, got " + describe(*v));
    out = v->get<bool>();
    return true;
}

bool Reader::readString(const json& object, const Where& w, std::string_view key, std::string& out, Need need) {
    const json* v = member(object, key);
    if (!present(v, w, key, need)) return false;
    if (v == nullptr) return true;
    if (!v->is_string()) return fail(w.field(key), "expected a string, got " + describe(*v));
    out = v->get_ref<const std::string&>();
    return true;
}

bool Reader::readColour(const json& object, const Where& w, std::string_view key, std::optional<Rgb>& out) {
    std::string text;
    if (!readString(object, w, key, text)) return false;
    if (member(object, key) == nullptr) return true;
    const auto hex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    if (text.size() != 7 || text[0] != '#' || !std::all_of(text.begin() + 1, text.end(), hex))
        return fail(w.field(key), "expected a colour like \"#ff8800\", got " + inQuotes(text));
    Rgb c;
    c.value = static_cast<std::uint32_t>(std::stoul(text.substr(1), nullptr, 16));
    out = c;
    return true;
}

bool Reader::readArray(const json& object, const Where& w, std::string_view key, const json*& out, Need need) {
    out = member(object, key);
    if (!present(out, w, key, need)) return false;
    if (out != nullptr && !out->is_array()) return fail(w.field(key), "expected an array, got " + describe(*out));
    return true;
}

bool Reader::readAsset(const json& object, const Where& w, std::string_view key,
                       std::initializer_list<std::string_view> exts, std::string& file, fs::path& resolved) {
    if (!readString(object, w, key, file, Need::Required)) return false;
    const std::string ext = lowerExtension(file);
    if (std::find(exts.begin(), exts.end(), ext) == exts.end()) {
        std::string list;
        for (auto it = exts.begin(); it != exts.end(); ++it)
            list += (it == exts.begin() ? "" : it + 1 == exts.end() ? " or " : ", ") + std::string(*it);
        return fail(w.field(key), "expected a " + list + " file, got " + inQuotes(file));
    }
    std::string why;
    resolved = resolveInInstall(installDir_, file, why);
    if (resolved.empty()) return fail(w.field(key), why);
    return true;
}

bool Reader::countItems(const Where& w, std::size_t n) {
    if (n > limits_.maxItems || items_ > limits_.maxItems - n)
        return fail(w, "the file holds more than " + std::to_string(limits_.maxItems) + " items");
    items_ += n;
    return true;
}

bool Reader::readDocument(const json& root, ScreenDocument& doc) {
    const Where top;
    if (!isObject(root, top)) return false;
    // A file that is no screen file at all says so before anything else.
    std::string format;
    if (!readString(root, top, "format", format, Need::Required)) return false;
    if (format != kFormat) return fail(top.field("format"), "expected \"playroom-screen\", got " + inQuotes(format));
    const json* version = member(root, "version");
    if (!present(version, top, "version", Need::Required)) return false;
    long long v = 0;
    if (!wholeNumber(*version, top.field("version"), {LLONG_MIN, LLONG_MAX}, v)) return false;
    if (v != kVersion) return fail(top.field("version"), "version " + std::to_string(v) + " is not supported (expected 1)");

    if (!onlyKeys(root, top, {"format", "version", "class", "stage", "fonts", "library", "timeline"})) return false;
    if (!readString(root, top, "class", doc.className, Need::Required)) return false;
    if (!isClassName(doc.className)) return fail(top.field("class"), std::string(kClassNameRule));
    if (const json* stage = member(root, "stage")) {
        doc.stage.emplace();
        if (!readStage(*stage, top.field("stage"), *doc.stage)) return false;
    }
    if (const json* fonts = member(root, "fonts")) {
        if (!readFonts(*fonts, top.field("fonts"), doc.fonts)) return false;
    }
    const json* library = member(root, "library");
    if (!present(library, top, "library", Need::Required)) return false;
    if (!readLibrary(*library, top.field("library"), doc)) return false;
    if (!readTimeline(member(root, "timeline"), top.field("timeline"), doc.timeline)) return false;
    return checkReferences(doc) && checkNesting(doc);
}

bool Reader::readStage(const json& v, const Where& w, StageDef& out) {
    return isObject(v, w) && onlyKeys(v, w, {"width", "height", "fps"}) &&
           readInt(v, w, "width", {64, 8192}, out.width) && readInt(v, w, "height", {64, 8192}, out.height) &&
           readNumber(v, w, "fps", {1, 120}, out.fps);
}

bool Reader::readFonts(const json& v, const Where& w, std::vector<fs::path>& out) {
    if (!v.is_array()) return fail(w, "expected an array, got " + describe(v));
    if (!countItems(w, v.size())) return false;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const Where at = w.item(i);
        const json& font = v[i];
        if (!font.is_string()) return fail(at, "expected a string, got " + describe(font));
        const std::string& file = font.get_ref<const std::string&>();
        const std::string ext = lowerExtension(file);
        if (ext != ".ttf" && ext != ".otf" && ext != ".ttc")
            return fail(at, "expected a .ttf, .otf or .ttc file, got " + inQuotes(file));
        std::string why;
        fs::path resolved = resolveInInstall(installDir_, file, why);
        if (resolved.empty()) return fail(at, why);
        out.push_back(std::move(resolved));
    }
    return true;
}

bool Reader::readLibrary(const json& v, const Where& w, ScreenDocument& doc) {
    if (!isObject(v, w)) return false;
    if (v.size() > limits_.maxSymbols)
        return fail(w, std::to_string(v.size()) + " symbols, more than the limit of " + std::to_string(limits_.maxSymbols));
    for (const auto& [name, value] : v.get_ref<const json::object_t&>()) {
        if (!isClassName(name)) return fail(w, "bad symbol name " + inQuotes(name) + ": " + std::string(kClassNameRule));
        SymbolDef symbol;
        symbol.name = name;
        if (!readSymbol(value, w.field(name), symbol)) return false;
        doc.library.emplace(name, std::move(symbol));
    }
    return true;
}

bool Reader::readSymbol(const json& v, const Where& w, SymbolDef& out) {
    if (!isObject(v, w)) return false;
    std::string kind;
    if (!readString(v, w, "kind", kind, Need::Required)) return false;
    if (kind == "clip") {
        out.kind = SymbolKind::Clip;
        ClipDef clip;
        if (!onlyKeys(v, w, {"kind", "timeline"}) || !readTimeline(member(v, "timeline"), w.field("timeline"), clip.timeline))
            return false;
        out.def = std::move(clip);
    } else if (kind == "button") {
        out.kind = SymbolKind::Button;
        ButtonDef button;
        if (!readButton(v, w, button)) return false;
        out.def = std::move(button);
    } else if (kind == "shape") {
        out.kind = SymbolKind::Shape;
        ShapeDef shape;
        if (!readShape(v, w, shape)) return false;
        out.def = std::move(shape);
    } else if (kind == "picture") {
        out.kind = SymbolKind::Picture;
        PictureDef picture;
        if (!readPicture(v, w, picture)) return false;
        out.def = std::move(picture);
    } else if (kind == "text") {
        out.kind = SymbolKind::Text;
        TextDef text;
        if (!readText(v, w, text)) return false;
        out.def = std::move(text);
    } else if (kind == "sound") {
        out.kind = SymbolKind::Sound;
        SoundDef sound;
        if (!onlyKeys(v, w, {"kind", "file"}) || !readAsset(v, w, "file", {".wav", ".ogg"}, sound.file, sound.resolved))
            return false;
        out.def = std::move(sound);
    } else {
        return fail(w.field("kind"),
                    "unknown kind " + inQuotes(kind) + " (expected clip, button, shape, picture, text or sound)");
    }
    return true;
}

bool Reader::readButton(const json& v, const Where& w, ButtonDef& out) {
    if (!onlyKeys(v, w, {"kind", "up", "over", "down", "hit"})) return false;
    if (!readString(v, w, "up", out.up, Need::Required)) return false;
    out.over = out.down = out.hit = out.up;
    return readString(v, w, "over", out.over) && readString(v, w, "down", out.down) && readString(v, w, "hit", out.hit);
}

bool Reader::readShape(const json& v, const Where& w, ShapeDef& out) {
    const json* items = nullptr;
    if (!onlyKeys(v, w, {"kind", "items"}) || !readArray(v, w, "items", items, Need::Required)) return false;
    const Where at = w.field("items");
    if (!countItems(at, items->size())) return false;
    out.items.resize(items->size());
    for (std::size_t i = 0; i < items->size(); ++i) {
        if (!readShapeItem((*items)[i], at.item(i), out.items[i], out.bounds)) return false;
    }
    return true;
}

bool Reader::readNumbers(const json& v, const Where& w, std::string_view form, std::initializer_list<NumberRange> ranges,
                         double* out) {
    if (!v.is_array() || v.size() != ranges.size()) return fail(w, "expected " + std::string(form));
    std::size_t i = 0;
    for (const NumberRange& range : ranges) {
        if (!number(v[i], w.item(i), range, out[i])) return false;
        ++i;
    }
    return true;
}

bool Reader::readShapeItem(const json& v, const Where& w, ShapeItem& out, Box& bounds) {
    if (!isObject(v, w) || !onlyKeys(v, w, {"rect", "radius", "ellipse", "polygon", "path", "fill", "fillAlpha",
                                            "stroke", "strokeAlpha", "strokeWidth"}))
        return false;
    const json* rect = member(v, "rect");
    const json* ellipse = member(v, "ellipse");
    const json* polygon = member(v, "polygon");
    const json* path = member(v, "path");
    if ((rect != nullptr) + (ellipse != nullptr) + (polygon != nullptr) + (path != nullptr) != 1)
        return fail(w, "expected exactly one of \"rect\", \"ellipse\", \"polygon\" or \"path\"");
    if (rect == nullptr && member(v, "radius") != nullptr) return fail(w.field("radius"), "only a rect has a radius");

    Box box;
    if (rect != nullptr || ellipse != nullptr) {
        out.type = rect != nullptr ? ShapeItem::Type::Rect : ShapeItem::Type::Ellipse;
        double xywh[4];
        const Where at = w.field(rect != nullptr ? "rect" : "ellipse");
        if (!readNumbers(rect != nullptr ? *rect : *ellipse, at, "[x, y, width, height]",
                         {kCoordinate, kCoordinate, kLength, kLength}, xywh))
            return false;
        out.x = xywh[0];
        out.y = xywh[1];
        out.w = xywh[2];
        out.h = xywh[3];
        if (!readNumber(v, w, "radius", kLength, out.radius)) return false;
        box = Box::of(out.x, out.y, out.w, out.h);
    } else if (polygon != nullptr) {
        out.type = ShapeItem::Type::Polygon;
        const Where at = w.field("polygon");
        if (!polygon->is_array() || polygon->size() < 3) return fail(at, "expected 3 or more points [[x, y], ...]");
        if (!countItems(at, polygon->size())) return false;
        out.points.resize(polygon->size());
        for (std::size_t i = 0; i < polygon->size(); ++i) {
            double xy[2];
            if (!readNumbers((*polygon)[i], at.item(i), "a point [x, y]", {kCoordinate, kCoordinate}, xy)) return false;
            out.points[i] = {xy[0], xy[1]};
            box.add(out.points[i]);
        }
    } else {
        out.type = ShapeItem::Type::Path;
        if (!path->is_string()) return fail(w.field("path"), "expected a string, got " + describe(*path));
        if (!readPath(path->get_ref<const std::string&>(), w.field("path"), out, box)) return false;
    }

    double fillAlpha = 1, strokeAlpha = 1;
    if (!readColour(v, w, "fill", out.fill) || !readNumber(v, w, "fillAlpha", kAlpha, fillAlpha) ||
        !readColour(v, w, "stroke", out.stroke) || !readNumber(v, w, "strokeAlpha", kAlpha, strokeAlpha) ||
        !readNumber(v, w, "strokeWidth", {0, kMaxStrokeWidth, true}, out.strokeWidth))
        return false;
    if (!out.fill && member(v, "fillAlpha") != nullptr) return fail(w.field("fillAlpha"), "given without \"fill\"");
    if (!out.stroke && member(v, "strokeAlpha") != nullptr) return fail(w.field("strokeAlpha"), "given without \"stroke\"");
    if (!out.stroke && member(v, "strokeWidth") != nullptr) return fail(w.field("strokeWidth"), "given without \"stroke\"");
    if (out.fill) out.fill->alpha = fillAlpha;
    if (out.stroke) {
        out.stroke->alpha = strokeAlpha;
        box = box.grown(out.strokeWidth / 2);
    }
    bounds.add(box);
    return true;
}

// Path text: absolute commands M, L, Q, C and Z, each followed by its numbers, separated by spaces
// or commas ("M 0 0 L 10,0 Q 20 0 20 10 Z"); a command letter may also touch its first number.
bool Reader::readPath(std::string_view text, const Where& w, ShapeItem& out, Box& box) {
    const auto isSeparator = [](char c) { return c == ' ' || c == ',' || c == '\t' || c == '\n' || c == '\r'; };
    std::size_t pos = 0;
    const auto skip = [&] {
        while (pos < text.size() && isSeparator(text[pos])) ++pos;
    };
    const auto at = [&](std::size_t p) { return " at character " + std::to_string(p + 1); };
    skip();
    while (pos < text.size()) {
        PathCommand command;
        int points = 0;
        const char letter = text[pos];
        switch (letter) {
            case 'M': command.op = PathCommand::Op::Move; points = 1; break;
            case 'L': command.op = PathCommand::Op::Line; points = 1; break;
            case 'Q': command.op = PathCommand::Op::Quad; points = 2; break;
            case 'C': command.op = PathCommand::Op::Cubic; points = 3; break;
            case 'Z': command.op = PathCommand::Op::Close; points = 0; break;
            default: return fail(w, "expected one of the commands M, L, Q, C, Z" + at(pos));
        }
        if (out.path.empty() && letter != 'M') return fail(w, "a path must start with M");
        ++pos;
        for (int i = 0; i < points * 2; ++i) {
            skip();
            const std::size_t start = pos;
            double value = 0;
            const auto [end, ec] = std::from_chars(text.data() + pos, text.data() + text.size(), value);
            if (ec != std::errc() || !std::isfinite(value) || std::abs(value) > kMaxCoordinate)
                return fail(w, "expected a number from -1e+06 to 1e+06" + at(start));
            pos = static_cast<std::size_t>(end - text.data());
            double& coord = i % 2 == 0 ? command.p[i / 2].x : command.p[i / 2].y;
            coord = value;
        }
        for (int i = 0; i < points; ++i) box.add(command.p[i]);
        if (!countItems(w, 1)) return false;
        out.path.push_back(command);
        skip();
    }
    if (out.path.empty()) return fail(w, "a path must start with M");
    return true;
}

bool Reader::readPicture(const json& v, const Where& w, PictureDef& out) {
    return onlyKeys(v, w, {"kind", "file", "width", "height"}) &&
           readAsset(v, w, "file", {".png", ".svg"}, out.file, out.resolved) &&
           readNumber(v, w, "width", kBoxSize, out.width, Need::Required) &&
           readNumber(v, w, "height", kBoxSize, out.height, Need::Required);
}

bool Reader::readText(const json& v, const Where& w, TextDef& out) {
    if (!onlyKeys(v, w, {"kind", "text", "font", "size", "bold", "color", "width", "height", "align"}) ||
        !readString(v, w, "text", out.text, Need::Required) || !readString(v, w, "font", out.font, Need::Required))
        return false;
    if (out.font.empty() || out.font.size() > kMaxFontNameBytes ||
        std::any_of(out.font.begin(), out.font.end(), [](char c) { return isControl(static_cast<unsigned char>(c)); }))
        return fail(w.field("font"), "expected a font family name of 1 to 256 bytes");
    std::optional<Rgb> color;
    std::string align = "left";
    if (!readNumber(v, w, "size", {1, kMaxTextSize}, out.size) || !readBool(v, w, "bold", out.bold) ||
        !readColour(v, w, "color", color) || !readNumber(v, w, "width", kBoxSize, out.width, Need::Required) ||
        !readNumber(v, w, "height", kBoxSize, out.height, Need::Required) || !readString(v, w, "align", align))
        return false;
    if (color) out.color = *color;
    if (align == "left") out.align = TextAlign::Left;
    else if (align == "center") out.align = TextAlign::Center;
    else if (align == "right") out.align = TextAlign::Right;
    else return fail(w.field("align"), "expected \"left\", \"center\" or \"right\", got " + inQuotes(align));
    return true;
}

bool Reader::readTimeline(const json* v, const Where& w, TimelineDef& out) {
    out = {};
    if (v == nullptr) {
        out.scenes.push_back({"scene1", 1, 1});
        return true;
    }
    if (!isObject(*v, w) || !onlyKeys(*v, w, {"frames", "scenes", "labels", "place", "commands", "sounds"}) ||
        !readInt(*v, w, "frames", {1, limits_.maxFrames}, out.frames) || !readScenes(*v, w, out) ||
        !readLabels(*v, w, out))
        return false;

    const json* list = nullptr;
    if (!readArray(*v, w, "place", list)) return false;
    if (list != nullptr) {
        const Where at = w.field("place");
        if (!countItems(at, list->size())) return false;
        out.placements.resize(list->size());
        for (std::size_t i = 0; i < list->size(); ++i) {
            if (!readPlacement((*list)[i], at.item(i), out.frames, out.placements[i])) return false;
        }
    }
    if (!readArray(*v, w, "commands", list)) return false;
    if (list != nullptr) {
        const Where at = w.field("commands");
        if (!countItems(at, list->size())) return false;
        out.commands.resize(list->size());
        for (std::size_t i = 0; i < list->size(); ++i) {
            if (!readCommand((*list)[i], at.item(i), out.frames, out.commands[i])) return false;
        }
    }
    if (!readArray(*v, w, "sounds", list)) return false;
    if (list != nullptr) {
        const Where at = w.field("sounds");
        if (!countItems(at, list->size())) return false;
        out.sounds.resize(list->size());
        for (std::size_t i = 0; i < list->size(); ++i) {
            if (!readFrameSound((*list)[i], at.item(i), out.frames, out.sounds[i])) return false;
        }
    }
    return true;
}

bool Reader::readScenes(const json& v, const Where& w, TimelineDef& out) {
    const json* scenes = nullptr;
    if (!readArray(v, w, "scenes", scenes)) return false;
    if (scenes == nullptr) {
        out.scenes.push_back({"scene1", 1, out.frames});
        return true;
    }
    const Where at = w.field("scenes");
    if (!countItems(at, scenes->size())) return false;
    std::set<std::string, std::less<>> names;
    long long total = 0;
    for (std::size_t i = 0; i < scenes->size(); ++i) {
        const Where here = at.item(i);
        const json& s = (*scenes)[i];
        SceneDef scene;
        if (!isObject(s, here) || !onlyKeys(s, here, {"name", "frames"}) ||
            !readString(s, here, "name", scene.name, Need::Required) ||
            !readInt(s, here, "frames", {1, limits_.maxFrames}, scene.count, Need::Required))
            return false;
        if (!isFrameName(scene.name)) return fail(here.field("name"), "expected 1 to 64 characters");
        if (!names.insert(scene.name).second) return fail(here.field("name"), "scene " + inQuotes(scene.name) + " given twice");
        scene.first = static_cast<int>(std::min<long long>(total + 1, INT_MAX));
        total += scene.count;
        out.scenes.push_back(std::move(scene));
    }
    if (total != out.frames)
        return fail(at, "the scenes have " + std::to_string(total) + " frames in all, but the timeline has " +
                            std::to_string(out.frames));
    return true;
}

bool Reader::readLabels(const json& v, const Where& w, TimelineDef& out) {
    const json* labels = nullptr;
    if (!readArray(v, w, "labels", labels)) return false;
    if (labels == nullptr) return true;
    const Where at = w.field("labels");
    if (!countItems(at, labels->size())) return false;
    std::unordered_map<int, std::size_t> byFrame;
    std::set<std::pair<std::size_t, std::string>, std::less<>> inScene;
    for (std::size_t i = 0; i < labels->size(); ++i) {
        const Where here = at.item(i);
        const json& l = (*labels)[i];
        LabelDef label;
        if (!isObject(l, here) || !onlyKeys(l, here, {"name", "frame"}) ||
            !readString(l, here, "name", label.name, Need::Required) ||
            !readInt(l, here, "frame", {1, out.frames}, label.frame, Need::Required))
            return false;
        if (!isFrameName(label.name)) return fail(here.field("name"), "expected 1 to 64 characters");
        if (const auto [it, fresh] = byFrame.emplace(label.frame, i); !fresh)
            return fail(here.field("frame"), "frame " + std::to_string(label.frame) + " already has label " +
                                                 inQuotes(out.labels[it->second].name));
        // Scenes are in frame order and cover every frame, so the last one starting at or before the
        // label's frame holds it.
        const auto scene = std::upper_bound(out.scenes.begin(), out.scenes.end(), label.frame,
                                            [](int f, const SceneDef& s) { return f < s.first; });
        const std::size_t sceneIndex = static_cast<std::size_t>(scene - out.scenes.begin()) - 1;
        if (!inScene.emplace(sceneIndex, label.name).second)
            return fail(here.field("name"), "label " + inQuotes(label.name) + " appears twice in scene " +
                                                inQuotes(out.scenes[sceneIndex].name));
        out.labels.push_back(std::move(label));
    }
    std::stable_sort(out.labels.begin(), out.labels.end(),
                     [](const LabelDef& a, const LabelDef& b) { return a.frame < b.frame; });
    return true;
}

bool Reader::readTransform(const json& object, const Where& w, Key& key) {
    return readNumber(object, w, "x", kCoordinate, key.x) && readNumber(object, w, "y", kCoordinate, key.y) &&
           readNumber(object, w, "scaleX", kScale, key.scaleX) && readNumber(object, w, "scaleY", kScale, key.scaleY) &&
           readNumber(object, w, "rotation", kAnyFinite, key.rotation) &&
           readNumber(object, w, "alpha", kAlpha, key.alpha);
}

bool Reader::readPlacement(const json& v, const Where& w, int frames, PlacementDef& out) {
    if (!isObject(v, w) || !onlyKeys(v, w, {"symbol", "name", "from", "to", "x", "y", "scaleX", "scaleY", "rotation",
                                            "alpha", "visible", "keys"}) ||
        !readString(v, w, "symbol", out.symbol, Need::Required) || !readString(v, w, "name", out.name))
        return false;
    if (!isInstanceName(out.name)) return fail(w.field("name"), "expected up to 64 letters, digits or _");
    out.from = 1;
    out.to = frames;
    if (!readInt(v, w, "from", {1, frames}, out.from) || !readInt(v, w, "to", {1, frames}, out.to)) return false;
    if (out.from > out.to)
        return fail(w, "from " + std::to_string(out.from) + " is after to " + std::to_string(out.to));
    Key first;
    first.frame = out.from;
    if (!readTransform(v, w, first) || !readBool(v, w, "visible", out.visible)) return false;
    out.keys.push_back(first);

    const json* keys = nullptr;
    if (!readArray(v, w, "keys", keys)) return false;
    if (keys == nullptr) return true;
    const Where at = w.field("keys");
    if (!countItems(at, keys->size())) return false;
    out.keys.reserve(keys->size() + 1);
    for (std::size_t i = 0; i < keys->size(); ++i) {
        const Where here = at.item(i);
        const json& k = (*keys)[i];
        Key key = out.keys.back();
        if (!isObject(k, here) || !onlyKeys(k, here, {"frame", "x", "y", "scaleX", "scaleY", "rotation", "alpha"}) ||
            !readInt(k, here, "frame", {1, frames}, key.frame, Need::Required))
            return false;
        if (key.frame <= out.keys.back().frame)
            return fail(here.field("frame"), "key frame " + std::to_string(key.frame) + " must come after frame " +
                                                 std::to_string(out.keys.back().frame));
        if (key.frame > out.to)
            return fail(here.field("frame"), "key frame " + std::to_string(key.frame) +
                                                 " is after the placement's last frame " + std::to_string(out.to));
        if (!readTransform(k, here, key)) return false;
        out.keys.push_back(key);
    }
    return true;
}

bool Reader::readCommand(const json& v, const Where& w, int frames, CommandDef& out) {
    std::string action;
    if (!isObject(v, w) || !onlyKeys(v, w, {"frame", "do", "target"}) ||
        !readInt(v, w, "frame", {1, frames}, out.frame, Need::Required) ||
        !readString(v, w, "do", action, Need::Required))
        return false;
    if (action == "stop") out.kind = CommandDef::Kind::Stop;
    else if (action == "play") out.kind = CommandDef::Kind::Play;
    else if (action == "gotoAndStop") out.kind = CommandDef::Kind::GotoAndStop;
    else if (action == "gotoAndPlay") out.kind = CommandDef::Kind::GotoAndPlay;
    else
        return fail(w.field("do"),
                    "expected \"stop\", \"play\", \"gotoAndStop\" or \"gotoAndPlay\", got " + inQuotes(action));
    const bool jumps = out.kind == CommandDef::Kind::GotoAndStop || out.kind == CommandDef::Kind::GotoAndPlay;
    if (!jumps && member(v, "target") != nullptr)
        return fail(w.field("target"), "only gotoAndStop and gotoAndPlay take a target");
    return !jumps || readInt(v, w, "target", {1, frames}, out.target, Need::Required);
}

bool Reader::readFrameSound(const json& v, const Where& w, int frames, FrameSoundDef& out) {
    return isObject(v, w) && onlyKeys(v, w, {"frame", "sound"}) &&
           readInt(v, w, "frame", {1, frames}, out.frame, Need::Required) &&
           readString(v, w, "sound", out.sound, Need::Required);
}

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

bool Reader::checkLook(const ScreenDocument& doc, std::string_view look, const Where& w) {
    const SymbolDef* s = doc.symbol(look);
    if (s == nullptr) return fail(w, "no symbol " + inQuotes(look));
    if (s->kind == SymbolKind::Button || s->kind == SymbolKind::Sound)
        return fail(w, inQuotes(look) + " is " + std::string(kindName(s->kind)) +
                           "; a look must be a shape, picture, text or clip");
    return true;
}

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
    const auto indexOf = [&](std::string_view name) { return index.find(name)->second; };  // checked before
    std::vector<std::vector<std::size_t>> children(symbols.size());
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        if (const auto* clip = std::get_if<ClipDef>(&symbols[i]->def)) {
            for (const PlacementDef& p : clip->timeline.placements) children[i].push_back(indexOf(p.symbol));
        } else if (const auto* button = std::get_if<ButtonDef>(&symbols[i]->def)) {
            for (const std::string* look : {&button->up, &button->over, &button->down, &button->hit}) {
                const std::size_t c = indexOf(*look);
                if (std::find(children[i].begin(), children[i].end(), c) == children[i].end()) children[i].push_back(c);
            }
        }
    }

    const std::size_t cap = limits_.maxInstances == SIZE_MAX ? SIZE_MAX : limits_.maxInstances + 1;
    const auto add = [cap](std::size_t a, std::size_t b) { return a >= cap || b >= cap - a ? cap : a + b; };
    const int maxNesting = std::max(limits_.maxNesting, 1);
    enum class State { New, Open, Done };
    std::vector<State> state(symbols.size(), State::New);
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
            if (n > 8 && i >= 4 && i < n - 3) {
                if (i == 4) text += "... -> ";
                continue;
            }
            text += symbols[stack[from + i].node]->name + " -> ";
        }
        return text + symbols[last]->name;
    };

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
            if (state[child] == State::Open) {
                std::size_t from = 0;
                while (stack[from].node != child) ++from;
                return fail(library.field(symbols[child]->name),
                            inQuotes(symbols[child]->name) + " contains itself: " + chain(from, child));
            }
            if (state[child] == State::New) {
                if (stack.size() >= static_cast<std::size_t>(maxNesting))
                    return fail(library.field(symbols[stack.front().node]->name),
                                "symbols nest deeper than " + std::to_string(maxNesting) + " levels: " + chain(0, child));
                state[child] = State::Open;
                stack.push_back({child});  // `step` is not used past this point
                continue;
            }
            ++step.next;
            height[node] = std::max(height[node], height[child] + 1);
            count[node] = add(count[node], count[child]);
            const Where at = library.field(symbols[node]->name);
            if (height[node] > maxNesting)
                return fail(at, "symbols nest deeper than " + std::to_string(maxNesting) + " levels below " +
                                    inQuotes(symbols[node]->name));
            if (count[node] > limits_.maxInstances)
                return fail(at, "one " + inQuotes(symbols[node]->name) + " would make more than " +
                                    std::to_string(limits_.maxInstances) + " elements");
        }
    }

    std::size_t total = 1;
    for (const PlacementDef& p : doc.timeline.placements) total = add(total, count[indexOf(p.symbol)]);
    if (total > limits_.maxInstances)
        return fail(top.field("timeline"),
                    "the screen would make more than " + std::to_string(limits_.maxInstances) + " elements");
    return true;
}

ReadResult failure(std::string_view requestPath, std::string_view why) {
    ReadResult r;
    r.error = oneLine(requestPath.empty() ? std::string(why) : std::string(requestPath) + ": " + std::string(why));
    return r;
}

ReadResult parse(std::string_view text, const fs::path& installDir, std::string_view requestPath,
                 const ReadLimits& limits) {
    if (text.size() > limits.maxFileBytes)
        return failure(requestPath, "file is " + std::to_string(text.size()) + " bytes, more than the limit of " +
                                        std::to_string(limits.maxFileBytes));
    const std::size_t perItem = limits.maxItems > SIZE_MAX / kValuesPerItem ? SIZE_MAX : limits.maxItems * kValuesPerItem;
    const std::size_t perSymbol =
        limits.maxSymbols > SIZE_MAX / kValuesPerItem ? SIZE_MAX : limits.maxSymbols * kValuesPerItem;
    const std::size_t maxValues = perItem > SIZE_MAX - perSymbol ? SIZE_MAX : perItem + perSymbol;

    json root;
    LimitedTreeBuilder builder(root, limits.maxDepth, maxValues);
    if (!json::sax_parse(text.data(), text.data() + text.size(), &builder)) {
        return failure(requestPath, builder.error().empty() ? std::string("invalid JSON") : builder.error());
    }
    auto doc = std::make_shared<ScreenDocument>();
    doc->path = std::string(requestPath);
    Reader reader(installDir, limits);
    if (!reader.readDocument(root, *doc)) return failure(requestPath, reader.error());
    ReadResult r;
    r.document = std::move(doc);
    return r;
}

}  // namespace

fs::path resolveInInstall(const fs::path& installDir, std::string_view relative, std::string& why) {
    const auto refuse = [&why](std::string reason) {
        why = std::move(reason);
        return fs::path();
    };
    why.clear();
    if (relative.empty()) return refuse("empty path");
    if (relative.size() > kMaxPathBytes) return refuse("path longer than " + std::to_string(kMaxPathBytes) + " bytes");
    if (relative.front() == '/') return refuse("absolute path " + inQuotes(relative) + " is not allowed");
    for (char c : relative) {
        if (c == '\\') return refuse("backslash in path " + inQuotes(relative));
        if (isControl(static_cast<unsigned char>(c))) return refuse("control character in path " + inQuotes(relative));
    }
    for (std::size_t start = 0; start <= relative.size();) {
        std::size_t end = relative.find('/', start);
        if (end == std::string_view::npos) end = relative.size();
        const std::string_view part = relative.substr(start, end - start);
        if (part.empty()) return refuse("empty part in path " + inQuotes(relative));
        if (part == "." || part == "..")
            return refuse("\"" + std::string(part) + "\" in path " + inQuotes(relative) + " is not allowed");
        start = end + 1;
    }

    std::error_code ec;
    const fs::path base = fs::canonical(installDir, ec);
    if (ec) return refuse("install folder " + inQuotes(installDir.string()) + " not found");
    const fs::path resolved = fs::weakly_canonical(base / fs::path(relative), ec);
    if (ec) return refuse("cannot resolve path " + inQuotes(relative) + ": " + ec.message());
    const auto [baseEnd, below] = std::mismatch(base.begin(), base.end(), resolved.begin(), resolved.end());
    if (baseEnd != base.end() || below == resolved.end())
        return refuse("path " + inQuotes(relative) + " leads outside the install folder");
    // weakly_canonical keeps a link whose target is missing as it is, and such a link may point anywhere.
    fs::path prefix = base;
    for (auto it = below; it != resolved.end(); ++it) {
        prefix /= *it;
        const fs::file_status st = fs::symlink_status(prefix, ec);
        if (ec || !fs::exists(st)) break;
        if (fs::is_symlink(st)) return refuse("path " + inQuotes(relative) + " goes through a broken link");
    }
    return resolved;
}

ReadResult parseScreenFile(std::string_view text, const fs::path& installDir, std::string_view requestPath,
                           const ReadLimits& limits) {
    try {
        return parse(text, installDir, requestPath, limits);
    } catch (const std::exception& e) {
        return failure(requestPath, std::string("cannot read: ") + e.what());
    } catch (...) {
        return failure(requestPath, "cannot read");
    }
}

ReadResult readScreenFile(const fs::path& installDir, std::string_view requestPath, const ReadLimits& limits) {
    try {
        if (requestPath.empty() || requestPath.back() == '/') return failure(requestPath, "not a screen path");
        std::string why;
        const fs::path file = resolveInInstall(installDir, std::string(requestPath) + std::string(kScreenFileExtension), why);
        if (file.empty()) return failure(requestPath, why);
        std::error_code ec;
        const fs::file_status st = fs::status(file, ec);
        if (!fs::exists(st)) return failure(requestPath, "file not found");
        if (!fs::is_regular_file(st)) return failure(requestPath, "not a regular file");
        const std::uintmax_t size = fs::file_size(file, ec);
        if (ec) return failure(requestPath, "cannot read: " + ec.message());
        if (size > limits.maxFileBytes)
            return failure(requestPath, "file is " + std::to_string(size) + " bytes, more than the limit of " +
                                            std::to_string(limits.maxFileBytes));
        std::ifstream in(file, std::ios::binary);
        if (!in) return failure(requestPath, "cannot open the file");
        // Read at most one byte past the limit, in case the file grew since its size was taken.
        std::string text(static_cast<std::size_t>(size) + 1, '\0');
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        text.resize(static_cast<std::size_t>(in.gcount()));
        if (in.bad()) return failure(requestPath, "cannot read the file");
        return parseScreenFile(text, installDir, requestPath, limits);
    } catch (const std::exception& e) {
        return failure(requestPath, std::string("cannot read: ") + e.what());
    } catch (...) {
        return failure(requestPath, "cannot read");
    }
}

}  // namespace rt
