#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace rt {

// Checks a relative path from a screen file or a load request: no absolute path, no "..", no
// backslash or empty part, and after resolving links it still lies inside the install folder.
// Returns the resolved path, or an empty path with `why` set.
std::filesystem::path resolveInInstall(const std::filesystem::path& installDir, std::string_view relative,
                                       std::string& why);

}  // namespace rt
