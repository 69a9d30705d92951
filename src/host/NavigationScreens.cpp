/*
 * Connects the clicks on the cover, the lesson list and the lesson menu to the Host. Each screen
 * attaches its handlers in an action on frame 1. A click in the list or the menu takes the choice
 * from the clicked element's name, writes it to the Host and then starts the load; the order
 * matters because the path is built during that call. Outside a slot there is no Host, and such
 * clicks load nothing.
 */
#include "host/NavigationScreens.h"

#include "host/Host.h"
#include "host/ScreenConventions.h"

namespace host {

rt::ScreenNeeds CoverScreen::needs() { return rt::ScreenNeeds().element({.path = kMenu, .kind = rt::NeedKind::Clip}); }

CoverScreen::CoverScreen(rt::Clip& self) : self_(self) {
    self_.addFrameAction(1, "wire", [this] {
        named(self_, kMenu, [this](rt::Element& e) { onClick(e, "aFun", [this] { aFun(); }); });
    });
}

void CoverScreen::aFun() {
    if (Host* host = Host::of(self_)) host->menuLoader();
}

rt::ScreenNeeds LessonList::needs() {
    return rt::ScreenNeeds()
        .numbered(kLessonPrefix, 1, kLessons, {.kind = rt::NeedKind::Button})
        .element({.path = kExit, .kind = rt::NeedKind::Button});
}

LessonList::LessonList(rt::Clip& self) : self_(self) {
    self_.addFrameAction(1, "wire", [this] {
        named(self_, kExit, [this](rt::Element& e) {
            onClick(e, "exitF", [this] {
                if (rt::Stage* s = self_.stage()) s->window().quit();
            });
        });
        // One handler serves all the buttons, since it learns the lesson from the element clicked.
        // A button missing from the screen is logged and skipped.
        for (int k = 1; k <= kLessons; ++k) {
            named(self_, kLessonPrefix + std::to_string(k), [this](rt::Element& e) {
                onClickOf(e, "aFun", [this](rt::Element& button) { aFun(button); });
            });
        }
    });
}

void LessonList::aFun(rt::Element& button) {
    // Drops the one-letter prefix, so "a17" leaves "17". The min keeps substr from throwing on an
    // empty name.
    lessionNum = button.name().substr(std::min<std::size_t>(1, button.name().size()));
    Host* host = Host::of(self_);
    if (!host) return;
    host->setLessionNum(lessionNum);
    host->caidanLoader();
}

rt::ScreenNeeds LessonMenu::needs() {
    return rt::ScreenNeeds()
        .element({.path = kBack, .kind = rt::NeedKind::Clip})
        .numbered(kPartPrefix, 1, kLessonParts, {.kind = rt::NeedKind::Clip});
}

LessonMenu::LessonMenu(rt::Clip& self) : self_(self) {
    self_.addFrameAction(1, "wire", [this] {
        wireBack(self_, BackTarget::LessonList);
        for (int k = 1; k <= kLessonParts; ++k) {
            named(self_, kPartPrefix + std::to_string(k), [this](rt::Element& e) {
                onClickOf(e, "aFun", [this](rt::Element& part) { aFun(part); });
            });
        }
    });
}

void LessonMenu::aFun(rt::Element& part) {
    // "a3" gives 3, which the Host turns into the third lesson part; a name without a number gives
    // 0.
    neirongIndex = instanceNumber(part.name());
    Host* host = Host::of(self_);
    if (!host) return;
    host->neirongIndex = neirongIndex;
    host->neirongLoader();
}

}  // namespace host
