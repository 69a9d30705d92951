#pragma once
#include <cairo.h>

#include "runtime/ScreenDocument.h"

namespace render {

// Adds the outline of one authored shape item to the current path, in user coordinates.
void appendItemPath(cairo_t* cr, const rt::ShapeItem& item);

// Fills and then strokes each item of a shape, bottom item first; `alpha` multiplies the items' own.
void drawShape(cairo_t* cr, const rt::ShapeDef& shape, double alpha);

}  // namespace render
