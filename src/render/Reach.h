#pragma once
#include <functional>

#include "runtime/Element.h"
#include "runtime/Leaves.h"

namespace render {

// How far what an element draws reaches, in device pixels, for damage and for kept rasters.
using TextExtent = std::function<rt::Box(const rt::StaticText&)>;  // a text's box and ink, own coordinates

// Every point a shape item's outline can reach: a curve stays inside its control points.
rt::Box itemBox(const rt::ShapeItem& item);
// What the element draws itself (a shape, picture, text or a layer's lines), at `device`.
rt::Box ownReach(const rt::Element& e, const rt::Matrix& device, const TextExtent& textExtent);
// An outer glow around a box of the element at `device`.
rt::Box glowReach(const rt::Element& e, const rt::Glow& glow, const rt::Matrix& device);
// Everything the element and its insides draw as shown now, glows included.
rt::Box treeReach(const rt::Element& e, const rt::Matrix& device, const TextExtent& textExtent);

}  // namespace render
