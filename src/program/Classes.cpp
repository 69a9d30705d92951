#include "program/Classes.h"

#include "host/HostClasses.h"
#include "narrated/NarratedClasses.h"

namespace program {

void registerClasses(rt::Registry& registry) {
    host::registerClasses(registry);
    narrated::registerClasses(registry);
}

}  // namespace program
