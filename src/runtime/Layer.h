#pragma once
#include <optional>
#include <vector>

#include "Container.h"

namespace rt {

struct LineStyle {
    double width = 1;
    std::uint32_t color = 0;  // 0xRRGGBB
    double alpha = 1;         // lines are drawn with round caps and joins
    friend bool operator==(const LineStyle&, const LineStyle&) = default;
};

struct Segment {
    Point from, to;
    LineStyle style;
};

// A container made by code that can also hold straight lines drawn with a pen. The lines lie
// beneath the layer's children and never take the pointer.
class Layer : public Container {
public:
    static std::shared_ptr<Layer> create(std::string name = {});

    void lineStyle(double width, std::uint32_t color, double alpha = 1);
    void moveTo(Point p);
    // Draws from the pen to p and moves the pen there. Without a line style nothing is drawn.
    void lineTo(Point p);
    // Removes every line and forgets the line style and the pen position (back at 0,0).
    void clear();

    const std::vector<Segment>& segments() const { return segments_; }
    const std::optional<LineStyle>& style() const { return style_; }
    Point pen() const { return pen_; }
    // Changes each time clear() removes lines, so a cache of drawn lines knows to start again.
    std::uint64_t clearCount() const { return clears_; }

    Box localBounds() const override;

private:
    Layer() : Container(ElementKind::Layer) {}
    std::vector<Segment> segments_;
    std::optional<LineStyle> style_;
    Point pen_;
    std::uint64_t clears_ = 0;
    Box lineBox_;
};

}  // namespace rt
