#include "host/NavigationScreens.h"

#include "host/Host.h"
#include "host/ScreenConventions.h"

namespace host {

namespace {
constexpr int kLessons = 30;
constexpr int kLessonParts = 5;
}  // namespace

CoverScreen::CoverScreen(rt::Clip& self) : self_(self) {
    self_.addFrameAction(1, "wire", [this] {
        named(self_, "_menu", [this](rt::Element& e) { onClick(e, "aFun", [this] { aFun(); }); });
    });
}

void CoverScreen::aFun() {
    if (Host* host = Host::of(self_)) host->menuLoader();
}

LessonList::LessonList(rt::Clip& self) : self_(self) {
    self_.addFrameAction(1, "wire", [this] {
        named(self_, "_exit", [this](rt::Element& e) {
            onClick(e, "exitF", [this] {
                if (rt::Stage* s = self_.stage()) s->window().quit();
            });
        });
        for (int k = 1; k <= kLessons; ++k) {
            named(self_, "a" + std::to_string(k), [this](rt::Element& e) {
                onClickOf(e, "aFun", [this](rt::Element& button) { aFun(button); });
            });
        }
    });
}

void LessonList::aFun(rt::Element& button) {
    lessionNum = button.name().substr(std::min<std::size_t>(1, button.name().size()));
    Host* host = Host::of(self_);
    if (!host) return;
    host->setLessionNum(lessionNum);
    host->caidanLoader();
}

LessonMenu::LessonMenu(rt::Clip& self) : self_(self) {
    self_.addFrameAction(1, "wire", [this] {
        wireBack(self_, BackTarget::LessonList);
        for (int k = 1; k <= kLessonParts; ++k) {
            named(self_, "a" + std::to_string(k), [this](rt::Element& e) {
                onClickOf(e, "aFun", [this](rt::Element& part) { aFun(part); });
            });
        }
    });
}

void LessonMenu::aFun(rt::Element& part) {
    neirongIndex = instanceNumber(part.name());
    Host* host = Host::of(self_);
    if (!host) return;
    host->neirongIndex = neirongIndex;
    host->neirongLoader();
}

}  // namespace host
