/*
 * Turns a relative path into an absolute one below the install folder, or refuses it with a
 * reason. The text is checked first, without touching the disk; then the file system resolves
 * links, and the result is compared with the resolved folder. A last walk along the resolved path
 * looks for links that could not be followed.
 */
#include "InstallPaths.h"

#include <algorithm>
#include <system_error>

#include "ReaderText.h"

namespace rt {

namespace fs = std::filesystem;
using namespace reading;

fs::path resolveInInstall(const fs::path& installDir, std::string_view relative, std::string& why) {
    const auto refuse = [&why](std::string reason) {
        why = std::move(reason);
        return fs::path();
    };
    why.clear();
    if (relative.empty()) return refuse("empty path");
    if (relative.size() > kMaxPathBytes) return refuse("path longer than " + std::to_string(kMaxPathBytes) + " bytes");
    if (relative.front() == '/') return refuse("absolute path " + inQuotes(relative) + " is not allowed");
    for (char c : relative) {
        if (c == '\\') return refuse("backslash in path " + inQuotes(relative));
        if (isControl(static_cast<unsigned char>(c))) return refuse("control character in path " + inQuotes(relative));
    }
    // The <= lets the loop run once more after a trailing slash: for "a/" start reaches 2, the
    // size, and the empty last part is refused. For "a" start becomes 2, past the size of 1, and
    // the loop ends.
    for (std::size_t start = 0; start <= relative.size();) {
        std::size_t end = relative.find('/', start);
        if (end == std::string_view::npos) end = relative.size();
        const std::string_view part = relative.substr(start, end - start);
        if (part.empty()) return refuse("empty part in path " + inQuotes(relative));
        if (part == "." || part == "..")
            return refuse("\"" + std::string(part) + "\" in path " + inQuotes(relative) + " is not allowed");
        start = end + 1;
    }

    std::error_code ec;
    // The folder must exist. Its own links are resolved too, so that both sides of the comparison
    // below have the same form.
    const fs::path base = fs::canonical(installDir, ec);
    if (ec) return refuse("install folder " + inQuotes(installDir.string()) + " not found");
    // Only the part that exists is resolved, so a path to a missing file still gets through here.
    const fs::path resolved = fs::weakly_canonical(base / fs::path(relative), ec);
    if (ec) return refuse("cannot resolve path " + inQuotes(relative) + ": " + ec.message());
    // Compares whole path components, not characters, so /app2 is not taken to lie inside /app. A
    // path that resolves to the folder itself is refused as well.
    const auto [baseEnd, below] = std::mismatch(base.begin(), base.end(), resolved.begin(), resolved.end());
    if (baseEnd != base.end() || below == resolved.end())
        return refuse("path " + inQuotes(relative) + " leads outside the install folder");
    // weakly_canonical keeps a link whose target is missing as it is, and such a link may point anywhere.
    fs::path prefix = base;
    for (auto it = below; it != resolved.end(); ++it) {
        prefix /= *it;
        const fs::file_status st = fs::symlink_status(prefix, ec);
        // Nothing can exist beneath a missing component, so the walk may stop here.
        if (ec || !fs::exists(st)) break;
        if (fs::is_symlink(st)) return refuse("path " + inQuotes(relative) + " goes through a broken link");
    }
    return resolved;
}

}  // namespace rt
