#pragma once
#include <cstdint>
#include <filesystem>

#include "LogSink.h"

namespace render {

// Makes a font file (TTF, OTF or TTC) known to this process, so texts can name its families. Each
// file is registered once; false, with one log line per file, when it cannot be used.
bool registerFont(const std::filesystem::path& file, const LogSink& log = {});

// Moves each time a font was registered, so laid-out texts know to lay themselves out again.
std::uint64_t fontGeneration();

}  // namespace render
