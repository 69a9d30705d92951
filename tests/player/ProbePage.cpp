/*
 * Gives the probe screen its behaviour. Construction only books an action for frame 1; when that
 * runs, it looks up the page's named elements and hangs pointer handlers on them. The handlers
 * share the ring's home, the layer of the stroke being drawn and the stroke count. Drops and
 * clicks on `under` are reported as stage log lines that begin with `probe: `.
 */
#include "ProbePage.h"

#include <cstdio>
#include <string>

#include "host/ScreenConventions.h"
#include "runtime/Stage.h"

namespace fixture {

namespace {

class ProbePage : public rt::ClipCode {
public:
    explicit ProbePage(rt::Clip& self) : self_(self) {
        self_.addFrameAction(1, "wire", [this] { wire(); });
    }

private:
    void say(const std::string& line) {
        if (rt::Stage* s = self_.stage()) s->log().line("probe: " + line);
    }

    void wire() {
        rt::Stage* stage = self_.stage();
        ring_ = host::find(self_, "ring");
        t1_ = host::find(self_, "t1");
        // Without a stage, ring or t1 nothing at all is wired, the lamp and pad included. The
        // ring's handlers rely on this and use all three unchecked.
        if (!stage || !ring_ || !t1_) return;
        // Taken before the ring has a handler that could start a drag, so a missed drop returns it
        // to where the page placed it.
        home_ = ring_->position();
        ring_->on(rt::PointerEventType::Press, "pick", [this, stage](const rt::PointerEvent&) { stage->startDrag(*ring_); });
        ring_->on(rt::PointerEventType::Release, "drop", [this, stage](const rt::PointerEvent&) {
            // The drag ends first, so the ring no longer follows the pointer while it is measured
            // and perhaps sent home.
            stage->stopDrag();
            const rt::Point reg = ring_->localToStage({0, 0});
            char at[64];
            std::snprintf(at, sizeof at, "%g,%g", reg.x, reg.y);
            // Only the ring's own origin decides: a ring that overlaps t1 with its origin outside
            // still counts as missed.
            if (t1_->bounds().contains(reg)) {
                say(std::string("ring on t1 at ") + at);
            } else {
                say(std::string("ring missed at ") + at);
                ring_->setPosition(home_);
            }
        });
        host::named(self_, "lamp", [this](rt::Element& e) {
            host::onClick(e, "light", [this] {
                t1_->setGlow({.color = 0xFF0000, .alpha = 1, .blurX = 20, .blurY = 20, .strength = 2, .quality = 1});
                if (rt::Stage* s = self_.stage()) s->playLibrarySound(self_, "Beep");
            });
        });
        host::named(self_, "off", [](rt::Element& e) { e.setPointerHits(false); });
        host::named(self_, "under", [this](rt::Element& e) { host::onClick(e, "under", [this] { say("under clicked"); }); });
        host::named(self_, "next", [this](rt::Element& e) {
            host::onClick(e, "next", [this] { self_.playFrom(rt::FrameRef::in("scene2", 1)); });
        });
        host::named(self_, "pad", [this](rt::Element& pad) {
            pad.on(rt::PointerEventType::Press, "stroke", [this](const rt::PointerEvent& ev) {
                // The count goes up before it is used, so the first press makes sp1 and the second
                // sp2.
                auto layer = rt::Layer::create("sp" + std::to_string(++strokes_));
                self_.addChild(layer);
                layer->lineStyle(3, 0x0000FF);
                // The new layer is a child of the page and is not moved, so the stage position is
                // turned into the page's coordinates.
                layer->moveTo(self_.stageToLocal(ev.stage));
                stroke_ = layer;
            });
            pad.on(rt::PointerEventType::Move, "stroke", [this](const rt::PointerEvent& ev) {
                // Moves without a press find no layer here and draw nothing.
                if (auto s = stroke_.lock()) s->lineTo(self_.stageToLocal(ev.stage));
            });
            // Ends the stroke only; the finished layer stays on the page as its child.
            pad.on(rt::PointerEventType::Release, "stroke", [this](const rt::PointerEvent&) { stroke_.reset(); });
        });
    }

    rt::Clip& self_;
    rt::ElementPtr ring_, t1_;
    rt::Point home_;
    // Weak, so that the handlers do not keep a layer alive once the page has let go of it.
    std::weak_ptr<rt::Layer> stroke_;
    int strokes_ = 0;
};

}  // namespace

void registerProbePage(rt::Registry& registry) {
    registry.addScreen("probe", [](rt::Clip& c) { return std::make_unique<ProbePage>(c); });
}

}  // namespace fixture
