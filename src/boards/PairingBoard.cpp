/*
 * Judges pairs of clicks, one in each column, and draws the line between them. setUp wires the
 * items to mcF and ncF; in layer mode these record the number, set a line style and let panduan
 * start or close the line, while single-layer mode sends both to singleLayerClick. The two modes
 * keep their pending start in different flags, mcisSleep and ncisSleep for one, flagMC and flagNC
 * for the other. Both end a close with a verdict on whether mcNum equals ncNum.
 */
#include "boards/PairingBoard.h"

#include <algorithm>

#include "host/ScreenConventions.h"
#include "runtime/Stage.h"

namespace boards {

// The count is clamped to the layers available, so 7 gives 5 and -1 gives 0; the item lists are
// sized from the clamped value.
PairingBoard::PairingBoard(int pairs, PairingOptions options) : pairs_(std::clamp(pairs, 0, kLayers)), options_(options) {
    mc_.resize(static_cast<std::size_t>(pairs_));
    nc_.resize(static_cast<std::size_t>(pairs_));
}

rt::Glow PairingBoard::gf() {
    return rt::Glow{.color = 0xFF0000, .alpha = 1, .blurX = 20, .blurY = 20, .strength = 2, .quality = 1,
                    .inner = false, .knockout = false};
}

void PairingBoard::creatFilter(rt::Element& item) { item.setGlow(gf()); }

void PairingBoard::removFilter(rt::Element& item) { item.clearFilters(); }

std::shared_ptr<rt::Layer> PairingBoard::layer(int k) const {
    if (k < 1 || k > kLayers) return nullptr;
    return sp_[static_cast<std::size_t>(k - 1)].lock();
}

void PairingBoard::setUp(rt::Clip& screen, FeedbackClips feedback) {
    if (setUp_ && options_.entry == PairingEntry::Once) {
        if (!repeatLogged_) {
            repeatLogged_ = true;
            if (rt::Stage* s = screen.stage())
                s->log().line(screen.className() + ": frame 1 entered again; the pairing board is set up already");
        }
        return;
    }
    setUp_ = true;
    screen_ = std::static_pointer_cast<rt::Clip>(screen.shared_from_this());
    feedback_ = std::move(feedback);
    noLayerLogged_ = false;
    if (options_.mode == PairingMode::Layers) {
        takeOffLayers();
        for (int k = 1; k <= kLayers; ++k) {
            auto sp = rt::Layer::create("sp" + std::to_string(k));
            screen.addChild(sp);
            sp_[static_cast<std::size_t>(k - 1)] = sp;
        }
        // Must follow the loop that adds the layers, or the new layers would cover the feedback
        // clips.
        feedback_.raiseAbove();
    }
    // mcNum and ncNum keep their old values here. That does no harm, since a start and its close
    // overwrite both before they are compared.
    mcisSleep = ncisSleep = false;
    flagMC = flagNC = true;
    flagID = 0;
    for (int k = 1; k <= pairs_; ++k) {
        const auto at = static_cast<std::size_t>(k - 1);
        // Emptied before the lookup, so an item missing on this entry does not leave the one from
        // an earlier entry in its slot.
        mc_[at].reset();
        nc_[at].reset();
        if (rt::ElementPtr mc = host::find(screen, "mc" + std::to_string(k))) {
            mc_[at] = mc;
            host::onClickOf(*mc, "mcF", [this](rt::Element& e) { mcF(e); });
        }
        if (rt::ElementPtr nc = host::find(screen, "nc" + std::to_string(k))) {
            nc_[at] = nc;
            host::onClickOf(*nc, "ncF", [this](rt::Element& e) { ncF(e); });
        }
    }
    allGlowsOff();
}

// Removes each layer from whatever parent holds it now, so it needs no screen, and calling it with
// no layers left does nothing.
void PairingBoard::takeOffLayers() {
    for (auto& weak : sp_) {
        if (auto sp = weak.lock())
            if (rt::Container* parent = sp->parentContainer()) parent->removeChild(*sp);
        weak.reset();
    }
}

void PairingBoard::addLineLayer(rt::Clip& screen) {
    takeOffLayers();
    auto sp = rt::Layer::create("sp");
    screen.addChild(sp);
    // The first slot makes this layer number 1, which is where lineLayer() and emptyLines() look
    // for it.
    sp_.front() = sp;
}

void PairingBoard::removeLineLayer() { takeOffLayers(); }

void PairingBoard::emptyLines() {
    const int layers = options_.mode == PairingMode::SingleLayer ? 1 : pairs_;
    for (int k = 1; k <= layers; ++k)
        if (auto sp = layer(k)) sp->clear();
}

// flagID is left alone because each layer-mode click sets it before panduan reads it.
void PairingBoard::repeat() {
    emptyLines();
    zeroNumbers();
    mcisSleep = ncisSleep = false;
    flagMC = flagNC = true;
    allGlowsOff();
}

std::shared_ptr<rt::Element> PairingBoard::item(bool left, int k) const {
    if (k < 1 || k > pairs_) return nullptr;
    return (left ? mc_ : nc_)[static_cast<std::size_t>(k - 1)].lock();
}

void PairingBoard::allGlowsOff() {
    for (const auto* column : {&mc_, &nc_})
        for (const auto& w : *column)
            if (auto e = w.lock()) removFilter(*e);
}

void PairingBoard::mcF(rt::Element& clicked) {
    if (options_.mode == PairingMode::SingleLayer) return singleLayerClick(true, clicked);
    allGlowsOff();
    mcNum = host::instanceNumber(clicked.name());
    // The style has to be set before panduan runs: a start wipes it again with its clear, while a
    // close on the same number needs it for the line. A number outside 1 to 5 has no layer and is
    // skipped.
    if (auto sp = layer(mcNum)) sp->lineStyle(kLineWidth, kLineColour);
    flagID = 1;
    // With no right start pending, this click starts a line, or replaces an earlier left start, so
    // the next right click must close. If mcisSleep is true, this click is itself the close and
    // the flags stay as they are for panduan.
    if (!mcisSleep) ncisSleep = true;
    panduan();
}

void PairingBoard::ncF(rt::Element& clicked) {
    if (options_.mode == PairingMode::SingleLayer) return singleLayerClick(false, clicked);
    allGlowsOff();
    ncNum = host::instanceNumber(clicked.name());
    if (auto sp = layer(ncNum)) sp->lineStyle(kLineWidth, kLineColour);
    flagID = 2;
    if (!ncisSleep) mcisSleep = true;
    panduan();
}

// An item's position is in its parent's coordinates, so it goes through the stage to reach those
// of the layer. Without a parent it is taken as a stage position.
rt::Point PairingBoard::endPoint(const rt::Element& item, const rt::Layer& layer) {
    const rt::Element* parent = item.parent();
    const rt::Point onStage = parent ? parent->localToStage(item.position()) : item.position();
    return layer.stageToLocal(onStage);
}

// Decides from flagID and the pending flags whether the click starts or closes. For mc2 then nc3,
// the start clears sp2 and its style, the second click styles sp3, and the close draws in the
// unstyled sp2, so no line shows and the verdict is wrong. With nc2 instead, the second click
// styles sp2 again after the clear and the line appears.
void PairingBoard::panduan() {
    const bool left = flagID == 1;
    const bool starting = left ? !mcisSleep : !ncisSleep;
    const int clickedNum = left ? mcNum : ncNum;
    const int startNum = left ? ncNum : mcNum;  // the pending start on the other side, when closing
    if (starting) {
        auto sp = layer(clickedNum);
        auto start = item(left, clickedNum);
        // Clearing comes before moveTo because it also drops the pen position. Starting again from
        // an item whose pair was already joined therefore erases that line.
        if (sp) sp->clear();
        if (start) {
            creatFilter(*start);
            if (sp) sp->moveTo(endPoint(*start, *sp));
        }
        return;
    }
    // The close draws in the start's layer. The start cleared that layer, so it holds a line style
    // only if this click set one there, which it did exactly when both numbers are equal.
    auto sp = layer(startNum);
    auto end = item(left, clickedNum);
    if (sp && end) sp->lineTo(endPoint(*end, *sp));
    // Both flags go false after a wrong pair too, so the next click in either column is a new
    // start.
    mcisSleep = false;
    ncisSleep = false;
    feedback_.verdict(mcNum == ncNum);
}

// One layer for every line: a start moves the pen, a close draws from it, right or wrong, and the
// lines add up. The close writes "a" (at a left item) or "b" (at a right one) to the debug log.
void PairingBoard::singleLayerClick(bool left, rt::Element& clicked) {
    allGlowsOff();
    auto sp = lineLayer();
    rt::Stage* stage = clicked.stage();
    // Logged at most once per set-up. Without a layer the clicks still glow, change the flags and
    // get their verdict.
    if (!sp && !noLayerLogged_ && stage) {
        noLayerLogged_ = true;
        auto screen = screen_.lock();
        stage->log().line((screen ? screen->className() : std::string("pairing")) + ": no line layer sp; nothing is drawn");
    }
    if (sp) sp->lineStyle(kSingleLineWidth, kLineColour);
    const int k = host::instanceNumber(clicked.name());
    (left ? mcNum : ncNum) = k;
    // A left start turns flagNC off, so a right click then closes. Another left click still finds
    // flagMC on and starts afresh, moving the pen without drawing from the abandoned item.
    if (left ? flagMC : flagNC) {
        creatFilter(clicked);
        if (sp) sp->moveTo(endPoint(clicked, *sp));
        (left ? flagNC : flagMC) = false;
        return;
    }
    if (stage) stage->log().line(left ? "a" : "b");
    if (sp) sp->lineTo(endPoint(clicked, *sp));
    feedback_.verdict(mcNum == ncNum);
    // Has to come after the verdict, which would otherwise compare 0 with 0 and always be right.
    zeroNumbers();
    flagMC = flagNC = true;
}

void PairingBoard::declare(rt::ScreenNeeds& needs, int pairs) {
    needs.numbered("mc", 1, pairs, {.kind = rt::NeedKind::Clip});
    needs.numbered("nc", 1, pairs, {.kind = rt::NeedKind::Clip});
}

}  // namespace boards
