#pragma once
// One activity page of the generated course (or of a private copy), opened the way a tab opens it:
// the player starts, the cover loads, then the page through the Host's activity-page load.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "host/Host.h"
#include "pages/ActivityPage.h"
#include "player/HeadlessPlayer.h"
#include "runtime/Leaves.h"

namespace fixture {

// The texts shown inside an element, each followed by a space.
inline std::string textsIn(const rt::Element& e) {
    if (const auto* t = dynamic_cast<const rt::StaticText*>(&e)) return t->def().text + " ";
    std::string out;
    if (const auto* c = dynamic_cast<const rt::Container*>(&e))
        for (const auto& child : c->children()) out += textsIn(*child);
    return out;
}

class LessonPage {
public:
    LessonPage(int lesson, int page, const std::filesystem::path& course = PLAYROOM_INSTALL_DIR) : player(course) {
        started = player.start();
        player.advanceMs(2000);
        player.settle();
        open(lesson, page);
    }
    void open(int lesson, int page) {
        host::Host& h = *player.stage().startScreen()->codeAs<host::Host>();
        h.lessionNum = lesson;
        h.youxiID = page;
        h.qinziLoader();
        player.settle();
        path = "Menu/lession" + std::to_string(lesson) + "/jy" + std::to_string(page);
    }
    bool shown() const { return player.shownScreenPath() == path; }
    rt::Clip& page() const { return *player.shownScreen(); }
    template <typename Board>
    Board* board() const {
        auto* p = page().codeAs<pages::ActivityPage>();
        return p ? dynamic_cast<Board*>(p->board()) : nullptr;
    }
    template <typename T = rt::Element>
    std::shared_ptr<T> get(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(page().child(name));
    }
    int frameOf(const std::string& name) const {
        auto c = get<rt::Clip>(name);
        return c ? c->currentFrame() : -1;
    }
    // Clicks the element where a real pointer reaches it.
    void click(const std::string& name) {
        auto e = get(name);
        auto at = e ? player.pointOn(*e) : std::nullopt;
        ASSERT_TRUE(at) << name << " cannot be clicked";
        player.click(*at);
    }
    int seen(std::string_view text) const {
        int n = 0;
        for (const auto& l : player.trace()) n += l.find(text) != std::string::npos;
        return n;
    }
    int rights() const { return seen("clip duimc plays from 2"); }
    int wrongs() const { return seen("clip cuomc plays from 2"); }
    int logged(std::string_view text) const {
        int n = 0;
        for (const auto& l : player.log().lines()) n += l.find(text) != std::string::npos;
        return n;
    }

    mutable player::HeadlessPlayer player;
    std::string path;
    bool started = false;
};

}  // namespace fixture
