#pragma once
// The generated sample course, or a private copy of it with test screens added or files removed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "course/CourseTable.h"
#include "../support/CourseCopy.h"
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

// A private copy of the course that can also take the fixture screens of these tests.
class CourseCopy : public testsupport::CourseCopy {
public:
    // Puts a fixture screen (tests/fixtures/host/<fixture>.json) at a request path.
    void add(const std::string& requestPath, const std::string& fixture) const {
        const fs::path to = file(requestPath);
        fs::create_directories(to.parent_path());
        fs::copy_file(fs::path(PLAYROOM_FIXTURES) / "host" / (fixture + ".json"), to, fs::copy_options::overwrite_existing);
    }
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
