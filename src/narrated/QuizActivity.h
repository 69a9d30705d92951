#pragma once
// What a quiz scene of a scene screen does besides its scene buttons: a choice, pairing, dragging
// or colouring board. The scene machinery calls it at fixed places among its own steps.
#include <functional>
#include <memory>
#include <string>

#include "runtime/Clip.h"

namespace narrated {

// The scene buttons whose handlers move between scenes.
enum class SceneStep { Xia, Next, Prev, Shang };

class QuizActivity {
public:
    virtual ~QuizActivity() = default;
    // The scene's frame action, after the scene buttons are wired.
    virtual void enter() {}
    // The answer button a<k> of the scene was clicked.
    virtual void answer(int /*k*/) {}
    // The scene is about to be left: after `_next_btn`'s stop of all sounds, before the first step
    // of `_prev_btn` and `_shang`.
    virtual void leaving(SceneStep) {}
    // The scene has just been entered by the jump of `_xia`, `_next_btn` or `_prev_btn`.
    virtual void entered(SceneStep) {}
};

// What an activity is given: its screen, its scene's name, and the screen's one answer handler
// `aFun`, which the scene's answer buttons are wired to.
struct QuizContext {
    rt::Clip& screen;
    std::string scene;
    std::function<void(rt::Element&)> aFun;
};

using ActivityMaker = std::function<std::unique_ptr<QuizActivity>(const QuizContext& context, int quizIndex)>;

}  // namespace narrated
