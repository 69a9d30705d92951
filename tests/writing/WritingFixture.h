#pragma once
// The sample course opened straight at a lesson's writing page, with helpers that tell what is on
// view and what the page asked of the Host.
#include <algorithm>
#include <string>

#include "../host/CourseFixture.h"
#include "runtime/Stage.h"

namespace writingtest {

namespace fs = std::filesystem;

// The screen of a writing page: "shu", "shu1", "shu2", "shu3".
inline int pageOf(std::string_view screen) { return screen == "shu" ? 0 : screen.back() - '0'; }

class Writing {
public:
    explicit Writing(const fs::path& dir = fixture::kCourse) : course(dir) { course.toCover(); }

    rt::Stage& stage() { return course.player.stage(); }
    player::HeadlessPlayer& player() { return course.player; }
    host::Host& host() { return course.hostObject(); }

    // Opens a writing screen of a lesson the way its buttons do, and waits for it.
    bool open(int lesson, std::string_view screen) {
        host().lessionNum = lesson;
        const int page = pageOf(screen);
        if (page == 0) {
            host().shuxie_first();
        } else {
            host().shuxieIndex = page;
            host().shuxieLoader();
        }
        return course.player.settle(20) && onView() == path(lesson, screen);
    }
    static std::string path(int lesson, std::string_view screen) {
        return "Menu/lession" + std::to_string(lesson) + "/" + std::string(screen);
    }
    // The screen the one filled slot holds; "" when none or more than one is filled.
    std::string onView() {
        std::string out;
        int filled = 0;
        for (const char* s : {"ld", "ld1", "ld2"}) {
            const std::string c = course.slot(s);
            if (!c.empty()) ++filled, out = c;
        }
        return filled == 1 ? out : "";
    }
    // The screen on view, as a clip.
    rt::ClipPtr page() {
        for (int i = 0; i < 3; ++i) {
            const rt::SlotPtr slot = host().slot(i);
            if (slot && slot->content()) return slot->content();
        }
        return nullptr;
    }
    // An element of the page on view by a path of names from the page ("section_mc/_next").
    rt::ElementPtr on(std::string_view path) {
        const rt::ClipPtr p = page();
        return p ? host::findQuiet(*p, path) : nullptr;
    }
    template <typename T>
    std::shared_ptr<T> onAs(std::string_view path) {
        return std::dynamic_pointer_cast<T>(on(path));
    }
    rt::ClipPtr clip(std::string_view path) { return onAs<rt::Clip>(path); }

    // Clicks the page's element where a real pointer reaches it.
    bool click(std::string_view path) {
        const rt::ElementPtr e = on(path);
        if (!e) return false;
        const auto p = course.player.pointOn(*e);
        if (!p) return false;
        course.player.click(*p);
        return true;
    }
    // Trace lines since the last clear that start with `prefix`.
    int traced(std::string_view prefix) {
        const auto& t = course.player.trace();
        return static_cast<int>(std::count_if(t.begin(), t.end(), [&](const std::string& l) { return l.starts_with(prefix); }));
    }

    fixture::Course course;
};

}  // namespace writingtest
