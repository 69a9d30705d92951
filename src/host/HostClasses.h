#pragma once
#include "runtime/Registry.h"

namespace host {

// Binds the start screen, the cover screen, the lesson list and the lesson menu.
void registerClasses(rt::Registry& registry);

}  // namespace host
