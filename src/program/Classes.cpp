#include "program/Classes.h"

#include "host/HostClasses.h"

namespace program {

void registerClasses(rt::Registry& registry) { host::registerClasses(registry); }

}  // namespace program
