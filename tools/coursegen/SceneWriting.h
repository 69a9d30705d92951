#pragma once
// The pieces of a scene screen's file that every layout and every kind of quiz scene shares: a
// learning scene with its segment menu, the buttons and feedback clips of a quiz scene, and a
// writer per kind of quiz scene.
#include <string>

#include "Art.h"
#include "ScreenBuilder.h"
#include "course/CourseTable.h"
#include "narrated/SceneExercise.h"

namespace coursegen {

// Where one quiz scene of a layout A screen goes.
struct QuizSceneSpot {
    ScreenBuilder& b;
    Timeline& t;
    const course::Lesson& lesson;
    const narrated::LayoutARow& layout;
    int index;     // from 0: scene2
    int from, to;  // its screen frames
    Colour colour;

    // A placement on the scene's frames.
    Place at(double x, double y, std::string name = {}) const {
        return Place{.name = std::move(name), .pose = {.x = x, .y = y}, .from = from, .to = to};
    }
};

// Writes what a quiz scene of one kind places besides its scene buttons and feedback clips.
using QuizSceneWriter = void (*)(const QuizSceneSpot& spot);
void choiceQuizScene(const QuizSceneSpot& spot);
void pairingQuizScene(const QuizSceneSpot& spot);    // SiPairingScenes.cpp
void dragQuizScene(const QuizSceneSpot& spot);       // SiDragScenes.cpp
void colouringQuizScene(const QuizSceneSpot& spot);  // SiColouringScene.cpp

// A learning scene on screen frames first..last: an intro of the lesson's syllables, the segment
// menu's buttons from the scene's frame 1, each segment spoken where it starts, the labels where the
// segment values put them, `_xia` and `_back` on the whole scene.
void learningScene(ScreenBuilder& b, Timeline& t, const course::Lesson& lesson, const narrated::SegmentValues& values,
                   int first, int last, Colour colour);

// The right clip `duimc` (right = true) or the wrong clip `cuomc`: empty at rest, a sign with its
// sound from frame 2, back at rest when it is done.
std::string feedbackClip(ScreenBuilder& b, bool right);

}  // namespace coursegen
