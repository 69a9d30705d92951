#include "ReaderText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <system_error>

namespace rt::reading {

using json = nlohmann::json;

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

}  // namespace rt::reading
