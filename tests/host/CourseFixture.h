#pragma once
// The generated sample course, or a private copy of it with test screens added or files removed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "course/CourseTable.h"
#include "host/Host.h"
#include "host/ScreenConventions.h"
#include "player/HeadlessPlayer.h"
#include "program/Classes.h"

namespace fixture {

namespace fs = std::filesystem;

inline const fs::path kCourse = PLAYROOM_INSTALL_DIR;

// The program's classes plus two test classes: a lesson part with a back button, and an activity
// page that wires its back button and tab bar from its own path ("Menu/lession12/jy3").
inline const rt::Registry& testRegistry() {
    static const rt::Registry registry = [] {
        rt::Registry r;
        program::registerClasses(r);
        struct Part : rt::ClipCode {
            explicit Part(rt::Clip& c) {
                c.addFrameAction(1, "wire", [&c] { host::wireBack(c, host::BackTarget::LessonMenu); });
            }
        };
        struct Page : rt::ClipCode {
            host::TabBar tabs;
            explicit Page(rt::Clip& c) {
                c.addFrameAction(1, "wire", [this, &c] {
                    int lesson = 0, page = 0;
                    std::sscanf(c.document()->path.c_str(), "Menu/lession%d/jy%d", &lesson, &page);
                    const course::Lesson* l = course::lesson(lesson);
                    if (!l) return;
                    const bool activityOnly = l->kind == course::LessonKind::ActivityOnly;
                    host::wireBack(c, activityOnly ? host::BackTarget::LessonList : host::BackTarget::LessonMenu);
                    tabs.wire(c, page, l->activityPages());
                });
            }
        };
        r.addScreen("test/part", [](rt::Clip& c) { return std::make_unique<Part>(c); });
        r.addScreen("test/page", [](rt::Clip& c) { return std::make_unique<Page>(c); });
        return r;
    }();
    return registry;
}

// A private copy of the course in a temporary folder, removed again at the end of the test.
class CourseCopy {
public:
    CourseCopy() {
        dir_ = fs::temp_directory_path() / ("playroom-course-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::copy(kCourse, dir_, fs::copy_options::recursive);
    }
    ~CourseCopy() {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    // Puts a fixture screen (tests/fixtures/host/<fixture>.json) at a request path.
    void add(const std::string& requestPath, const std::string& fixture) {
        const fs::path to = dir_ / (requestPath + ".json");
        fs::create_directories(to.parent_path());
        fs::copy_file(fs::path(PLAYROOM_FIXTURES) / "host" / (fixture + ".json"), to, fs::copy_options::overwrite_existing);
    }
    void remove(const std::string& requestPath) { fs::remove(dir_ / (requestPath + ".json")); }
    // Takes every placement under these instance names off the screen's top timeline.
    void removePlacements(const std::string& requestPath, const std::vector<std::string>& names) {
        const fs::path file = dir_ / (requestPath + ".json");
        nlohmann::ordered_json doc = nlohmann::ordered_json::parse(std::ifstream(file));
        auto& places = doc["timeline"]["place"];
        for (auto it = places.begin(); it != places.end();) {
            const bool named = it->contains("name") && std::find(names.begin(), names.end(), (*it)["name"]) != names.end();
            it = named ? places.erase(it) : it + 1;
        }
        std::ofstream(file) << doc.dump(1);
    }
    const fs::path& dir() const { return dir_; }

private:
    fs::path dir_;
};

// A player started on a course, with helpers that read the Host.
class Course {
public:
    explicit Course(const fs::path& dir = kCourse) : player(dir, &testRegistry()) { started = player.start(); }
    host::Host& hostObject() { return *player.stage().startScreen()->codeAs<host::Host>(); }
    // Past the splash picture and the cover's load.
    void toCover() {
        player.advanceMs(2000);
        player.settle();
    }
    void toList() {
        toCover();
        player.click("_menu");
        player.settle();
    }
    bool indicatorShown() { return player.find("loaderMc")->visible(); }
    std::string slot(const char* name) { return player.slotContent(name); }

    player::HeadlessPlayer player;
    bool started = false;
};

}  // namespace fixture
