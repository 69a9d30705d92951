#pragma once
// A lesson part of the generated course opened the way the child opens it: the Host loads it from
// the lesson menu's values. Also a private copy of the course whose screen files a test can edit.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "../support/CourseCopy.h"
#include "course/CourseTable.h"
#include "host/Host.h"
#include "player/HeadlessPlayer.h"

namespace narrated_test {

namespace fs = std::filesystem;

inline const fs::path kCourse = PLAYROOM_INSTALL_DIR;

// The lesson menu's part numbers of the three screens.
inline int partOf(std::string_view screen) {
    if (screen == "kuai") return 1;
    if (screen == "si") return 2;
    return 5;
}

using CourseCopy = testsupport::CourseCopy;

class LessonPart {
public:
    LessonPart(int lesson, std::string screen, const fs::path& dir = kCourse)
        : player(dir), lesson_(lesson), screen_(std::move(screen)) {
        started = player.start();
        player.advanceMs(2000);
        player.settle();
        open();
    }
    // Asks the Host for the part again, as the lesson menu does.
    void open() {
        host::Host& h = host();
        h.lessionNum = lesson_;
        h.neirongIndex = partOf(screen_);
        h.neirongLoader();
        player.settle();
    }
    host::Host& host() { return *player.stage().startScreen()->codeAs<host::Host>(); }
    std::string path() const { return course::lesson(lesson_)->path(screen_); }

    // The part's screen, or null while it is not loaded.
    rt::ClipPtr screen() {
        for (int i = 0; i < 3; ++i) {
            const rt::SlotPtr slot = host().slot(i);
            if (slot->content() && slot->requestPath() == path()) return slot->content();
        }
        return nullptr;
    }
    rt::ClipPtr clip(std::string_view name) {
        rt::ClipPtr s = screen();
        return s ? s->childAs<rt::Clip>(name) : nullptr;
    }
    // Ticks until the screen's timeline stops, at most `limit` ticks.
    bool runUntilStopped(int limit) {
        for (int i = 0; i < limit; ++i) {
            if (!screen()->playing()) return true;
            player.ticks(1);
        }
        return !screen()->playing();
    }
    // Ticks until the screen stands on the frame, at most `limit` ticks.
    bool runTo(int frame, int limit = 2000) {
        for (int i = 0; i < limit && screen()->currentFrame() != frame; ++i) player.ticks(1);
        return screen()->currentFrame() == frame;
    }
    int playingSounds(std::string_view soundClass = {}) {
        int n = 0;
        for (const auto& c : player.stage().sounds().playing())
            if (soundClass.empty() || c->soundClass() == soundClass) ++n;
        return n;
    }
    // Trace lines since the last clearTrace that contain the text.
    int traced(std::string_view text) const {
        return static_cast<int>(std::count_if(player.trace().begin(), player.trace().end(),
                                              [&](const std::string& l) { return l.find(text) != std::string::npos; }));
    }

    player::HeadlessPlayer player;
    bool started = false;

private:
    int lesson_;
    std::string screen_;
};

}  // namespace narrated_test
