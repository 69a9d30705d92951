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
    registry.add("start", bind<Host>());
    registry.add("face", bind<CoverScreen>());
    registry.add("menu", bind<LessonList>());
    registry.add("caidan", bind<LessonMenu>());
}

}  // namespace host
