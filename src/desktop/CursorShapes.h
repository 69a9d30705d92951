#pragma once
#include <optional>

#include "desktop/SdlHandles.h"
#include "runtime/Events.h"

namespace desktop {

// The system pointer shapes the stage asks for: the hand over what takes clicks, else the arrow.
class CursorShapes {
public:
    CursorShapes();
    // Sets the shape only when it differs from the one shown.
    void show(rt::PointerShape shape);

private:
    CursorPtr hand_;
    CursorPtr arrow_;
    std::optional<rt::PointerShape> shown_;
};

}  // namespace desktop
