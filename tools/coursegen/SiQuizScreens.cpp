// The scene screens of layout A whose quiz scenes hold pairing, dragging or colouring boards,
// beside choice scenes on some: each quiz scene is written by the writer of its kind.
#include <stdexcept>

#include "SceneScreens.h"

namespace coursegen {

ScreenBuilder quizScreen(const course::Lesson& lesson, const course::ScreenEntry& entry, const narrated::LayoutARow& layout) {
    return layoutAScreen(lesson, entry, layout, [&](ScreenBuilder& b, Timeline& t, int i, const Place& here, Colour colour) {
        switch (layout.quizScenes[static_cast<std::size_t>(i)].kind) {
            case narrated::QuizKind::Choice: placeChoiceScene(b, t, lesson, layout, i, here, colour); return;
            case narrated::QuizKind::Dragging: placeDragScene(b, t, lesson, layout, i, here, colour); return;
            case narrated::QuizKind::Pairing: placePairingScene(b, t, lesson, layout, i, here, colour); return;
            case narrated::QuizKind::Colouring: placeColouringScene(b, t, lesson, layout, i, here, colour); return;
        }
        throw std::logic_error("no quiz scene writer for " + std::string(entry.className));
    });
}

}  // namespace coursegen
