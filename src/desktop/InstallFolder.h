#pragma once
#include <filesystem>

namespace desktop {

// The install folder is the folder of the program's own executable; the course lies beside it.
std::filesystem::path installFolder();

}  // namespace desktop
