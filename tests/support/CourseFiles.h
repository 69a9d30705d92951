#pragma once
// The screen files of the generated course, for tests that look at every one of them.
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/ScreenFileReader.h"

namespace testsupport {

// Request paths of every screen file in the install folder.
inline std::vector<std::string> screenFiles(const std::filesystem::path& installDir = PLAYROOM_INSTALL_DIR) {
    namespace fs = std::filesystem;
    std::vector<std::string> out;
    for (const auto& entry : fs::recursive_directory_iterator(installDir)) {
        if (!entry.is_regular_file() || entry.path().extension() != rt::kScreenFileExtension) continue;
        fs::path relative = fs::relative(entry.path(), installDir);
        relative.replace_extension();
        out.push_back(relative.generic_string());
    }
    return out;
}

}  // namespace testsupport
