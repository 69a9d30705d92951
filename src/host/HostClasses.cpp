#include "host/HostClasses.h"

#include "host/Host.h"
#include "host/NavigationScreens.h"

namespace host {

namespace {
template <typename T>
rt::Binder bind() {
    return [](rt::Clip& clip) { return std::make_unique<T>(clip); };
}
}  // namespace

void registerClasses(rt::Registry& registry) {
    registry.addScreen("start", bind<Host>());
    registry.addScreen("face", bind<CoverScreen>());
    registry.addScreen("menu", bind<LessonList>());
    registry.addScreen("caidan", bind<LessonMenu>());
}

}  // namespace host
