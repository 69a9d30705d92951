#pragma once
// The typed field readers of the screen-file reader, each knowing where in the file it reads so a
// fault names its place ("library.Btn.items[2].fill: ...").
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "ReaderText.h"
#include "ScreenDocument.h"
#include "ScreenFileReader.h"

namespace rt::reading {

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

enum class Need { Optional, Required };

struct IntRange {
    long long lo, hi;
};

struct NumberRange {
    double lo, hi;
    bool aboveLo = false;  // the lower bound itself is outside
};

inline constexpr NumberRange kCoordinate{-kMaxCoordinate, kMaxCoordinate};
inline constexpr NumberRange kScale{-kMaxScale, kMaxScale};
inline constexpr NumberRange kAlpha{0, 1};
inline constexpr NumberRange kAnyFinite{std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max()};
inline constexpr NumberRange kBoxSize{0, kMaxBoxSize, true};
inline constexpr NumberRange kLength{0, kMaxCoordinate};

inline const nlohmann::json* member(const nlohmann::json& object, std::string_view key) {
    const auto& map = object.get_ref<const nlohmann::json::object_t&>();
    const auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

// Reads fields of one document; the first fault ends the read and is kept as the error.
class FieldReader {
public:
    const std::string& error() const { return error_; }

protected:
    using json = nlohmann::json;
    FieldReader(const std::filesystem::path& installDir, const ReadLimits& limits)
        : installDir_(installDir), limits_(limits) {}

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
                   std::string& file, std::filesystem::path& resolved);
    bool countItems(const Where& w, std::size_t n);

    const std::filesystem::path& installDir_;
    const ReadLimits& limits_;
    std::size_t items_ = 0;
    std::string error_;
};

}  // namespace rt::reading
