#pragma once
// The authored elements that draw and hold nothing else: vector shapes, pictures and static texts.
// They never take the pointer themselves: a hit on them goes to the clip or screen that holds them.
#include "Element.h"

namespace rt {

class Shape : public Element {
public:
    static std::shared_ptr<Shape> create(DocumentPtr doc, const ShapeDef& def);
    const ShapeDef& def() const { return *def_; }
    Box localBounds() const override { return def_->bounds; }
    bool hitsDrawn(Point local) const override;

private:
    Shape() : Element(ElementKind::Shape) {}
    const ShapeDef* def_ = nullptr;
};

class Picture : public Element {
public:
    static std::shared_ptr<Picture> create(DocumentPtr doc, const PictureDef& def);
    const PictureDef& def() const { return *def_; }
    Box localBounds() const override { return Box::of(0, 0, def_->width, def_->height); }
    bool hitsDrawn(Point local) const override { return localBounds().contains(local); }

private:
    Picture() : Element(ElementKind::Picture) {}
    const PictureDef* def_ = nullptr;
};

class StaticText : public Element {
public:
    static std::shared_ptr<StaticText> create(DocumentPtr doc, const TextDef& def);
    const TextDef& def() const { return *def_; }
    Box localBounds() const override { return Box::of(0, 0, def_->width, def_->height); }
    bool hitsDrawn(Point local) const override { return localBounds().contains(local); }

private:
    StaticText() : Element(ElementKind::Text) {}
    const TextDef* def_ = nullptr;
};

// Geometry shared by hit tests and bounds: a shape item's outline as polygons.
std::vector<std::vector<Point>> outline(const ShapeItem& item);
bool pointInPolygon(const std::vector<Point>& poly, Point p);

}  // namespace rt
