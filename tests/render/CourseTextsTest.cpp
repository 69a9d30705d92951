// Every text of the sample course, on every screen, laid out with the screen's own fonts: each
// keeps to the lines it was written in.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "../support/CourseFiles.h"
#include "TextLines.h"
#include "render/Fonts.h"
#include "render/TextCache.h"
#include "runtime/Leaves.h"
#include "runtime/ScreenFileReader.h"

namespace {

namespace fs = std::filesystem;

const fs::path kCourse = PLAYROOM_INSTALL_DIR;

using testsupport::screenFiles;

TEST(CourseTexts, EveryTextOfEveryScreenKeepsToTheLinesItWasWrittenIn) {
    const std::vector<std::string> files = screenFiles();
    ASSERT_FALSE(files.empty());
    render::TextCache texts;
    for (const std::string& path : files) {
        SCOPED_TRACE(path);
        const rt::ReadResult read = rt::readScreenFile(kCourse, path);
        ASSERT_TRUE(read) << read.error;
        for (const fs::path& font : read.document->fonts) ASSERT_TRUE(render::registerFont(font)) << font;
        for (const auto& [name, symbol] : read.document->library) {
            const auto* def = std::get_if<rt::TextDef>(&symbol.def);
            if (!def) continue;
            EXPECT_TRUE(rendertest::laysOutAsWritten(texts, *rt::StaticText::create(read.document, *def))) << name;
        }
    }
}

}  // namespace
