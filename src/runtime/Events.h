#pragma once
#include <functional>
#include <memory>

#include "Geometry.h"

namespace rt {

class Element;

enum class PointerEventType { Press, Release, Move, Click };

// A pointer event as a handler sees it. `target` is the element that was picked; `current` the
// element whose handler runs now (the target or one of its ancestors).
struct PointerEvent {
    PointerEventType type = PointerEventType::Move;
    std::shared_ptr<Element> target;
    Element* current = nullptr;
    Point stage;  // pointer in stage coordinates
};

using PointerHandler = std::function<void(const PointerEvent&)>;

enum class PointerShape { Auto, Hand, Arrow };

}  // namespace rt
