#pragma once
// The writers of the scene screens of layout A share their learning scene and the frame of each
// quiz scene (banner, feedback clips, scene buttons); each kind of quiz scene writes its own board.
#include <functional>

#include "Art.h"
#include "ScreenBuilder.h"
#include "course/CourseTable.h"
#include "narrated/SceneExercise.h"

namespace coursegen {

// Writes quiz scene `index` (from 0) of a screen on the span `here`, after its title banner.
using QuizSceneWriter = std::function<void(ScreenBuilder& b, Timeline& t, int index, const Place& here, Colour colour)>;

// A layout A screen: the learning scene with its menu and segments, the tune, and each quiz scene
// by `writeScene` (SiScreens.cpp).
ScreenBuilder layoutAScreen(const course::Lesson& lesson, const course::ScreenEntry& entry,
                            const narrated::LayoutARow& layout, const QuizSceneWriter& writeScene);
// Where the feedback clips of a quiz scene pop up, unless its board wants them elsewhere.
inline constexpr double kFeedbackX = 512, kFeedbackY = 580;
// The feedback clips `duimc`, `cuomc` and the scene buttons that quiz scene `index` shows.
void placeQuizControls(ScreenBuilder& b, Timeline& t, const narrated::LayoutARow& layout, int index, const Place& here,
                       double feedbackX = kFeedbackX, double feedbackY = kFeedbackY);
// A choice scene with its controls.
void placeChoiceScene(ScreenBuilder& b, Timeline& t, const course::Lesson& lesson, const narrated::LayoutARow& layout,
                      int index, const Place& here, Colour colour);

// A layout A screen whose quiz scenes hold other boards than choice alone (SiQuizScreens.cpp).
ScreenBuilder quizScreen(const course::Lesson& lesson, const course::ScreenEntry& entry, const narrated::LayoutARow& layout);

// The quiz scenes of each kind, with their controls.
void placeDragScene(ScreenBuilder& b, Timeline& t, const course::Lesson& lesson, const narrated::LayoutARow& layout,
                    int index, const Place& here, Colour colour);  // SiDragScenes.cpp
void placePairingScene(ScreenBuilder& b, Timeline& t, const course::Lesson& lesson, const narrated::LayoutARow& layout,
                       int index, const Place& here, Colour colour);  // SiPairingScenes.cpp
void placeColouringScene(ScreenBuilder& b, Timeline& t, const course::Lesson& lesson, const narrated::LayoutARow& layout,
                         int index, const Place& here, Colour colour);  // SiColouringScene.cpp

}  // namespace coursegen
