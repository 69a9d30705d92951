#include "narrated/PairingScene.h"

#include "host/ScreenConventions.h"

namespace narrated {

PairingScene::PairingScene(const QuizContext& context, int pairs) : screen_(context.screen), board_(pairs) {}

void PairingScene::declare(int pairs, const std::string& scene, rt::ScreenNeeds& needs) {
    rt::ScreenNeeds own;
    boards::PairingBoard::declare(own, pairs);
    boards::FeedbackClips::declare(own);
    for (rt::ElementNeed& e : own.elements) {
        e.span = {.scene = scene};
        needs.element(std::move(e));
    }
}

void PairingScene::enter() {
    host::named(screen_, "_repeat", [this](rt::Element& e) { host::onClick(e, "repeatF", [this] { repeatF(); }); });
    boards::FeedbackClips feedback;
    feedback.find(screen_);
    board_.enter(screen_, feedback);
}

void PairingScene::leaving(SceneStep step) {
    if (step != SceneStep::Shang) return;
    board_.emptyLines();
    board_.mcNum = 0;
    board_.ncNum = 0;
}

void PairingScene::repeatF() { board_.repeat(); }

}  // namespace narrated
