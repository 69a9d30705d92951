/*
 * Runs a pairing board as one quiz scene, with its pair count, board mode and reset rule taken
 * from a static table keyed by screen class. Declaration puts the board, the repeat button and the
 * feedback clips on the scene's span, and each scene entry sets the board up again. The step hooks
 * add or clear lines around the jumps of the scene buttons.
 */
#include "narrated/PairingScene.h"

#include "host/ScreenConventions.h"
#include "narrated/QuizNeeds.h"

namespace narrated {

namespace {

using boards::PairingMode;

const std::vector<PairingSceneRow>& rows() {
    static const std::vector<PairingSceneRow> all = {
        {"si/13", 2, PairingMode::SingleLayer, ZeroOnShang::Yes},
        {"si/18", 3, PairingMode::Layers, ZeroOnShang::No},
        {"si/23", 4, PairingMode::Layers, ZeroOnShang::Yes},
        {"si/28", 4, PairingMode::Layers, ZeroOnShang::Yes},
    };
    return all;
}

}  // namespace

std::span<const PairingSceneRow> pairingSceneRows() { return rows(); }

const PairingSceneRow* pairingSceneRow(std::string_view className) {
    for (const PairingSceneRow& row : rows())
        if (row.className == className) return &row;
    return nullptr;
}

PairingScene::PairingScene(const QuizContext& context, const PairingSceneRow& row)
    : screen_(context.screen), row_(row), board_(row.pairs, {.mode = row.mode, .entry = boards::PairingEntry::EveryEntry}) {}

void PairingScene::declare(const PairingSceneRow& row, const std::string& scene, rt::ScreenNeeds& needs) {
    // The needs are gathered apart first because declareIn stamps the scene on every element it
    // moves, and the board's own declaration isn't told the scene.
    rt::ScreenNeeds own;
    boards::PairingBoard::declare(own, row.pairs);
    own.element({.path = kRepeat, .kind = rt::NeedKind::Button});
    declareIn(scene, std::move(own), needs);
    declareFeedbackIn(scene, needs);
}

void PairingScene::enter() {
    host::named(screen_, kRepeat, [this](rt::Element& e) { host::onClick(e, "repeatF", [this] { repeatF(); }); });
    boards::FeedbackClips feedback;
    feedback.find(screen_);
    board_.setUp(screen_, feedback);
}

void PairingScene::entered(SceneStep step) {
    // Next is left out: the single-layer row is si/13, whose pairing scene is the first quiz
    // scene, so it is reached by `_xia` or from behind by `_prev_btn`.
    if (row_.mode == PairingMode::SingleLayer && (step == SceneStep::Xia || step == SceneStep::Prev))
        board_.addLineLayer(screen_);
}

void PairingScene::leaving(SceneStep step) {
    if (step == SceneStep::Shang) {
        board_.emptyLines();
        if (row_.zeroOnShang == ZeroOnShang::Yes) board_.zeroNumbers();
    } else if (step == SceneStep::Next && row_.mode == PairingMode::SingleLayer) {
        board_.removeLineLayer();
        board_.zeroNumbers();
    }
}

void PairingScene::repeatF() { board_.repeat(); }

}  // namespace narrated
