/*
 * Runs the menu of one learning scene through frame actions: the menu frame stops the playhead and
 * wires the buttons, playSegment starts a segment at its label, and the segment's last frame jumps
 * back to the menu. The click handlers come from the owner, which turns a button into a segment
 * number. The declared needs name the same frames and labels that the actions rely on.
 */
#include "narrated/SegmentMenu.h"

#include "host/ScreenConventions.h"
#include "runtime/Stage.h"

namespace narrated {

SegmentMenu::SegmentMenu(rt::Clip& screen, SegmentValues values, Handler aFun, Handler bFun)
    : screen_(screen), values_(std::move(values)), aFun_(std::move(aFun)), bFun_(std::move(bFun)) {}

void SegmentMenu::attach() {
    const std::string& scene = values_.scene;
    screen_.addFrameAction(rt::FrameRef::in(scene, values_.menuFrame), "menu", [this] {
        screen_.stop();
        for (const char* prefix : {"a", "b"}) {
            for (int k = 1; k <= kSegments; ++k) {
                host::named(screen_, prefix + std::to_string(k), [this, prefix](rt::Element& e) {
                    // `prefix` points at a string literal, so the pointer held by the callback
                    // doesn't dangle once the loop is over.
                    const bool a = prefix[0] == 'a';
                    host::onClickOf(e, a ? "aFun" : "bFun", a ? aFun_ : bFun_);
                });
            }
        }
    });
    for (int end : values_.endFrames) {
        // The scene is named in the jump: later learning scenes reuse the label names.
        screen_.addFrameAction(rt::FrameRef::in(scene, end), "segmentEnd",
                               [this] { screen_.parkAt(rt::FrameRef::in(values_.scene, values_.returnLabel)); });
    }
    if (values_.haltingFrame > 0)
        screen_.addFrameAction(rt::FrameRef::in(scene, values_.haltingFrame), "halt", [this] { screen_.stop(); });
}

void SegmentMenu::playSegment(int k) {
    // Segments count from 1 and labels from 0, so k = 2 starts at startLabels[1], which is
    // "next01" on layout A. The check keeps a number outside the range from reading past the
    // array.
    if (k < 1 || k > kSegments) {
        if (rt::Stage* s = screen_.stage())
            s->log().line(screen_.className() + ": no segment " + std::to_string(k) + " in " + values_.scene);
        return;
    }
    screen_.playFrom(rt::FrameRef::in(values_.scene, values_.startLabels[static_cast<std::size_t>(k - 1)]));
}

void SegmentMenu::declare(const SegmentValues& values, rt::ScreenNeeds& needs) {
    for (const char* prefix : {"a", "b"})
        needs.numbered(prefix, 1, kSegments,
                       {.kind = rt::NeedKind::Button, .span = {.scene = values.scene, .from = values.menuFrame, .to = values.menuFrame}});
    // Segment k starts after the end of the one before it (the first after the menu frame), and
    // the return label stands on the menu frame.
    int start = values.menuFrame + 1;
    // For si/1, menu frame 61 and ends 87, 149, 211 and 258 give the starts 62, 88, 150 and 212.
    for (int k = 0; k < kSegments; ++k) {
        needs.label({.name = values.startLabels[static_cast<std::size_t>(k)], .frame = start, .scene = values.scene});
        start = values.endFrames[static_cast<std::size_t>(k)] + 1;
    }
    needs.label({.name = values.returnLabel, .frame = values.menuFrame, .scene = values.scene});
}

}  // namespace narrated
