#pragma once
// What the renderer asks of any element of the tree: is it drawn, what does it hold, and a value
// that changes whenever what it draws changes.
#include <cmath>
#include <cstdint>

#include "runtime/Button.h"
#include "runtime/Layer.h"
#include "runtime/Leaves.h"

namespace render {

inline bool singular(const rt::Matrix& m) { return std::abs(m.a * m.d - m.b * m.c) < 1e-12; }

inline bool drawn(const rt::Element& e) { return e.visible() && !e.isMask() && e.alpha() > 0; }

inline std::uint64_t mix(std::uint64_t h, std::uint64_t v) { return h ^ (v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2)); }
inline std::uint64_t idOf(const void* p) { return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p)); }
std::uint64_t bitsOf(double v);
std::uint64_t mix(std::uint64_t h, const rt::Matrix& m);

// The element as a container of children, or null for the kinds that hold none.
const rt::Container* asContainer(const rt::Element& e);

// Identifies what an element draws apart from its own place and alpha: it changes when any part
// inside it changes.
std::uint64_t lookOf(const rt::Element& e);

}  // namespace render
