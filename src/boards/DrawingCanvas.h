#pragma once
// Free drawing over one area of a page. A press inside the box of the authored button
// `huabu_mask` opens a stroke; each pointer move while it is open adds one straight line of the
// page's width and colour from the last heard position; a release heard anywhere on the page
// closes it. `clear_btn` removes the newest stroke, `allClear_btn` every stroke. The pen `penmc`
// follows the pointer above the drawing.
//
//   boards::DrawingCanvas canvas({.width = 5, .penColor = 0xFF0000});
//   canvas.setUp(page);  // after the page has wired its own buttons
//
// The drawing layer `huabu` lies on top of everything the page places, at the page's origin, and
// is masked by `huabu_mask`'s shape; its children are the stroke layers (each named `bihua`), the
// newest on top, and nothing else. A move adds one line to the open stroke and nothing more: no
// stroke is ever redrawn, merged or walked again, and undo and clear all only remove layers.
#include <cstdint>
#include <memory>

#include "boards/PointerFollower.h"
#include "runtime/Layer.h"
#include "runtime/ScreenNeeds.h"

namespace boards {

// What a page sets: the line width W and the stroke colour.
struct CanvasStyle {
    double width = 3;
    std::uint32_t penColor = 0xFF0000;  // 0xRRGGBB
};

class DrawingCanvas {
public:
    static constexpr const char* kLayer = "huabu";
    static constexpr const char* kStroke = "bihua";
    static constexpr const char* kArea = "huabu_mask";
    static constexpr const char* kPen = "penmc";
    static constexpr const char* kUndo = "clear_btn";
    static constexpr const char* kClearAll = "allClear_btn";

    explicit DrawingCanvas(CanvasStyle style);

    // Set-up steps 1 to 10, in order, once per canvas: a second call is logged and changes nothing.
    // Without `huabu_mask` there is no drawing area and no stroke opens; without `penmc` no pen.
    void setUp(rt::Clip& page);
    bool isSetUp() const { return setUp_; }

    // The canvas's state, as the pages name it.
    bool isDown = false;
    double oldX = 0, oldY = 0;  // page coordinates of the last press or move heard on the page
    std::uint32_t penColor = 0;
    double width() const { return style_.width; }

    std::shared_ptr<rt::Layer> huabu() const { return huabu_.lock(); }
    std::shared_ptr<rt::Layer> bihua() const { return bihua_.lock(); }
    const PointerFollower& pen() const { return pen_; }

    void downF(rt::Point pagePoint);
    void moveF(rt::Point pagePoint);
    void upF();
    void clearF();
    void allClearF();

    // huabu_mask, penmc with color_mc, clear_btn and allClear_btn.
    static void declare(rt::ScreenNeeds& needs);

private:
    bool inArea(rt::Point pagePoint) const;
    rt::Point toPage(rt::Point stagePoint) const;

    CanvasStyle style_;
    bool setUp_ = false;
    bool repeatLogged_ = false;
    PointerFollower pen_;
    std::weak_ptr<rt::Clip> page_;
    std::weak_ptr<rt::Element> area_;
    std::weak_ptr<rt::Layer> huabu_, bihua_;
};

}  // namespace boards
