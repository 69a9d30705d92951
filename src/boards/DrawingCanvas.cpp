/*
 * Turns pointer events into line segments drawn on one layer per stroke. setUp builds the masked
 * layer, starts the pen and registers the handlers, which convert stage points with toPage before
 * handing them to downF and moveF. Between events, isDown, the last position and the weak pointer
 * to the open stroke carry the state. Screen elements are held weakly and locked at each use, so a
 * handler that finds one gone skips its work.
 */
#include "boards/DrawingCanvas.h"

#include "host/ScreenConventions.h"
#include "runtime/Stage.h"

namespace boards {

DrawingCanvas::DrawingCanvas(CanvasStyle style) : style_(style) {}

void DrawingCanvas::setUp(rt::Clip& page) {
    rt::Stage* stage = page.stage();
    if (setUp_) {
        if (!repeatLogged_ && stage)
            stage->log().line(page.className() + ": frame 1 entered again; the drawing canvas is set up already");
        repeatLogged_ = true;
        return;
    }
    setUp_ = true;
    page_ = std::static_pointer_cast<rt::Clip>(page.shared_from_this());

    isDown = false;
    auto huabu = rt::Layer::create(kLayer);
    // Added before the pen starts, because the pen's raise to the top has to come after this to
    // put it above the drawing.
    page.addChild(huabu);
    huabu_ = huabu;
    if (rt::ElementPtr area = host::find(page, kArea)) {
        area_ = area;
        huabu->setMask(area);
    }
    // Parks color_mc at frame 1, raises the pen above huabu, switches its hits off and starts gensui.
    pen_.start(page, kPen, {.colourDisplay = ColourDisplay::ChildClip, .raise = Raise::ToTop});
    penColor = style_.penColor;
    if (stage) {
        stage->listenPointer(page, rt::PointerEventType::Press, "downF", [this](const rt::PointerEvent& e) {
            downF(toPage(e.stage));
        });
        stage->listenPointer(page, rt::PointerEventType::Move, "moveF", [this](const rt::PointerEvent& e) {
            moveF(toPage(e.stage));
        });
        stage->listenPointer(page, rt::PointerEventType::Release, "upF", [this](const rt::PointerEvent&) { upF(); });
    }
    host::named(page, kUndo, [this](rt::Element& b) { host::onClick(b, "clearF", [this] { clearF(); }); });
    host::named(page, kClearAll, [this](rt::Element& b) { host::onClick(b, "allClearF", [this] { allClearF(); }); });
}

rt::Point DrawingCanvas::toPage(rt::Point stagePoint) const {
    // With the page gone the point comes back unconverted; inArea then fails too, so no stroke
    // opens from it.
    auto page = page_.lock();
    return page ? page->stageToLocal(stagePoint) : stagePoint;
}

// The drawing area is the box of huabu_mask, edges included, not its shape.
bool DrawingCanvas::inArea(rt::Point pagePoint) const {
    auto area = area_.lock();
    auto page = page_.lock();
    return area && page && area->bounds(page.get()).contains(pagePoint);
}

void DrawingCanvas::downF(rt::Point p) {
    if (inArea(p)) {
        if (auto huabu = huabu_.lock()) {
            isDown = true;
            auto stroke = rt::Layer::create(kStroke);
            huabu->addChild(stroke);
            bihua_ = stroke;
        }
    }
    // Recorded for presses outside the area as well. After a press at (10,10), a move to (14,12)
    // draws between those two points and leaves (14,12) as the next start.
    oldX = p.x;
    oldY = p.y;
}

void DrawingCanvas::moveF(rt::Point p) {
    if (isDown) {
        // The area is not tested here, so a stroke that leaves the box stays open and goes on when
        // the pointer returns. If undo has destroyed the open layer, the lock fails and further
        // moves draw nothing until the next press.
        if (auto stroke = bihua_.lock()) {
            // The colour is read for each segment, so a change of penColor in mid-stroke affects
            // only the segments that follow.
            stroke->lineStyle(style_.width, penColor, 1);
            stroke->moveTo({oldX, oldY});
            stroke->lineTo(p);
        }
    }
    oldX = p.x;
    oldY = p.y;
}

void DrawingCanvas::upF() { isDown = false; }

void DrawingCanvas::clearF() {
    auto huabu = huabu_.lock();
    // The count is checked first because back() on an empty list is undefined.
    if (!huabu || huabu->childCount() == 0) return;
    huabu->removeChild(*huabu->children().back());
}

void DrawingCanvas::allClearF() {
    auto huabu = huabu_.lock();
    if (!huabu) return;
    while (huabu->childCount() > 0) huabu->removeChild(*huabu->children().back());
}

void DrawingCanvas::declare(rt::ScreenNeeds& needs) {
    needs.element({.path = kArea, .kind = rt::NeedKind::Button});
    // Zero colours makes the needed frame count 0 + 1 = 1 for color_mc.
    PointerFollower::declare(needs, kPen, ColourDisplay::ChildClip, 0);
    needs.element({.path = kUndo, .kind = rt::NeedKind::Button});
    needs.element({.path = kClearAll, .kind = rt::NeedKind::Button});
}

}  // namespace boards
