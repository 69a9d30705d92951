#pragma once
// Limits and text helpers shared by the parts of the screen-file reader: every message it writes is
// one short line, whatever the file holds.
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace rt::reading {

inline constexpr std::string_view kFormat = "playroom-screen";
inline constexpr long long kVersion = 1;

// The longest string a screen file may hold anywhere (a text symbol's text is the longest one).
inline constexpr std::size_t kMaxStringBytes = 10000;
inline constexpr std::size_t kMaxPathBytes = 1024;
inline constexpr std::size_t kMaxNameLength = 64;
inline constexpr std::size_t kMaxFontNameBytes = 256;
// A file may hold this many JSON values for each item and symbol it is allowed, which bounds the
// tree the parser builds long before the item count is known.
inline constexpr std::size_t kValuesPerItem = 16;
inline constexpr std::size_t kMaxMessageBytes = 300;
inline constexpr std::size_t kMaxQuotedBytes = 64;
inline constexpr std::size_t kMaxPathShown = 80;

inline constexpr double kMaxCoordinate = 1e6;
inline constexpr double kMaxScale = 1000;
inline constexpr double kMaxBoxSize = 8192;
inline constexpr double kMaxStrokeWidth = 1000;
inline constexpr double kMaxTextSize = 1000;

bool isControl(unsigned char c);
// Cuts UTF-8 text at a character boundary at or before `bytes`.
std::string_view cutUtf8(std::string_view s, std::size_t bytes);
// Text from the file as it appears in a message: quoted, short, and never breaking the line.
std::string inQuotes(std::string_view s);
// Every message is one line of bounded length, whatever the file or the JSON library put in it.
std::string oneLine(std::string_view s);
std::string numberText(double v);
std::string numberText(long long v);
// A JSON value as a message shows it: its type, or a number itself.
std::string describe(const nlohmann::json& v);
std::string lowerExtension(std::string_view file);
// Class and symbol names: printable ASCII without spaces or quotes; "/" is allowed ("jy1/5").
bool isClassName(std::string_view s);
bool isInstanceName(std::string_view s);
// Scene and label names: 1 to 64 characters of any script, no control characters.
bool isFrameName(std::string_view s);

inline constexpr std::string_view kClassNameRule =
    "expected 1 to 64 printable ASCII characters without spaces or quotes";

}  // namespace rt::reading
