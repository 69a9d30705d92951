#pragma once
// The scene screen of layout B: learning scenes walked forward and back with `_next_btn` and
// `_prev_btn`, each playing its intro and halting at its own segment menu, and one activity scene
// that `_xia` opens from any learning scene and `_shang` leaves for scene1. A tune plays under them.
#include <memory>
#include <string_view>
#include <vector>

#include "narrated/BackgroundTune.h"
#include "narrated/LayoutBRows.h"
#include "narrated/QuizActivity.h"
#include "narrated/SegmentMenu.h"
#include "runtime/Registry.h"

namespace narrated {

class LayoutBExercise : public rt::ClipCode {
public:
    LayoutBExercise(rt::Clip& self, const LayoutBRow& row, const ActivityMaker& makeActivity);
    // The scenes, labels, scene buttons and the tune; the activity declares its own elements.
    static rt::ScreenNeeds needs(const LayoutBRow& row);

    void aFun(rt::Element& button);
    void bFun(rt::Element& button);
    void nextF();
    void prevF();
    void xiaF();
    void shangF();

    BackgroundTune& tune() { return tune_; }
    QuizActivity* activity() const { return activity_.get(); }

private:
    int learningIndex(std::string_view scene) const;  // -1 for any other scene
    void wireLearningScene(int index);
    void wireActivityScene();
    void playSegment(const rt::Element& button);
    void log(const std::string& text) const;

    rt::Clip& self_;
    const LayoutBRow& row_;
    BackgroundTune tune_;
    std::vector<std::unique_ptr<SegmentMenu>> menus_;  // one per learning scene
    std::unique_ptr<QuizActivity> activity_;
};

// Binds the five screens of layout B with their activities.
void registerLayoutB(rt::Registry& registry);

}  // namespace narrated
