/*
 * Creates both system cursors up front and maps every requested shape onto one of them.
 */
#include "desktop/CursorShapes.h"

namespace desktop {

CursorShapes::CursorShapes()
    : hand_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)), arrow_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW)) {}

void CursorShapes::show(rt::PointerShape shape) {
    // Folded before the comparison, so differing non-hand shapes count as unchanged.
    if (shape != rt::PointerShape::Hand) shape = rt::PointerShape::Arrow;
    if (shown_ == shape) return;
    shown_ = shape;
    SDL_Cursor* cursor = shape == rt::PointerShape::Hand ? hand_.get() : arrow_.get();
    if (cursor) SDL_SetCursor(cursor);
}

}  // namespace desktop
