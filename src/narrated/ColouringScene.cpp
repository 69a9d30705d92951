/*
 * Sets up a painting scene from a table row: pots and pictures go to a colouring board, and a
 * pointer follower carries the brush. The board and the follower are members, so they outlive a
 * single visit, while `enter` sets them up again each time. `leaving` undoes the brush's part of
 * that, relying on the position `enter` stored.
 */
#include "narrated/ColouringScene.h"

#include "host/ScreenConventions.h"
#include "narrated/QuizNeeds.h"
#include "narrated/SceneExercise.h"

namespace narrated {

namespace {

using namespace boards;

// In each pair the picture's number comes first and its colour second: {1, 2} means that shu1
// wants the colour of se2.
const std::vector<ColouringSceneRow>& rows() {
    // The sun wants colour 2, the lantern colour 1, the sea colour 3; colour 4 none.
    static const std::vector<ColouringSceneRow> all = {
        {"si/20", 4, 3, {{1, 2}, {2, 1}, {3, 3}}},
    };
    return all;
}

ColouringOptions optionsOf(const ColouringSceneRow& row) {
    return {.colourRule = ColourRule::WantedColour,
            .wanted = row.wanted,
            .paintBeforePick = PaintBeforePick::Yes,
            .swatchHandler = "seFun",
            .targetHandler = "shuF"};
}

}  // namespace

std::span<const ColouringSceneRow> colouringSceneRows() { return rows(); }

const ColouringSceneRow* colouringSceneRow(std::string_view className) {
    for (const ColouringSceneRow& row : rows())
        if (row.className == className) return &row;
    return nullptr;
}

ColouringScene::ColouringScene(const QuizContext& context, const ColouringSceneRow& row)
    : screen_(context.screen),
      board_(numbered(ColouringScene::kSwatchPrefix, 1, row.swatches), numbered(ColouringScene::kTargetPrefix, 1, row.targets),
             optionsOf(row)) {}

void ColouringScene::declare(const ColouringSceneRow& row, int quizIndex, rt::ScreenNeeds& needs) {
    const std::string scene = quizSceneName(quizIndex);
    rt::ScreenNeeds own;
    own.numbered(kSwatchPrefix, 1, row.swatches, {.kind = rt::NeedKind::Button});
    // A picture needs frame 1, where it rests, and one more frame for each colour: four pots ask
    // for at least 5 frames.
    own.numbered(kTargetPrefix, 1, row.targets, {.kind = rt::NeedKind::Clip, .minFrames = row.swatches + 1, .restsAtFrame1 = true});
    PointerFollower::declare(own, kBrush, ColourDisplay::OwnFrame, row.swatches);
    declareIn(scene, std::move(own), needs);
    declareFeedbackIn(scene, needs);
}

void ColouringScene::enter() {
    // The home position has to be read before the follower starts, since from then on the pointer
    // moves the brush. If the brush is missing, `point_` keeps its former value.
    if (rt::ElementPtr brush = host::find(screen_, kBrush)) point_ = brush->position();
    // The follower switches the brush's hits off and listens to every pointer move of the stage;
    // it leaves the brush on the frame the file shows.
    brush_.start(screen_, kBrush, {.colourDisplay = ColourDisplay::OwnFrame, .follow = Follow::PointerMoves});
    FeedbackClips feedback;
    feedback.find(screen_);
    board_.setUp(screen_, feedback, brush_);
}

void ColouringScene::leaving(SceneStep step) {
    // Other steps return here with the brush still following. For these two the following ends
    // first, so that a later pointer move cannot carry the brush away from its restored place.
    if (step != SceneStep::Prev && step != SceneStep::Shang) return;
    brush_.stop();
    if (auto brush = brush_.follower()) brush->setPosition(point_);
}

}  // namespace narrated
