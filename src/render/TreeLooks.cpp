/*
 * Folds an element subtree into one 64-bit value by which two states of it can be compared.
 * lookOf() starts from the kind, adds what is particular to it, and recurses through a button's
 * shown look or a container's children. Addresses go into the value, so it has meaning only within
 * one run.
 */
#include "TreeLooks.h"

#include <cstring>

namespace render {

std::uint64_t bitsOf(double v) {
    std::uint64_t bits = 0;
    // Compares doubles by bit pattern, so 0.0 and -0.0 count as different.
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

std::uint64_t mix(std::uint64_t h, const rt::Matrix& m) {
    for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) h = mix(h, bitsOf(v));
    return h;
}

const rt::Container* asContainer(const rt::Element& e) {
    switch (e.kind()) {
        case rt::ElementKind::Clip:
        case rt::ElementKind::Layer:
        case rt::ElementKind::Slot: return static_cast<const rt::Container*>(&e);
        default: return nullptr;
    }
}

std::uint64_t lookOf(const rt::Element& e) {
    std::uint64_t h = mix(0, static_cast<std::uint64_t>(e.kind()) + 1);
    switch (e.kind()) {
        case rt::ElementKind::Shape: return mix(h, idOf(&static_cast<const rt::Shape&>(e).def()));
        case rt::ElementKind::Picture: return mix(h, idOf(&static_cast<const rt::Picture&>(e).def()));
        case rt::ElementKind::Text: return mix(h, idOf(&static_cast<const rt::StaticText&>(e).def()));
        case rt::ElementKind::Button:
            if (const rt::Element* look = static_cast<const rt::Button&>(e).shownLook())
                h = mix(mix(mix(h, idOf(look)), look->revision()), lookOf(*look));
            return h;
        case rt::ElementKind::Layer: {
            const auto& layer = static_cast<const rt::Layer&>(e);
            // Two sets of equally many segments would match by size alone, so the clear count goes
            // in too.
            h = mix(mix(h, layer.segments().size()), layer.clearCount());
            break;
        }
        default: break;
    }
    if (const rt::Container* c = asContainer(e)) {
        // Mixing depends on order, so swapping two children changes the value.
        for (const auto& child : c->children()) h = mix(mix(mix(h, idOf(child.get())), child->revision()), lookOf(*child));
    }
    return h;
}

}  // namespace render
