/*
 * Checks single JSON values and copies them into plain C++ variables. Each check that fails stores
 * a message with its place through fail() and returns false, so a caller can stop at the first
 * false. An absent optional field counts as success and leaves the caller's value as it was,
 * except in readArray, which sets null. An object must have passed isObject() before its fields
 * are read, because member() and onlyKeys() take its map by reference, which throws for another
 * JSON type.
 */
#include "FieldReader.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <string>

#include "InstallPaths.h"

namespace rt::reading {

namespace fs = std::filesystem;

bool FieldReader::isObject(const json& v, const Where& w) {
    return v.is_object() || fail(w, "expected an object, got " + describe(v));
}

bool FieldReader::onlyKeys(const json& object, const Where& w, std::initializer_list<std::string_view> keys) {
    // The map is sorted by key, so of several unknown keys the message names the first in that
    // order, not the first in the file.
    for (const auto& [key, value] : object.get_ref<const json::object_t&>()) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) return fail(w, "unknown key " + inQuotes(key));
    }
    return true;
}

// True does not mean that the value is there: an optional one may be null, so callers test v again
// before using it.
bool FieldReader::present(const json* v, const Where& w, std::string_view key, Need need) {
    if (v != nullptr || need == Need::Optional) return true;
    return fail(w, "missing \"" + std::string(key) + "\"");
}

bool FieldReader::wholeNumber(const json& v, const Where& w, IntRange range, long long& out) {
    // is_number_integer() is also true for unsigned values, so this case must come first;
    // otherwise a number above LLONG_MAX could come out negative.
    if (v.is_number_unsigned()) {
        const std::uint64_t u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(LLONG_MAX)) return fail(w, std::to_string(u) + " is too large");
        out = static_cast<long long>(u);
    } else if (v.is_number_integer()) {
        out = v.get<std::int64_t>();
    } else if (v.is_number_float()) {
        const double d = v.get<double>();
        // 3.0 is taken as 3, while 2.5 is refused.
        if (!std::isfinite(d) || d != std::floor(d)) return fail(w, "expected a whole number, got " + describe(v));
        // Must precede the cast, since converting a double beyond the range of long long is
        // undefined. The bound sits a little below the type's limit of about 9.22e18.
        if (std::abs(d) > 9e18) return fail(w, numberText(d) + " is too large");
        out = static_cast<long long>(d);
    } else {
        return fail(w, "expected a whole number, got " + describe(v));
    }
    if (out < range.lo || out > range.hi)
        return fail(w, numberText(out) + " is outside " + numberText(range.lo) + ".." + numberText(range.hi));
    return true;
}

bool FieldReader::readInt(const json& object, const Where& w, std::string_view key, IntRange range, int& out, Need need) {
    const json* v = member(object, key);
    if (!present(v, w, key, need)) return false;
    if (v == nullptr) return true;
    // Read into a local because wholeNumber() fills its output before it tests the range; this way
    // out keeps its old value on a fault.
    long long n = 0;
    if (!wholeNumber(*v, w.field(key), range, n)) return false;
    out = static_cast<int>(n);  // every range given here lies within int
    return true;
}

bool FieldReader::number(const json& v, const Where& w, NumberRange range, double& out) {
    if (!v.is_number()) return fail(w, "expected a number, got " + describe(v));
    const double d = v.get<double>();
    if (!std::isfinite(d)) return fail(w, "expected a finite number");
    // With kBoxSize, 0 is refused and 0.5 passes; with kAlpha, 0 itself passes.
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

bool FieldReader::readNumber(const json& object, const Where& w, std::string_view key, NumberRange range, double& out,
                        Need need) {
    const json* v = member(object, key);
    if (!present(v, w, key, need)) return false;
    return v == nullptr || number(*v, w.field(key), range, out);
}

bool FieldReader::readBool(const json& object, const Where& w, std::string_view key, bool& out) {
    const json* v = member(object, key);
    if (v == nullptr) return true;
    if (!v->is_boolean()) return fail(w.field(key), "expected true or false, got " + describe(*v));
    out = v->get<bool>();
    return true;
}

bool FieldReader::readString(const json& object, const Where& w, std::string_view key, std::string& out, Need need) {
    const json* v = member(object, key);
    if (!present(v, w, key, need)) return false;
    if (v == nullptr) return true;
    if (!v->is_string()) return fail(w.field(key), "expected a string, got " + describe(*v));
    out = v->get_ref<const std::string&>();
    return true;
}

bool FieldReader::readColour(const json& object, const Where& w, std::string_view key, std::optional<Rgb>& out) {
    std::string text;
    if (!readString(object, w, key, text)) return false;
    // An absent field and an empty string both leave text empty, and only this lookup tells them
    // apart: absent is success, while an empty string goes on to fail below.
    if (member(object, key) == nullptr) return true;
    // The cast is needed because isxdigit() is undefined for negative values other than EOF, which
    // a plain char of non-ASCII text can be.
    const auto hex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    // After these tests stoul gets exactly six hex digits, so it cannot throw. "#ff8800" becomes
    // 0xff8800, which is 16746496.
    if (text.size() != 7 || text[0] != '#' || !std::all_of(text.begin() + 1, text.end(), hex))
        return fail(w.field(key), "expected a colour like \"#ff8800\", got " + inQuotes(text));
    Rgb c;
    c.value = static_cast<std::uint32_t>(std::stoul(text.substr(1), nullptr, 16));
    out = c;
    return true;
}

bool FieldReader::readArray(const json& object, const Where& w, std::string_view key, const json*& out, Need need) {
    out = member(object, key);
    if (!present(out, w, key, need)) return false;
    if (out != nullptr && !out->is_array()) return fail(w.field(key), "expected an array, got " + describe(*out));
    return true;
}

bool FieldReader::readAsset(const json& object, const Where& w, std::string_view key,
                       std::initializer_list<std::string_view> exts, std::string& file, fs::path& resolved) {
    if (!readString(object, w, key, file, Need::Required)) return false;
    const std::string ext = lowerExtension(file);
    if (std::find(exts.begin(), exts.end(), ext) == exts.end()) {
        std::string list;
        // Joins the choices for the message: a, b and c read as "a, b or c".
        for (auto it = exts.begin(); it != exts.end(); ++it)
            list += (it == exts.begin() ? "" : it + 1 == exts.end() ? " or " : ", ") + std::string(*it);
        return fail(w.field(key), "expected a " + list + " file, got " + inQuotes(file));
    }
    std::string why;
    resolved = resolveInInstall(installDir_, file, why);
    // An empty path signals failure here, with the reason in why. By now file already holds the
    // text from the document.
    if (resolved.empty()) return fail(w.field(key), why);
    return true;
}

bool FieldReader::countItems(const Where& w, std::size_t n) {
    // Testing n first keeps the subtraction from wrapping below zero. With a limit of 10 and 8
    // items counted, 2 more pass, but 3 fail because 8 > 7, and items_ stays at 8.
    if (n > limits_.maxItems || items_ > limits_.maxItems - n)
        return fail(w, "the file holds more than " + std::to_string(limits_.maxItems) + " items");
    items_ += n;
    return true;
}

}  // namespace rt::reading
