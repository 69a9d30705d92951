#pragma once
#include "runtime/Registry.h"

namespace writing {

// Binds every writing page class and the section clip classes within their page classes.
void registerClasses(rt::Registry& registry);

}  // namespace writing
