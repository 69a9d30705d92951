#pragma once
#include "runtime/Registry.h"

namespace program {

// Binds every screen and clip class of the program to its screen-file class name.
void registerClasses(rt::Registry& registry);

}  // namespace program
