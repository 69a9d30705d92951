#pragma once
#include "runtime/Registry.h"

namespace narrated {

// Binds the narrated animations, the syllable screens and the scene screens, each under its
// course-table class name with what it needs of its file.
void registerClasses(rt::Registry& registry);

}  // namespace narrated
