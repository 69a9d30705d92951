// playscript: runs a scenario script against an install folder with the headless player and
// prints a trace of what happened. See docs/playscript.md.
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "player/ScriptRunner.h"

namespace {

namespace fs = std::filesystem;

fs::path defaultInstallDir() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path() : exe.parent_path() / "playroom";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: playscript SCRIPT [INSTALL_DIR]\n");
        return 2;
    }
    const fs::path installDir = argc == 3 ? fs::path(argv[2]) : defaultInstallDir();
    return static_cast<int>(player::runScriptFile(argv[1], installDir, nullptr, stdout, stderr));
}
