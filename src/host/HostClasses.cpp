/*
 * Registers four screens under their class names, each with a function that builds its code object
 * and the elements it needs.
 */
#include "host/HostClasses.h"

#include "host/Host.h"
#include "host/NavigationScreens.h"

namespace host {

namespace {
template <typename T>
rt::Binder bind() {
    // T must be constructible from a clip alone.
    return [](rt::Clip& clip) { return std::make_unique<T>(clip); };
}
}  // namespace

void registerClasses(rt::Registry& registry) {
    registry.addScreen(Host::kClass, bind<Host>(), Host::needs());
    registry.addScreen(CoverScreen::kClass, bind<CoverScreen>(), CoverScreen::needs());
    registry.addScreen(LessonList::kClass, bind<LessonList>(), LessonList::needs());
    registry.addScreen(LessonMenu::kClass, bind<LessonMenu>(), LessonMenu::needs());
}

}  // namespace host
