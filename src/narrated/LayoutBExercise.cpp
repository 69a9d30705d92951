/*
 * Drives a screen through its learning scenes and its one activity scene. The constructor makes a
 * segment menu for each learning scene and registers a wiring action on the first frame of every
 * scene, so buttons are wired when their scene is reached. Clicks find their way by the name of
 * the scene shown, which is turned back into an index into the menus. The navigation steps silence
 * the old scene before moving, and the tune is restarted to suit the target.
 */
#include "narrated/LayoutBExercise.h"

#include "host/ScreenConventions.h"
#include "narrated/LayoutBDragScene.h"
#include "narrated/PairingScene.h"
#include "runtime/Stage.h"

namespace narrated {

namespace {

int learningCount(const LayoutBRow& row) { return static_cast<int>(row.learningScenes.size()); }

}  // namespace

rt::ScreenNeeds LayoutBExercise::needs(const LayoutBRow& row) {
    rt::ScreenNeeds n;
    const int count = learningCount(row);
    for (int i = 0; i < count; ++i) {
        const LearningSceneRow& s = row.learningScenes[static_cast<std::size_t>(i)];
        const std::string name = learningSceneName(i);
        // The third argument is a length, with both end frames counted: scene2 of si/26 runs from
        // 229 to 476, which makes 248 frames.
        n.scene(name, s.firstFrame, s.lastFrame - s.firstFrame + 1);
        const rt::Span whole{.scene = name};
        n.element({.path = "_back", .kind = rt::NeedKind::Button, .span = whole});
        n.element({.path = "_xia", .kind = rt::NeedKind::Button, .span = whole});
        // The first learning scene has no way back and the last no way forward, matching what
        // `wireLearningScene` wires.
        if (i + 1 < count) n.element({.path = "_next_btn", .kind = rt::NeedKind::Button, .span = whole});
        if (i > 0) n.element({.path = "_prev_btn", .kind = rt::NeedKind::Button, .span = whole});
        SegmentMenu::declare(learningSegments(row, i), n);
    }
    const std::string activity = activitySceneName(row);
    n.scene(activity, row.activityFrame);
    for (const char* name : {"_back", "_shang"})
        n.element({.path = name, .kind = rt::NeedKind::Button, .span = {.scene = activity}});
    n.sound(BackgroundTune::kSound);
    n.minFrames = row.activityFrame;
    return n;
}

LayoutBExercise::LayoutBExercise(rt::Clip& self, const LayoutBRow& row, const ActivityMaker& makeActivity)
    : self_(self), row_(row), tune_(self) {
    const int count = learningCount(row_);
    for (int i = 0; i < count; ++i) {
        // Menus are added in scene order, so `menus_[i]` belongs to learning scene i;
        // `playSegment` depends on that.
        menus_.push_back(std::make_unique<SegmentMenu>(
            self_, learningSegments(row_, i), [this](rt::Element& b) { aFun(b); }, [this](rt::Element& b) { bFun(b); }));
        menus_.back()->attach();
        self_.addFrameAction(rt::FrameRef::in(learningSceneName(i), 1), "wire", [this, i] { wireLearningScene(i); });
    }
    // The context is a local of the constructor, so an activity must copy what it wants to keep
    // from it. An empty maker leaves `activity_` null, which the later steps check for.
    const QuizContext context{self_, activitySceneName(row_), [this](rt::Element& b) { aFun(b); }};
    activity_ = makeActivity ? makeActivity(context, 0) : nullptr;
    self_.addFrameAction(rt::FrameRef::in(activitySceneName(row_), 1), "wire", [this] { wireActivityScene(); });
}

void LayoutBExercise::log(const std::string& text) const {
    if (rt::Stage* s = self_.stage()) s->log().line(self_.className() + ": " + text);
}

// Runs at frame 1 of learning scene `index`. With three learning scenes, index 1 gets both walking
// buttons and index 2 only `_prev_btn`.
void LayoutBExercise::wireLearningScene(int index) {
    const int last = learningCount(row_) - 1;
    auto wire = [this](const char* name, const char* handler, void (LayoutBExercise::*fn)()) {
        host::named(self_, name, [this, handler, fn](rt::Element& e) { host::onClick(e, handler, [this, fn] { (this->*fn)(); }); });
    };
    if (index == 0) {
        host::wireBack(self_, host::BackTarget::LessonMenu);
        // The tune begins with the first scene itself, so steps that lead there must not start it
        // as well.
        tune_.firstSceneBegins();
        wire("_xia", "xiaF", &LayoutBExercise::xiaF);
        wire("_next_btn", "nextF", &LayoutBExercise::nextF);
        return;
    }
    if (index < last) wire("_next_btn", "nextF", &LayoutBExercise::nextF);
    wire("_prev_btn", "prevF", &LayoutBExercise::prevF);
    host::wireBack(self_, host::BackTarget::LessonMenu);
    wire("_xia", "xiaF", &LayoutBExercise::xiaF);
}

void LayoutBExercise::wireActivityScene() {
    host::wireBack(self_, host::BackTarget::LessonMenu);
    host::named(self_, "_shang", [this](rt::Element& e) { host::onClick(e, "shangF", [this] { shangF(); }); });
    // The activity wires `_repeat` to its own repeatF, then sets its board up.
    if (activity_) activity_->enter();
}

// Compares generated names: "scene2" gives 1, while the activity scene's name gives -1. Callers
// must test for -1 before using the result as an index.
int LayoutBExercise::learningIndex(std::string_view scene) const {
    for (int i = 0; i < learningCount(row_); ++i)
        if (learningSceneName(i) == scene) return i;
    return -1;
}

// Segment k of the scene shown, never of another scene: the later scenes reuse the button names.
void LayoutBExercise::playSegment(const rt::Element& button) {
    const int k = host::instanceNumber(button.name());
    const int scene = learningIndex(self_.currentScene());
    if (scene < 0) {
        log(button.name() + " clicked in " + self_.currentScene() + ", which has no segment menu");
        return;
    }
    // The menu is chosen by the scene and the segment by the button: a button numbered 3 in scene2
    // plays segment 3 of `menus_[1]`. Scene indexes count from 0, segments from 1.
    menus_[static_cast<std::size_t>(scene)]->playSegment(k);
}

void LayoutBExercise::aFun(rt::Element& button) { playSegment(button); }

void LayoutBExercise::bFun(rt::Element& button) { playSegment(button); }

void LayoutBExercise::nextF() {
    const int from = learningIndex(self_.currentScene());
    // Refuses both an unknown scene and the last learning scene: with three of them, index 2 fails
    // because 2 + 1 >= 3. Nothing has been stopped or moved at that point.
    if (from < 0 || from + 1 >= learningCount(row_)) {
        log("no learning scene after " + self_.currentScene());
        return;
    }
    tune_.stopAllSounds();
    self_.playFrom(rt::FrameRef::in(learningSceneName(from + 1), 1));
    tune_.startWithRepeat();
}

void LayoutBExercise::prevF() {
    const int from = learningIndex(self_.currentScene());
    // One test covers the first scene (0) and any scene that is not a learning scene (-1).
    if (from < 1) {
        log("no learning scene before " + self_.currentScene());
        return;
    }
    tune_.stopAllSounds();
    self_.playFrom(rt::FrameRef::in(learningSceneName(from - 1), 1));
    // Scene1's frame 1 creates the tune and starts it: one copy only.
    if (from - 1 > 0) tune_.startWithRepeat();
}

// Unlike the walking steps, this one also ends the tune and starts it once instead of with repeat.
// The activity scene is parked, not played, and the activity hears of the entry only if `parkAt`
// yields true.
void LayoutBExercise::xiaF() {
    tune_.stopAllSounds();
    tune_.stopTune();
    tune_.startOnce();
    if (self_.parkAt(rt::FrameRef::in(activitySceneName(row_), 1)) && activity_) activity_->entered(SceneStep::Xia);
}

void LayoutBExercise::shangF() {
    // The activity must be told while its scene is still shown, before the timeline moves, so that
    // it can put its own elements in order. No tune is started here, because scene1's frame 1 does
    // that.
    if (activity_ && self_.currentScene() == activitySceneName(row_)) activity_->leaving(SceneStep::Shang);
    tune_.stopAllSounds();
    self_.playFrom(rt::FrameRef::in(learningSceneName(0), 1));
}

// Joins the screen's own needs with those of its activity, then registers a factory for the
// screen. A pairing row without an entry in the pairing table keeps an empty maker, and its screen
// then runs without an activity.
void registerLayoutB(rt::Registry& registry) {
    for (const LayoutBRow& row : layoutBRows()) {
        rt::ScreenNeeds needs = LayoutBExercise::needs(row);
        const std::string activity = activitySceneName(row);
        ActivityMaker make;
        const PairingSceneRow* pairing = pairingSceneRow(row.className);
        if (row.activity == LayoutBActivity::Pairing && pairing) {
            PairingScene::declare(*pairing, activity, needs);
            make = [pairing](const QuizContext& c, int) -> std::unique_ptr<QuizActivity> { return std::make_unique<PairingScene>(c, *pairing); };
        } else if (row.activity != LayoutBActivity::Pairing) {
            LayoutBDragScene::declare(row, needs);
            make = [&row](const QuizContext& c, int) -> std::unique_ptr<QuizActivity> { return std::make_unique<LayoutBDragScene>(c, row); };
        }
        // The factories run later than this loop, so they hold the row by reference; that works
        // because `layoutBRows` hands out a static table. `needs` is moved last, once the activity
        // has added its elements.
        registry.addScreen(
            std::string(row.className),
            [&row, make](rt::Clip& c) { return std::make_unique<LayoutBExercise>(c, row, make); }, std::move(needs));
    }
}

}  // namespace narrated
