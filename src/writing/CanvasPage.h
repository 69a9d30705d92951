#pragma once
// The writing pages whose one exercise is free writing over an authored picture `art_mc`.
#include <cstdint>
#include <string_view>

#include "boards/DrawingCanvas.h"
#include "runtime/Clip.h"
#include "runtime/ScreenNeeds.h"
#include "writing/WritingButtons.h"

namespace writing {

struct CanvasPageRow {
    std::string_view className;
    PageButtons buttons;
    double width;  // W
    std::uint32_t penColor;
};

inline constexpr CanvasPageRow kCanvasPages[] = {
    {"shu2/1", {1, 3, Prev::Prev}, 10, 0xFF0000},
    {"shu2/2", {1, 3, Prev::Prev}, 10, 0xFF0000},
    {"shu2/11", {1, 2, Prev::Prev}, 10, 0xFF0000},
    {"shu3/17", {1, 3, Prev::Prev}, 5, 0xFF0000},
    {"shu/30", {1, 1, Prev::Prev}, 10, 0xFF0000},  // its `_prev` opens this same entry page again
    {"shu1/30", {2, 2, Prev::PrevAndBtn}, 10, 0xFF0000},
    {"shu3/30", {2, 2, Prev::Prev}, 10, 0xFF0000},
};

// The canvas every writing page 3 with an exercise beside it draws with.
inline constexpr boards::CanvasStyle kExerciseCanvas{.width = 5, .penColor = 0xFF0000};

class CanvasPage : public rt::ClipCode {
public:
    CanvasPage(rt::Clip& self, const CanvasPageRow& row);
    static rt::ScreenNeeds needs(const CanvasPageRow& row);

    const boards::DrawingCanvas& canvas() const { return canvas_; }

private:
    WritingButtons buttons_;
    boards::DrawingCanvas canvas_;
};

}  // namespace writing
