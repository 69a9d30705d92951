#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "InstallPaths.h"
#include "ScreenDocument.h"

namespace rt {

// Every screen file carries this extension; requests name screens without it.
inline constexpr std::string_view kScreenFileExtension = ".json";

struct ReadResult {
    DocumentPtr document;  // null on failure
    std::string error;     // one line, set on failure
    explicit operator bool() const { return document != nullptr; }
};

// Hard limits that keep a hostile file from using unbounded time or memory.
struct ReadLimits {
    std::size_t maxFileBytes = 16u << 20;
    int maxDepth = 64;                  // JSON nesting
    std::size_t maxSymbols = 20000;
    int maxFrames = 100000;
    std::size_t maxItems = 200000;      // placements, keys, commands, points, ... in one file
    std::size_t maxInstances = 200000;  // elements one instance of the top timeline can make at once
    int maxNesting = 32;                // symbols placed inside symbols
};

// Parses and validates screen-file text. `installDir` resolves the asset paths it names.
ReadResult parseScreenFile(std::string_view text, const std::filesystem::path& installDir,
                           std::string_view requestPath, const ReadLimits& limits = {});

// Reads `<installDir>/<requestPath>.json` and parses it.
ReadResult readScreenFile(const std::filesystem::path& installDir, std::string_view requestPath,
                          const ReadLimits& limits = {});

}  // namespace rt
