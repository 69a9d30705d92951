#include "narrated/DragScene.h"

#include "narrated/QuizNeeds.h"
#include "narrated/SceneExercise.h"

namespace narrated {

namespace {

using namespace boards;

// The same board in every drag scene: slots shown, tested by their boxes, card k right on slot k,
// a right card snapped onto its slot, a wrong one sent home, every slot tested, no hand pointer.
const DragOptions kDragSceneOptions{.slotLook = SlotLook::Shown,
                                    .dropTest = DropTest::Bounds,
                                    .accept = {.rule = AcceptRule::SameNumber},
                                    .snap = Snap::WhenRight,
                                    .wrongDrop = WrongDrop::ReturnHome,
                                    .slotTest = SlotTest::EveryHit,
                                    .handCursor = HandCursor::No};

const std::vector<DragSceneRow>& rows() {
    static const std::vector<DragSceneRow> all = {
        {"si/14", 4, 5, kDragSceneOptions},
        {"si/21", 4, 5, kDragSceneOptions},
    };
    return all;
}

}  // namespace

std::span<const DragSceneRow> dragSceneRows() { return rows(); }

const DragSceneRow* dragSceneRow(std::string_view className) {
    for (const DragSceneRow& row : rows())
        if (row.className == className) return &row;
    return nullptr;
}

DragScene::DragScene(const QuizContext& context, const DragSceneRow& row)
    : screen_(context.screen),
      board_(numbered(kItemPrefix, 1, row.items), numbered(kSlotPrefix, 1, row.slots), row.options) {}

void DragScene::declare(const DragSceneRow& row, int quizIndex, rt::ScreenNeeds& needs) {
    const std::string scene = quizSceneName(quizIndex);
    rt::ScreenNeeds own;
    DragBoard(numbered(kItemPrefix, 1, row.items), numbered(kSlotPrefix, 1, row.slots), row.options).declare(own);
    declareIn(scene, std::move(own), needs);
    declareFeedbackIn(scene, needs);
}

void DragScene::enter() {
    FeedbackClips feedback;
    feedback.find(screen_);
    // The scene shows fresh cards at every entry, so the board records their homes anew.
    board_.setUp(screen_, feedback);
}

}  // namespace narrated
