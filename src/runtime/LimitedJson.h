#pragma once
// Parses JSON text into a tree that can never grow past the reader's limits.
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace rt::reading {

// Parses `text` into `out`, refusing nesting deeper than `maxDepth`, more than `maxValues` values,
// overlong strings and keys given twice in one object. On failure `error` says where and why.
bool parseLimitedJson(std::string_view text, int maxDepth, std::size_t maxValues, nlohmann::json& out,
                      std::string& error);

}  // namespace rt::reading
