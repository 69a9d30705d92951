#pragma once
// The install folder the generator writes: screen files under their request paths, and the
// fonts, sounds and pictures they name.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "ScreenBuilder.h"
#include "runtime/Registry.h"

namespace coursegen {

class CourseFolder {
public:
    explicit CourseFolder(std::filesystem::path root) : root_(std::move(root)) {}

    // Removes what an earlier run wrote: every screen file and the fonts, sounds and art folders.
    // Anything else in the folder (the program itself) stays.
    void clean() const;
    // Copies the font files the screens list from the system's font folders.
    void copyFonts() const;
    // Writes `<root>/<requestPath>.json`.
    void write(std::string_view requestPath, const ScreenBuilder& screen);
    // Reads every written screen file back as the program will and checks it against what its
    // class declares it needs; one line for each fault, naming the file.
    std::vector<std::string> verify(const rt::Registry& program) const;

    const std::filesystem::path& root() const { return root_; }
    const std::vector<std::string>& written() const { return written_; }

private:
    std::filesystem::path root_;
    std::vector<std::string> written_;
};

}  // namespace coursegen
