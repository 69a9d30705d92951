#pragma once
// The scene screen of layout A: one learning scene "scene1" with an intro, a segment menu and four
// segments, then quiz scenes "scene2" up to "scene5", each parked at its frame 1, with a tune under
// them all.
#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "narrated/BackgroundTune.h"
#include "narrated/QuizActivity.h"
#include "narrated/SegmentMenu.h"
#include "runtime/Registry.h"

namespace narrated {

enum class QuizKind { Choice, Pairing, Dragging, Colouring };

struct QuizSceneRow {
    int screenFrame;  // where the scene's frame 1 stands on the screen timeline
    QuizKind kind;
};

struct LayoutARow {
    std::string_view className;  // "si/1"
    int menuFrame;
    std::array<int, 4> segmentEnds;
    int haltingFrame;  // 0: none
    std::vector<QuizSceneRow> quizScenes;
};

// The eighteen screens of layout A.
std::span<const LayoutARow> layoutARows();
const LayoutARow* layoutARow(std::string_view className);

inline constexpr const char* kLearningScene = "scene1";
// The name of quiz scene i (from 0): "scene2", "scene3", ...
std::string quizSceneName(int index);
// Scene1's segment menu: its labels "next", "next01", "next02", "next03" and "go".
SegmentValues learningSegments(const LayoutARow& row);

class SceneExercise : public rt::ClipCode {
public:
    SceneExercise(rt::Clip& self, const LayoutARow& row, const ActivityMaker& makeActivity);
    // The scenes, labels, scene buttons and the tune; each activity declares its own elements.
    static rt::ScreenNeeds needs(const LayoutARow& row);

    void xiaF();
    void bFun(rt::Element& button);
    void aFun(rt::Element& button);
    void nextF();
    void prevF();
    void shangF();

    BackgroundTune& tune() { return tune_; }
    // The activity of a quiz scene, or null for any other scene.
    QuizActivity* activity(std::string_view scene) const;

private:
    int quizIndex(std::string_view scene) const;  // -1 when no quiz scene has that name
    void wireQuizScene(int index);
    // Parks at frame 1 of quiz scene `index`; true when it is shown.
    bool parkAtQuiz(int index);

    rt::Clip& self_;
    const LayoutARow& row_;
    BackgroundTune tune_;
    SegmentMenu segments_;
    std::vector<std::unique_ptr<QuizActivity>> activities_;
};

}  // namespace narrated
