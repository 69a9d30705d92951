/*
 * Builds the layout A screens whose quiz scenes are not all choice scenes. For each layout row it
 * checks that every quiz scene's kind has a table row for that class, gathers the needs scene by
 * scene, and registers a factory that later makes one activity for each scene. The three switches
 * must cover the same kinds, because the check in the first permits the untested lookups in the
 * other two.
 */
#include "narrated/QuizScreens.h"

#include <algorithm>
#include <memory>

#include "narrated/ChoiceScene.h"
#include "narrated/ColouringScene.h"
#include "narrated/DragScene.h"
#include "narrated/PairingScene.h"
#include "narrated/SceneExercise.h"

namespace narrated {

namespace {

using enum QuizKind;

// Whether the table of that kind has a row for the screen.
bool hasRow(const LayoutARow& layout, QuizKind kind) {
    switch (kind) {
        case Choice: return choiceRow(layout.className) != nullptr;
        case Dragging: return dragSceneRow(layout.className) != nullptr;
        case Pairing: return pairingSceneRow(layout.className) != nullptr;
        case Colouring: return colouringSceneRow(layout.className) != nullptr;
    }
    return false;
}

// Precondition: hasRow held for this scene's kind, since the lookup result is dereferenced without
// a test. `i` counts all quiz scenes, not those of one kind: in si/13 the pairing is 0 and the
// first choice scene gets i = 1.
void declareScene(const LayoutARow& layout, int i, rt::ScreenNeeds& needs) {
    switch (layout.quizScenes[static_cast<std::size_t>(i)].kind) {
        case Choice: ChoiceScene::declare(*choiceRow(layout.className), i, needs); return;
        case Dragging: DragScene::declare(*dragSceneRow(layout.className), i, needs); return;
        case Pairing: PairingScene::declare(*pairingSceneRow(layout.className), quizSceneName(i), needs); return;
        case Colouring: ColouringScene::declare(*colouringSceneRow(layout.className), i, needs); return;
    }
}

std::unique_ptr<QuizActivity> makeScene(const LayoutARow& layout, const QuizContext& context, int i) {
    switch (layout.quizScenes[static_cast<std::size_t>(i)].kind) {
        case Choice: return std::make_unique<ChoiceScene>(context, *choiceRow(layout.className), i);
        case Dragging: return std::make_unique<DragScene>(context, *dragSceneRow(layout.className));
        case Pairing: return std::make_unique<PairingScene>(context, *pairingSceneRow(layout.className));
        case Colouring: return std::make_unique<ColouringScene>(context, *colouringSceneRow(layout.className));
    }
    return nullptr;
}

}  // namespace

void bindQuizScreens(rt::Registry& registry) {
    for (const LayoutARow& layout : layoutARows()) {
        const auto& scenes = layout.quizScenes;
        const bool choiceOnly = std::all_of(scenes.begin(), scenes.end(), [](const QuizSceneRow& q) { return q.kind == Choice; });
        const bool built = std::all_of(scenes.begin(), scenes.end(), [&](const QuizSceneRow& q) { return hasRow(layout, q.kind); });
        // All-choice rows belong to bindChoiceScreens. si/13 gets past both tests when it has a
        // pairing row and a choice row; one absent table row leaves the whole screen unbound here.
        if (choiceOnly || !built) continue;
        rt::ScreenNeeds needs = SceneExercise::needs(layout);
        for (int i = 0; i < static_cast<int>(scenes.size()); ++i) declareScene(layout, i, needs);
        // `layout` is an element of a static vector, so the reference outlasts the loop.
        const ActivityMaker make = [&layout](const QuizContext& context, int i) { return makeScene(layout, context, i); };
        registry.addScreen(
            std::string(layout.className),
            [&layout, make](rt::Clip& c) { return std::make_unique<SceneExercise>(c, layout, make); }, std::move(needs));
    }
}

}  // namespace narrated
