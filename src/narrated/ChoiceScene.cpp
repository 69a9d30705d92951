/*
 * Looks up a screen's row by class name and turns one quiz scene of it into a choice board.
 * `declare` and the constructor both take that board from `answers`, so the elements a screen must
 * place and the ones wired later follow from the same data. `enter` binds the board and sends the
 * buttons to the screen's aFun; a verdict comes only when `answer` is then called with the
 * button's number.
 */
#include "narrated/ChoiceScene.h"

#include "host/ScreenConventions.h"
#include "narrated/SceneExercise.h"

namespace narrated {

namespace {

// The table is static and const, so row pointers and references stay valid for the whole run. List
// 0 belongs to scene2: on si/13 index 1 is scene3, where a4 is right.
const std::vector<ChoiceRow>& rows() {
    using enum boards::AnswerMarks;
    static const std::vector<ChoiceRow> all = {
        {"si/1", 4, {{2}, {4}, {1}}},
        {"si/2", 4, {{3}, {4}, {2}}},
        {"si/3", 3, {{3}, {1}, {2}}},
        {"si/5", 2, {{1}, {2}, {1}}},
        {"si/6", 3, {{2}, {3}, {1}}, No, SoundButton::Reveals},
        {"si/7", 3, {{3}, {1}, {2}}},
        {"si/9", 3, {{1}, {3}, {2}}},
        {"si/10", 3, {{3}, {2}, {1}}},
        {"si/11", 3, {{1, 3}, {1, 3}}, Yes},
        {"si/15", 3, {{1}, {2}, {3}}},
        {"si/17", 4, {{4}, {1}, {2}}},
        {"si/22", 4, {{3}, {2}, {2}}},
        // The choice scenes of screens whose other quiz scenes hold another board.
        {"si/13", 4, {{}, {4}, {1}, {2}}},
        {"si/20", 2, {{1}, {2}, {1}, {}}},
    };
    return all;
}

}  // namespace

std::span<const ChoiceRow> choiceRows() { return rows(); }

const ChoiceRow* choiceRow(std::string_view className) {
    for (const ChoiceRow& row : rows())
        if (row.className == className) return &row;
    return nullptr;
}

// An index below 0 or past the row's lists yields a board without right items instead of an
// out-of-range read.
boards::ChoiceBoard ChoiceScene::answers(const ChoiceRow& row, int quizIndex) {
    const bool known = quizIndex >= 0 && quizIndex < static_cast<int>(row.right.size());
    return boards::ChoiceBoard(
        {.prefix = "a", .count = row.answers, .handler = "aFun", .kind = boards::ItemKind::Button},
        {.rightItems = boards::RightItems::of(known ? row.right[static_cast<std::size_t>(quizIndex)] : std::vector<int>{}),
         .answerMarks = row.marks});
}

boards::ChoiceBoard ChoiceScene::soundButton() {
    return boards::ChoiceBoard({.prefix = "y", .count = 0, .handler = {}},
                               {.form = boards::ChoiceForm::RevealOnly, .singles = {boards::kRevealSondBtn}});
}

void ChoiceScene::declare(const ChoiceRow& row, int quizIndex, rt::ScreenNeeds& needs) {
    rt::ScreenNeeds scene;
    answers(row, quizIndex).declare(scene);
    boards::FeedbackClips::declare(scene);
    if (row.soundButton == SoundButton::Reveals) soundButton().declare(scene);
    // The boards declare into a scratch list first, so the scene's span is set on their elements
    // alone and not on those `needs` already holds for other scenes.
    for (rt::ElementNeed& e : scene.elements) {
        e.span = {.scene = quizSceneName(quizIndex)};
        needs.element(std::move(e));
    }
}

ChoiceScene::ChoiceScene(const QuizContext& context, const ChoiceRow& row, int quizIndex)
    : screen_(context.screen), aFun_(context.aFun), row_(row), board_(answers(row, quizIndex)) {}

void ChoiceScene::enter() {
    boards::FeedbackClips feedback;
    feedback.find(screen_);
    // The scene's answer buttons run the screen's aFun, which tells the quiz scenes from the
    // learning scene and brings a click here to be judged.
    board_.bind(screen_, feedback);
    for (int k = 1; k <= row_.answers; ++k)
        host::named(screen_, "a" + std::to_string(k), [this](rt::Element& e) { host::onClickOf(e, "aFun", aFun_); });
    if (row_.soundButton == SoundButton::Reveals) {
        // Each entry replaces the board of the previous visit; the new one is owned by the scene
        // before it is set up.
        sound_ = std::make_unique<boards::ChoiceBoard>(soundButton());
        sound_->setUp(screen_);
    }
}

void ChoiceScene::answer(int k) {
    // On si/11 a click on a2 leaves `an` at 2 although only 1 and 3 are right: the click is
    // recorded whatever the verdict.
    if (row_.marks == boards::AnswerMarks::Yes) an = k;
    board_.judge(k);
}

}  // namespace narrated
