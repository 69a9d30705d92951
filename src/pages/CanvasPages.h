#pragma once
// Drawing pages: a drawing canvas is the page's only exercise. Each page sets its line width and
// colour; the canvas judges nothing.
#include <span>
#include <string_view>

#include "boards/DrawingCanvas.h"
#include "pages/ActivityPage.h"

namespace pages {

enum class FeedbackPlaced { Yes, No };  // whether the file places duimc and cuomc (never played)

struct CanvasRow {
    std::string_view className;
    PageFrame frame;
    boards::CanvasStyle style;
    FeedbackPlaced feedback = FeedbackPlaced::Yes;
    int editorTexts = 0;  // static texts placed on the page
};

std::span<const CanvasRow> canvasPages();
const CanvasRow* canvasPage(std::string_view className);
rt::ScreenNeeds canvasNeeds(const CanvasRow& row);
void registerCanvasPages(rt::Registry& registry);

class CanvasPage : public PageBoard {
public:
    explicit CanvasPage(const CanvasRow& row) : canvas(row.style) {}
    void setUp(rt::Clip& page) override { canvas.setUp(page); }

    boards::DrawingCanvas canvas;
};

}  // namespace pages
