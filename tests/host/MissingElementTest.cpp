// A screen file lacking an element its class needs: the class logs the missing name, skips it and
// the rest of the screen works.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "CourseFixture.h"
#include "runtime/ScreenFileReader.h"

namespace {

using fixture::Course;
using fixture::CourseCopy;

TEST(MissingElement, IsLoggedAndTheRestOfTheScreenWorks) {
    struct Case {
        const char* file;
        const char* className;
        const char* element;
        std::function<void(Course&)> use;  // what the child does next
        const char* slot;                  // where the screen it leads to is then shown
        const char* shows;
    };
    const Case cases[] = {
        {"start", "start", "loaderMc", [](Course& c) { c.toCover(); }, "ld", "face"},
        {"face", "face", "_menu", [](Course& c) { c.toCover(); }, "ld", "face"},
        {"menu", "menu", "a5",
         [](Course& c) {
             c.toList();
             c.player.click("a6");
             c.player.settle();
         },
         "ld2", "Menu/lession6/caidan"},
        {"Menu/lession3/caidan", "caidan", "_back",
         [](Course& c) {
             c.toList();
             c.player.click("a3");
             c.player.settle();
             c.player.click("ld2/a1");
             c.player.settle();
         },
         "ld1", "Menu/lession3/kuai"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " without " + c.element);
        CourseCopy copy;
        copy.add("Menu/lession3/kuai", "part");
        copy.removePlacements(c.file, {c.element});
        Course course(copy.dir());
        ASSERT_TRUE(course.started);
        c.use(course);
        EXPECT_TRUE(course.player.log().contains(std::string(c.className) + ": no element \"" + c.element + "\""));
        EXPECT_EQ(course.slot(c.slot), c.shows);
    }
}

// Every class the program binds, with every element it declares taken out of one of its files:
// the screen starts, names a missing element in the debug log and runs on.
TEST(MissingElement, ScreensOfEveryClassRunWithoutTheElementsTheyNeed) {
    CourseCopy copy;
    std::map<std::string, std::string> fileOfClass;
    std::vector<fixture::fs::path> files;
    for (const auto& entry : fixture::fs::recursive_directory_iterator(copy.dir()))
        if (entry.is_regular_file() && entry.path().extension() == rt::kScreenFileExtension) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (fixture::fs::path file : files) {
        const std::string path = fixture::fs::relative(file.replace_extension(), copy.dir()).generic_string();
        if (const rt::ReadResult read = rt::readScreenFile(copy.dir(), path)) fileOfClass.try_emplace(read.document->className, path);
    }

    rt::Registry program;
    program::registerClasses(program);
    for (const auto& [className, screenClass] : program.screens()) {
        std::vector<std::string> names;
        for (const rt::ElementNeed& need : screenClass.needs.elements) {
            const std::string top = need.path.substr(0, need.path.find('/'));
            if (!need.optional && std::find(names.begin(), names.end(), top) == names.end()) names.push_back(top);
        }
        const auto file = fileOfClass.find(className);
        if (names.empty() || file == fileOfClass.end()) continue;  // a missing file is the conformance test's to report
        SCOPED_TRACE(file->second);
        copy.removePlacements(file->second, names);
        player::HeadlessPlayer p(copy.dir(), &program);
        ASSERT_TRUE(p.start(file->second));
        p.advanceMs(3000);
        p.click(rt::Point{512, 384});
        p.advanceMs(1000);
        const auto& lines = p.log().lines();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return std::any_of(names.begin(), names.end(),
                               [&](const std::string& n) { return line.find('"' + n + '"') != std::string::npos; });
        })) << "no line names a missing element";
    }
}

}  // namespace
