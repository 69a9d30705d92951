#pragma once
// Owning handles for the C objects of Cairo, GLib and the libraries built on them.
#include <cairo.h>
#include <glib-object.h>

#include <memory>

namespace render {

struct SurfaceRelease {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextRelease {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
struct GObjectRelease {
    void operator()(void* o) const { g_object_unref(o); }
};

using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceRelease>;
using ContextPtr = std::unique_ptr<cairo_t, ContextRelease>;
template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectRelease>;

}  // namespace render
