// The generated sample course against the course table and what each screen class declares it needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <string>
#include <vector>

#include "../support/CourseFiles.h"
#include "course/CourseTable.h"
#include "program/Classes.h"
#include "runtime/NeedsCheck.h"
#include "runtime/ScreenFileReader.h"

namespace {

namespace fs = std::filesystem;

const fs::path kCourse = PLAYROOM_INSTALL_DIR;

// Holds the program's classes alone, without the test classes of the host fixture. The static is
// filled on the first call and then shared by the tests, so registration runs once.
const rt::Registry& programClasses() {
    static const rt::Registry registry = [] {
        rt::Registry r;
        program::registerClasses(r);
        return r;
    }();
    return registry;
}

using testsupport::screenFiles;

// The class the course table gives the screen at a request path; empty for a path it has no screen at.
std::string tableClass(std::string_view path) {
    if (path == "start" || path == "face" || path == "menu") return std::string(path);
    constexpr std::string_view prefix = "Menu/lession";
    if (!path.starts_with(prefix)) return {};
    const char* first = path.data() + prefix.size();
    const char* last = path.data() + path.size();
    int number = 0;
    const auto [end, ec] = std::from_chars(first, last, number);
    // Order matters here: end is compared with last before it is read, because a path such as
    // "Menu/lession5" stops right after the digits. For "Menu/lession5/caidan" the number is 5 and
    // end rests on the slash.
    if (ec != std::errc() || end == last || *end != '/') return {};
    const course::Lesson* lesson = course::lesson(number);
    // Skips the slash: what remains is the screen name, "caidan" in that example. It is a view
    // into path and is used only while path is alive.
    const std::string_view name(end + 1, static_cast<std::size_t>(last - end - 1));
    const course::ScreenEntry* screen = lesson ? lesson->screen(name) : nullptr;
    // The table's own spelling of the path: "lession05" is not lesson 5's folder.
    if (!screen || lesson->path(name) != path) return {};
    return std::string(screen->className);
}

// What a screen file lacks of what its class declares it needs, one line each.
std::string conformanceFaults(const rt::ScreenDocument& doc) {
    // Looked up by the class the document names, since the needs belong to the class. Without a
    // bound class there is nothing to check against, so that becomes the single fault.
    const rt::ScreenClass* bound = programClasses().screen(doc.className);
    if (!bound) return "the program binds no class " + doc.className + "\n";
    std::string out;
    // An empty result means no fault; the line breaks let a test compare the complete list of
    // faults as one string.
    for (const std::string& line : rt::checkNeeds(doc, bound->needs)) out += line + "\n";
    return out;
}

TEST(CourseConformance, EveryScreenFileReadsAndCarriesItsCourseTableClass) {
    const auto files = screenFiles();
    // The loop below sees just the files that exist, so a missing navigation screen has to be
    // caught here.
    for (const char* navigation : {"start", "face", "menu"})
        EXPECT_NE(std::find(files.begin(), files.end(), navigation), files.end()) << navigation << " is missing";
    for (const std::string& path : files) {
        SCOPED_TRACE(path);
        const rt::ReadResult read = rt::readScreenFile(kCourse, path);
        ASSERT_TRUE(read) << read.error;
        const std::string expected = tableClass(path);
        EXPECT_FALSE(expected.empty()) << "the course table has no screen at this path";
        EXPECT_EQ(read.document->className, expected);
    }
}

TEST(CourseConformance, EveryScreenHoldsWhatItsClassNeeds) {
    // Guards the loop below against passing for nothing: a class that declares no elements would
    // accept any file. The assertion comes first because the next line dereferences the class.
    for (const char* className : {"start", "face", "menu", "caidan"}) {
        ASSERT_TRUE(programClasses().hasScreen(className)) << className;
        EXPECT_FALSE(programClasses().screen(className)->needs.elements.empty()) << className;
    }
    for (const std::string& path : screenFiles()) {
        const rt::ReadResult read = rt::readScreenFile(kCourse, path);
        if (!read) continue;  // reported by the test above
        EXPECT_EQ(conformanceFaults(*read.document), "") << path;
    }
}

TEST(CourseConformance, CoverDeclarationNamesMissingMistypedAndLateElements) {
    struct Case {
        const char* what;
        const char* symbol;     // kind of the placed symbol: "clip" or "button"
        const char* placement;  // the placement of `_menu`, or "" for none
        const char* fault;
    };
    const Case cases[] = {
        {"missing", "clip", R"({"symbol": "Card", "name": "other"})", "_menu is not placed\n"},
        {"a button", "button", R"({"symbol": "Card", "name": "_menu"})", "_menu is a button, not a clip\n"},
        {"late", "clip", R"({"symbol": "Card", "name": "_menu", "from": 2})", "_menu is not placed on frame 1\n"},
        {"gone early", "clip", R"({"symbol": "Card", "name": "_menu", "to": 1})", "_menu is not placed on frame 2\n"},
        {"right", "clip", R"({"symbol": "Card", "name": "_menu"})", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string look = R"("Dot": {"kind": "shape", "items": [{"rect": [0, 0, 10, 10], "fill": "#ff0000"}]})";
        const std::string card = std::string(c.symbol) == "clip"
                                     ? R"("Card": {"kind": "clip", "timeline": {"place": [{"symbol": "Dot"}]}})"
                                     : R"("Card": {"kind": "button", "up": "Dot"})";
        // Two frames are needed for the timing cases: "from": 2 leaves frame 1 without the element
        // and "to": 1 leaves frame 2 without it. The class needs _menu on both.
        const std::string text = R"({"format": "playroom-screen", "version": 1, "class": "face", "library": {)" + look +
                                 ", " + card + R"(}, "timeline": {"frames": 2, "place": [)" + c.placement + "]}}";
        const rt::ReadResult read = rt::parseScreenFile(text, kCourse, "face");
        ASSERT_TRUE(read) << read.error;
        EXPECT_EQ(conformanceFaults(*read.document), c.fault);
    }
}

TEST(CourseConformance, OnlyOrdinaryLessonsHaveALessonMenu) {
    std::vector<int> activityOnly;
    for (const course::Lesson& lesson : course::lessons()) {
        const bool ordinary = lesson.kind == course::LessonKind::Ordinary;
        if (!ordinary) activityOnly.push_back(lesson.number);
        // Checked both ways: an ordinary lesson must have the menu file, and an activity-only
        // lesson must not, since a menu that loads would keep the fallback from starting.
        EXPECT_EQ(fs::is_regular_file(kCourse / (lesson.path("caidan") + ".json")), ordinary) << lesson.number;
    }
    // Their lesson menu's failed load is what opens these lessons at their first activity page.
    EXPECT_EQ(activityOnly, (std::vector<int>{4, 8, 12, 16, 19, 24}));
}

TEST(CourseConformance, EveryAssetAScreenNamesExists) {
    for (const std::string& path : screenFiles()) {
        SCOPED_TRACE(path);
        const rt::ReadResult read = rt::readScreenFile(kCourse, path);
        if (!read) continue;
        const rt::ScreenDocument& doc = *read.document;
        bool texts = false;
        for (const auto& [name, symbol] : doc.library) {
            // The definition holds one alternative, so get_if gives null for other kinds. The
            // resolved path is tested, and the name as written in the file only labels the
            // failure.
            if (const auto* picture = std::get_if<rt::PictureDef>(&symbol.def)) {
                EXPECT_TRUE(fs::is_regular_file(picture->resolved)) << name << ": " << picture->file;
            }
            if (const auto* sound = std::get_if<rt::SoundDef>(&symbol.def)) {
                EXPECT_TRUE(fs::is_regular_file(sound->resolved)) << name << ": " << sound->file;
            }
            // Gathered over the whole library, because the font list belongs to the screen and is
            // required as soon as one symbol is a text.
            texts = texts || symbol.kind == rt::SymbolKind::Text;
        }
        for (const fs::path& font : doc.fonts) EXPECT_TRUE(fs::is_regular_file(font)) << font;
        if (texts) {
            EXPECT_FALSE(doc.fonts.empty()) << "a screen with texts lists no fonts";
        }
    }
}

TEST(CourseConformance, ScreenFilesExistForExactlyTheClassesTheProgramBinds) {
    const rt::Registry& program = programClasses();
    for (const char* navigation : {"start", "face", "menu"})
        EXPECT_EQ(fs::is_regular_file(kCourse / (std::string(navigation) + ".json")), program.hasScreen(navigation)) << navigation;
    for (const course::Lesson& lesson : course::lessons()) {
        for (const course::ScreenEntry& screen : lesson.screens) {
            const std::string path = lesson.path(screen.name);
            // Equality works in both directions: a file whose class the program lacks fails, and
            // so does a bound class without its file. When several paths share a class, each of
            // them needs its file.
            EXPECT_EQ(fs::is_regular_file(kCourse / (path + ".json")), program.hasScreen(screen.className))
                << path << " (class " << screen.className << ")";
        }
    }
}

}  // namespace
