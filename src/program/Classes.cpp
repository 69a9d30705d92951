#include "program/Classes.h"

#include "host/HostClasses.h"
#include "pages/PageClasses.h"

namespace program {

void registerClasses(rt::Registry& registry) {
    host::registerClasses(registry);
    pages::registerClasses(registry);
}

}  // namespace program
