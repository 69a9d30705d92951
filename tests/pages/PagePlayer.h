#pragma once
// The generated sample course in the headless player, opened straight at one activity page.
#include <gtest/gtest.h>

#include <string>

#include "course/CourseTable.h"
#include "host/Host.h"
#include "player/HeadlessPlayer.h"

namespace fixture {

class PagePlayer {
public:
    PagePlayer() : player(PLAYROOM_INSTALL_DIR) {
        started = player.start();
        player.advanceMs(2000);
        player.settle();
    }
    host::Host& host() { return *player.stage().startScreen()->codeAs<host::Host>(); }

    // Loads page `page` of lesson `lesson` as a tab would; false if it did not open.
    bool open(int lesson, int page) {
        host().setLessionNum(std::to_string(lesson));
        host().youxiID = page;
        host().qinziLoader();
        player.settle();
        path = course::lesson(lesson)->path("jy" + std::to_string(page));
        player.clearTrace();
        return screen() != nullptr;
    }
    // The page on view, or null.
    rt::ClipPtr screen() const {
        for (const char* slot : {"ld", "ld1", "ld2"}) {
            auto s = std::dynamic_pointer_cast<rt::LoaderSlot>(player.find(slot));
            if (s && s->content() && s->requestPath() == path) return s->content();
        }
        return nullptr;
    }
    std::string shown() const {
        std::string out;
        for (const char* slot : {"ld", "ld1", "ld2"}) out += player.slotContent(slot);
        return out;
    }
    rt::ElementPtr get(const std::string& name) const {
        auto s = screen();
        return s ? s->child(name) : nullptr;
    }
    int frameOf(const std::string& name) const {
        auto c = std::dynamic_pointer_cast<rt::Clip>(get(name));
        return c ? c->currentFrame() : -1;
    }
    rt::Point stagePoint(const rt::Element& e) const { return e.localToStage({0, 0}); }
    rt::Point position(const std::string& name) const { return get(name)->position(); }

    // Presses the item where a pointer reaches it, moves in steps and releases so that the item's
    // registration point ends at `to`.
    void drop(const std::string& item, rt::Point to) {
        const rt::ElementPtr e = get(item);
        const rt::Point at = stagePoint(*e);
        const rt::Point from = player.pointOn(*e).value_or(at);
        player.drag(from, {to.x + from.x - at.x, to.y + from.y - at.y});
    }
    void dropOn(const std::string& item, const std::string& slot) { drop(item, stagePoint(*get(slot))); }
    int seen(std::string_view text) const {
        int n = 0;
        for (const auto& l : player.trace()) n += l.find(text) != std::string::npos;
        return n;
    }
    int rights() const { return seen("clip duimc plays from 2"); }
    int wrongs() const { return seen("clip cuomc plays from 2"); }

    player::HeadlessPlayer player;
    std::string path;
    bool started = false;
};

}  // namespace fixture
