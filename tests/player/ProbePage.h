#pragma once
// A small page for proving the script runner: a ring that follows the pointer from press to release
// and goes home unless dropped on t1, a pad that draws a stroke layer per press, a lamp that lights
// t1 and beeps, a button whose hits are off, a button below the hidden t2, and `next`, which plays
// scene2. Its file is tests/fixtures/player/Menu/lession30/jy8.json.
#include <memory>

#include "runtime/Registry.h"

namespace fixture {

void registerProbePage(rt::Registry& registry);

}  // namespace fixture
