#include "desktop/InstallFolder.h"

#include <SDL.h>

#include <system_error>

namespace desktop {

std::filesystem::path installFolder() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && exe.has_parent_path()) return exe.parent_path();
    // SDL knows other ways to find the executable's folder.
    if (char* base = SDL_GetBasePath()) {
        std::filesystem::path folder(base);
        SDL_free(base);
        return folder.parent_path();  // SDL's path ends with a separator
    }
    return std::filesystem::current_path(ec);
}

}  // namespace desktop
