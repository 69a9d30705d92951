#include "LimitedJson.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "ReaderText.h"

namespace rt::reading {

namespace {

using json = nlohmann::json;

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

}  // namespace

bool parseLimitedJson(std::string_view text, int maxDepth, std::size_t maxValues, json& out, std::string& error) {
    LimitedTreeBuilder builder(out, maxDepth, maxValues);
    if (json::sax_parse(text.data(), text.data() + text.size(), &builder)) return true;
    error = builder.error().empty() ? std::string("invalid JSON") : builder.error();
    return false;
}

}  // namespace rt::reading
