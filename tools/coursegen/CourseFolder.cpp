/*
 * Empties, fills and checks the folder the generator writes into. clean() has to run before
 * copyFonts() and write(), because it deletes the fonts folder and screen files they produce. Each
 * successful write() records its request path, and verify() goes through that record, so it sees
 * just the screens this object wrote and not other files on disk.
 */
#include "CourseFolder.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "runtime/NeedsCheck.h"
#include "runtime/ScreenFileReader.h"

namespace coursegen {

namespace fs = std::filesystem;

namespace {

struct FontSource {
    const char* file;     // as the screens list it
    const char* system;   // where Debian installs it
    const char* package;  // the Debian package that installs it
};

// A font file that fontFiles() lists needs a row here with exactly the same relative path, or
// copyFonts() throws.
constexpr FontSource kFontSources[] = {
    {"fonts/DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "fonts-dejavu-core"},
    {"fonts/DejaVuSans-Bold.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "fonts-dejavu-core"},
    {"fonts/wqy-microhei.ttc", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "fonts-wqy-microhei"},
};

}  // namespace

void CourseFolder::clean() const {
    fs::create_directories(root_);
    // This pass looks at the top level alone; screen files further down go when their whole folder
    // is removed below.
    for (const auto& entry : fs::directory_iterator(root_)) {
        if (entry.is_regular_file() && entry.path().extension() == rt::kScreenFileExtension) fs::remove(entry.path());
    }
    for (const char* folder : {"Menu", "fonts", "sounds", "art"}) fs::remove_all(root_ / folder);
}

void CourseFolder::copyFonts() const {
    fs::create_directories(root_ / "fonts");
    for (const std::string& file : fontFiles()) {
        const auto* source = std::find_if(std::begin(kFontSources), std::end(kFontSources),
                                          [&](const FontSource& f) { return file == f.file; });
        if (source == std::end(kFontSources)) throw std::logic_error("no source for the font file " + file);
        // Testing first lets the error name the package to install, which a failed copy would not.
        if (!fs::is_regular_file(source->system))
            throw std::runtime_error(std::string("font ") + source->system + " is missing: install the Debian package " +
                                     source->package);
        fs::copy_file(source->system, root_ / file, fs::copy_options::overwrite_existing);
    }
}

void CourseFolder::write(std::string_view requestPath, const ScreenBuilder& screen) {
    const fs::path file = root_ / (std::string(requestPath) + std::string(rt::kScreenFileExtension));
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << screen.json().dump(1) << '\n';
    // A stream that did not open stays failed through the insertions, so this test catches that
    // too. The path is recorded only after it passes.
    if (!out) throw std::runtime_error("cannot write " + file.string());
    written_.emplace_back(requestPath);
}

std::vector<std::string> CourseFolder::verify(const rt::Registry& program) const {
    std::vector<std::string> faults;
    for (const std::string& path : written_) {
        const rt::ReadResult read = rt::readScreenFile(root_, path);
        if (!read) {
            faults.push_back(path + ": does not read: " + read.error);
            // A file that cannot be read has no class to look up, so it gives one line and the
            // remaining files are still checked.
            continue;
        }
        const std::string& className = read.document->className;
        const rt::ScreenClass* bound = program.screen(className);
        if (!bound) {
            faults.push_back(path + ": the program binds no class \"" + className + "\"");
            continue;
        }
        for (const std::string& problem : rt::checkNeeds(*read.document, bound->needs))
            faults.push_back(path + " (class " + className + "): " + problem);
    }
    return faults;
}

}  // namespace coursegen
