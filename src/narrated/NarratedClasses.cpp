/*
 * Ties course-table class names to screen classes in the runtime registry. Families with one row
 * per screen go through a single template that takes the screen's needs and a factory from the
 * row. Layout A is divided between two binders by the kinds of its quiz scenes. The factories
 * refer to the table rows instead of copying them, so the tables must stay in place while screens
 * can still be built.
 */
#include "narrated/NarratedClasses.h"

#include <algorithm>
#include <memory>

#include "narrated/AnimationOnly.h"
#include "narrated/ChoiceScene.h"
#include "narrated/ClipSwitch.h"
#include "narrated/LayoutBExercise.h"
#include "narrated/PlayerControls.h"
#include "narrated/QuizScreens.h"
#include "narrated/SceneExercise.h"
#include "narrated/SyllableBoard.h"
#include "narrated/SyllableIntro.h"

namespace narrated {

namespace {

// Binds one class per table row; the row outlives every screen, being part of a static table.
template <typename Screen, typename Row>
void bindRows(rt::Registry& registry, std::span<const Row> rows) {
    for (const Row& row : rows) {
        registry.addScreen(
            std::string(row.className), [&row](rt::Clip& c) { return std::make_unique<Screen>(c, row); },
            Screen::needs(row));
    }
}

// The scene screens of layout A whose quiz scenes are all choice scenes.
void bindChoiceScreens(rt::Registry& registry) {
    for (const LayoutARow& layout : layoutARows()) {
        const ChoiceRow* choice = choiceRow(layout.className);
        const bool allChoice = std::all_of(layout.quizScenes.begin(), layout.quizScenes.end(),
                                           [](const QuizSceneRow& q) { return q.kind == QuizKind::Choice; });
        // A row with another kind of quiz scene is left to bindQuizScreens, which in turn skips
        // all-choice rows, so the two loops don't bind one class twice. si/13, whose first quiz
        // scene is a pairing, is passed over here.
        if (!choice || !allChoice) continue;
        rt::ScreenNeeds needs = SceneExercise::needs(layout);
        for (int i = 0; i < static_cast<int>(layout.quizScenes.size()); ++i) ChoiceScene::declare(*choice, i, needs);
        // The maker copies the pointer `choice`, since the local variable is gone by the time a
        // screen is built.
        const ActivityMaker make = [choice](const QuizContext& context, int i) -> std::unique_ptr<QuizActivity> {
            return std::make_unique<ChoiceScene>(context, *choice, i);
        };
        registry.addScreen(
            std::string(layout.className),
            [&layout, make](rt::Clip& c) { return std::make_unique<SceneExercise>(c, layout, make); }, std::move(needs));
    }
}

}  // namespace

void registerClasses(rt::Registry& registry) {
    bindRows<PlayerControls>(registry, pinRows());
    bindRows<SyllableIntro>(registry, syllableIntroRows());
    bindRows<SyllableBoard>(registry, syllableBoardRows());
    bindRows<ClipSwitch>(registry, clipSwitchRows());
    bindChoiceScreens(registry);
    bindQuizScreens(registry);
    registerLayoutB(registry);
    bindRows<AnimationOnly>(registry, animationOnlyRows());
}

}  // namespace narrated
