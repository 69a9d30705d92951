/*
 * Unpacks a 0xRRGGBB color into Cairo's 0 to 1 channels: 0xFF8000 gives 1, 0.502, 0.
 */
#pragma once
#include <cairo.h>

#include <cstdint>

namespace render {

inline void setSourceColor(cairo_t* cr, std::uint32_t rgb, double alpha) {
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha);
}

}  // namespace render
