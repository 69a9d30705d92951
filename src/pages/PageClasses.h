#pragma once
#include "runtime/Registry.h"

namespace pages {

// Binds every activity page class of the course table with its row.
void registerClasses(rt::Registry& registry);

}  // namespace pages
