#pragma once
// The scene screens of layout A whose quiz scenes hold other boards than choice alone: pairing,
// dragging, colouring, beside choice scenes on some.
#include "runtime/Registry.h"

namespace narrated {

// Binds every such screen whose quiz scenes all have their board built.
void bindQuizScreens(rt::Registry& registry);

}  // namespace narrated
