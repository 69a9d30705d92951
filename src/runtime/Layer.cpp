/*
 * Records the straight lines that a pen draws on a layer and keeps a box around them, which is
 * merged with the children's bounds. Each segment copies the style in force when it was drawn, so
 * a later style change leaves earlier lines as they are.
 */
#include "Layer.h"

#include <cstdio>

#include "Stage.h"

namespace rt {

std::shared_ptr<Layer> Layer::create(std::string name) {
    std::shared_ptr<Layer> l(new Layer());
    l->setName(std::move(name));
    return l;
}

void Layer::lineStyle(double width, std::uint32_t color, double alpha) {
    // A width or alpha that is not finite leaves the previous style in force, because clamping
    // cannot repair a NaN.
    if (!std::isfinite(width) || !std::isfinite(alpha)) return;
    style_ = LineStyle{std::clamp(width, 0.0, 255.0), color & 0xFFFFFFu, std::clamp(alpha, 0.0, 1.0)};
}

void Layer::moveTo(Point p) {
    if (std::isfinite(p.x) && std::isfinite(p.y)) pen_ = p;
}

void Layer::lineTo(Point p) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    if (style_) {
        segments_.push_back({pen_, p, *style_});
        if (Stage* s = stage(); s && s->tracing()) {
            char buf[160];
            std::snprintf(buf, sizeof buf, "line in %s from %.0f,%.0f to %.0f,%.0f, %.0f px #%06X", name().c_str(), pen_.x,
                          pen_.y, p.x, p.y, style_->width, static_cast<unsigned>(style_->color));
            s->trace(buf);
        }
        const double half = style_->width / 2;
        lineBox_.add(Box{std::min(pen_.x, p.x) - half, std::min(pen_.y, p.y) - half, std::max(pen_.x, p.x) + half,
                         std::max(pen_.y, p.y) + half, true});
        touch();
    }
    // The pen moves even when no style is set and nothing was drawn.
    pen_ = p;
}

void Layer::clear() {
    style_.reset();
    pen_ = {};
    // With no lines to remove, the clear count stays as it is, so a cache of drawn lines is not
    // thrown away needlessly.
    if (segments_.empty()) return;
    segments_.clear();
    lineBox_ = {};
    ++clears_;
    touch();
}

Box Layer::localBounds() const {
    Box box = Container::localBounds();
    box.add(lineBox_);
    return box;
}

}  // namespace rt
