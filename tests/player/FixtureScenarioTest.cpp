// Runs every tests/scenarios/fixtures/*.play against the sample course with the probe page added,
// the way playscript runs tests/scenarios/*.play against the course itself.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ProbePage.h"
#include "player/ScriptRunner.h"
#include "program/Classes.h"

namespace {

namespace fs = std::filesystem;

// PLAYROOM_FIXTURES names the fixtures folder, so its parent is the tests folder that also holds
// the scenarios.
const fs::path kScenarios = fs::path(PLAYROOM_FIXTURES).parent_path() / "scenarios" / "fixtures";

// Built on the first call and then shared by all scenarios. It is const, so no scenario can change
// what the next one finds registered.
const rt::Registry& probeRegistry() {
    static const rt::Registry registry = [] {
        rt::Registry r;
        program::registerClasses(r);
        fixture::registerProbePage(r);
        return r;
    }();
    return registry;
}

// The course with tests/fixtures/player laid over it, made once per test program.
class OverlaidCourse {
public:
    OverlaidCourse() : dir_(fs::temp_directory_path() / ("playroom-probe-" + std::to_string(::getpid()))) {
        // The process id keeps test programs that run side by side apart. Ids come round again, so
        // a folder left by an earlier process of the same number is cleared first.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // The screen files and their folders; the program itself is left behind.
        for (const auto& entry : fs::directory_iterator(PLAYROOM_INSTALL_DIR)) {
            if (entry.is_directory() || entry.path().extension() == ".json")
                fs::copy(entry.path(), dir_ / entry.path().filename(), fs::copy_options::recursive);
        }
        // This copy has to come second: with overwrite_existing a fixture file replaces the course
        // file of the same path. Without that option fs::copy throws on the first file that
        // already exists.
        fs::copy(fs::path(PLAYROOM_FIXTURES) / "player", dir_, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    ~OverlaidCourse() {
        // With an error_code a failed removal is passed over. An exception leaving a destructor
        // would end the test program.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    const fs::path& dir() const { return dir_; }

private:
    fs::path dir_;
};

const fs::path& overlaidCourse() {
    static const OverlaidCourse course;
    return course.dir();
}

std::vector<std::string> scenarioNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(kScenarios))
        if (entry.path().extension() == ".play") names.push_back(entry.path().stem().string());
    // A directory is read in no fixed order; sorting gives the tests the same order on each run.
    std::sort(names.begin(), names.end());
    return names;
}

class FixtureScenario : public ::testing::TestWithParam<std::string> {};

TEST_P(FixtureScenario, RunsToItsEnd) {
    const fs::path script = kScenarios / (GetParam() + ".play");
    EXPECT_EQ(static_cast<int>(player::runScriptFile(script, overlaidCourse(), &probeRegistry(), stdout, stderr)), 0)
        << script;
}

INSTANTIATE_TEST_SUITE_P(Scripts, FixtureScenario, ::testing::ValuesIn(scenarioNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string n = info.param;
                             // gtest takes only letters, digits and underscores in a name, so
                             // drag-home becomes drag_home. Stems that differ only in such
                             // characters would clash. The cast matters because isalnum is
                             // undefined for negative char values.
                             std::replace_if(n.begin(), n.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                             return n;
                         });

}  // namespace
