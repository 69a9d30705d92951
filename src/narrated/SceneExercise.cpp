/*
 * Runs a layout A screen as a walk through one learning scene and the quiz scenes after it.
 * Construction makes the activities and hangs wiring on the first frame of each scene. From then
 * on the handlers ask the screen for its current scene, so no scene index is stored. A move
 * between quiz scenes tells the old activity it is being left, parks at the new scene and tells
 * the new activity it was entered, with the tune stopped and restarted around the move.
 */
#include "narrated/SceneExercise.h"

#include "host/ScreenConventions.h"
#include "runtime/Stage.h"

namespace narrated {

namespace {

using enum QuizKind;

// With the menu on frame 61 the segments are 62 to 87, 88 to 116, 117 to 150 and 151 to 184.
constexpr std::array<int, 4> kShortSegments{87, 116, 150, 184};
// The same four lengths moved 40 frames later, to follow a menu on frame 101 instead of 61: the
// first runs from 102 to 127.
constexpr std::array<int, 4> kLateSegments{127, 156, 190, 224};

const std::vector<LayoutARow>& rows() {
    // Segment ends and the halting frame count within scene1, which starts on screen frame 1, so
    // they compare directly with the quiz frames. In si/1 scene1 ends on 258, its last segment
    // end, one frame before the first quiz scene.
    static const std::vector<LayoutARow> all = {
        {"si/1", 61, {87, 149, 211, 258}, 0, {{259, Choice}, {260, Choice}, {261, Choice}}},
        {"si/2", 61, {89, 156, 222, 278}, 281, {{282, Choice}, {283, Choice}, {284, Choice}}},
        {"si/3", 61, {92, 147, 206, 257}, 0, {{258, Choice}, {259, Choice}, {260, Choice}}},
        {"si/5", 61, {87, 146, 205, 255}, 258, {{259, Choice}, {260, Choice}, {261, Choice}}},
        {"si/6", 61, {89, 139, 188, 239}, 242, {{243, Choice}, {244, Choice}, {245, Choice}}},
        {"si/7", 61, {92, 147, 198, 250}, 0, {{251, Choice}, {252, Choice}, {253, Choice}}},
        {"si/9", 61, {87, 146, 205, 255}, 258, {{259, Choice}, {260, Choice}, {261, Choice}}},
        {"si/10", 61, {89, 135, 184, 235}, 238, {{239, Choice}, {240, Choice}, {241, Choice}}},
        {"si/11", 61, kShortSegments, 188, {{393, Choice}, {394, Choice}}},
        {"si/13", 61, {87, 146, 205, 262}, 265, {{266, Pairing}, {267, Choice}, {268, Choice}, {269, Choice}}},
        {"si/14", 61, kShortSegments, 188, {{393, Dragging}, {394, Dragging}, {395, Dragging}}},
        {"si/15", 61, kShortSegments, 188, {{393, Choice}, {394, Choice}, {395, Choice}}},
        {"si/17", 61, kShortSegments, 188, {{393, Choice}, {394, Choice}, {395, Choice}}},
        {"si/18", 61, kShortSegments, 188, {{393, Pairing}}},
        {"si/20", 61, kShortSegments, 188, {{393, Choice}, {394, Choice}, {395, Choice}, {396, Colouring}}},
        {"si/21", 101, kLateSegments, 228, {{229, Dragging}, {230, Dragging}, {231, Dragging}}},
        {"si/22", 101, kLateSegments, 228, {{229, Choice}, {230, Choice}, {231, Choice}}},
        {"si/23", 101, kLateSegments, 228, {{229, Pairing}}},
    };
    return all;
}

void log(rt::Clip& screen, const std::string& text) {
    if (rt::Stage* s = screen.stage()) s->log().line(screen.className() + ": " + text);
}

}  // namespace

std::span<const LayoutARow> layoutARows() { return rows(); }

const LayoutARow* layoutARow(std::string_view className) {
    for (const LayoutARow& row : rows())
        if (row.className == className) return &row;
    return nullptr;
}

std::string quizSceneName(int index) { return "scene" + std::to_string(index + 2); }

SegmentValues learningSegments(const LayoutARow& row) {
    return {.scene = kLearningScene,
            .menuFrame = row.menuFrame,
            .startLabels = {"next", "next01", "next02", "next03"},
            .returnLabel = "go",
            .endFrames = row.segmentEnds,
            .haltingFrame = row.haltingFrame};
}

rt::ScreenNeeds SceneExercise::needs(const LayoutARow& row) {
    rt::ScreenNeeds n;
    const int quizScenes = static_cast<int>(row.quizScenes.size());
    // front() here and back() below need at least one quiz scene in the row. For si/11 scene1
    // spans frames 1 to 392, well past its halting frame 188.
    n.scene(kLearningScene, 1, row.quizScenes.front().screenFrame - 1);
    for (int i = 0; i < quizScenes; ++i) n.scene(quizSceneName(i), row.quizScenes[static_cast<std::size_t>(i)].screenFrame);
    for (const char* name : {"_back", "_xia"})
        n.element({.path = name, .kind = rt::NeedKind::Button, .span = {.scene = kLearningScene}});
    SegmentMenu::declare(learningSegments(row), n);
    for (int i = 0; i < quizScenes; ++i) {
        const rt::Span scene{.scene = quizSceneName(i)};
        n.element({.path = "_back", .kind = rt::NeedKind::Button, .span = scene});
        n.element({.path = "_shang", .kind = rt::NeedKind::Button, .span = scene});
        // These two conditions must match those in wireQuizScene, or a button would be wired that
        // the screen wasn't asked to place. With three quiz scenes the first has no `_prev_btn`
        // and the last no `_next_btn`.
        if (i + 1 < quizScenes) n.element({.path = "_next_btn", .kind = rt::NeedKind::Button, .span = scene});
        if (i > 0) n.element({.path = "_prev_btn", .kind = rt::NeedKind::Button, .span = scene});
    }
    n.sound(BackgroundTune::kSound);
    n.minFrames = row.quizScenes.back().screenFrame;
    return n;
}

SceneExercise::SceneExercise(rt::Clip& self, const LayoutARow& row, const ActivityMaker& makeActivity)
    : self_(self),
      row_(row),
      tune_(self),
      segments_(self, learningSegments(row), [this](rt::Element& b) { aFun(b); }, [this](rt::Element& b) { bFun(b); }) {
    // activities_ runs parallel to quizScenes, so a null is stored, not skipped, when there is no
    // maker or it returns none; code that uses an entry tests for it.
    for (int i = 0; i < static_cast<int>(row_.quizScenes.size()); ++i) {
        const QuizContext context{self_, quizSceneName(i), [this](rt::Element& b) { aFun(b); }};
        activities_.push_back(makeActivity ? makeActivity(context, i) : nullptr);
    }
    self_.addFrameAction(rt::FrameRef::in(kLearningScene, 1), "wire", [this] {
        host::wireBack(self_, host::BackTarget::LessonMenu);
        tune_.firstSceneBegins();
        host::named(self_, "_xia", [this](rt::Element& e) { host::onClick(e, "xiaF", [this] { xiaF(); }); });
    });
    segments_.attach();
    for (int i = 0; i < static_cast<int>(row_.quizScenes.size()); ++i)
        self_.addFrameAction(rt::FrameRef::in(quizSceneName(i), 1), "wire", [this, i] { wireQuizScene(i); });
}

void SceneExercise::wireQuizScene(int index) {
    const int last = static_cast<int>(row_.quizScenes.size()) - 1;
    host::wireBack(self_, host::BackTarget::LessonMenu);
    host::named(self_, "_shang", [this](rt::Element& e) { host::onClick(e, "shangF", [this] { shangF(); }); });
    if (index < last) host::named(self_, "_next_btn", [this](rt::Element& e) { host::onClick(e, "nextF", [this] { nextF(); }); });
    if (index > 0) host::named(self_, "_prev_btn", [this](rt::Element& e) { host::onClick(e, "prevF", [this] { prevF(); }); });
    if (QuizActivity* a = activities_[static_cast<std::size_t>(index)].get()) a->enter();
}

int SceneExercise::quizIndex(std::string_view scene) const {
    for (int i = 0; i < static_cast<int>(row_.quizScenes.size()); ++i)
        if (quizSceneName(i) == scene) return i;
    return -1;
}

QuizActivity* SceneExercise::activity(std::string_view scene) const {
    const int i = quizIndex(scene);
    return i < 0 ? nullptr : activities_[static_cast<std::size_t>(i)].get();
}

bool SceneExercise::parkAtQuiz(int index) { return self_.parkAt(rt::FrameRef::in(quizSceneName(index), 1)); }

void SceneExercise::xiaF() {
    tune_.toQuiz();
    // The activity hears `entered` only if the jump succeeded, since it may act on elements of the
    // new scene.
    if (parkAtQuiz(0)) {
        if (QuizActivity* a = activity(quizSceneName(0))) a->entered(SceneStep::Xia);
    }
}

void SceneExercise::bFun(rt::Element& button) { segments_.playSegment(host::instanceNumber(button.name())); }

// Serves the a<k> buttons of the learning and quiz scenes and tells them apart by the current
// scene: a3 in scene1 plays the third segment, while in scene2 it is answer 3 for that scene's
// activity.
void SceneExercise::aFun(rt::Element& button) {
    const int k = host::instanceNumber(button.name());
    const std::string scene = self_.currentScene();
    if (scene == kLearningScene) {
        segments_.playSegment(k);
    } else if (QuizActivity* a = activity(scene)) {
        a->answer(k);
    } else {
        log(self_, "a" + std::to_string(k) + " clicked in " + scene + ", which has no answers");
    }
}

void SceneExercise::nextF() {
    const int from = quizIndex(self_.currentScene());
    // `from` is -1 outside the quiz scenes. In the last of three it is 2, and 2 + 1 >= 3 ends the
    // move before any sound is stopped.
    if (from < 0 || from + 1 >= static_cast<int>(row_.quizScenes.size())) {
        log(self_, "no quiz scene after " + self_.currentScene());
        return;
    }
    tune_.stopAllSounds();
    if (QuizActivity* a = activities_[static_cast<std::size_t>(from)].get()) a->leaving(SceneStep::Next);
    if (parkAtQuiz(from + 1)) {
        if (QuizActivity* a = activities_[static_cast<std::size_t>(from + 1)].get()) a->entered(SceneStep::Next);
    }
    // The tune restarts even when the jump fails, because the sounds were stopped already.
    tune_.startWithRepeat();
}

void SceneExercise::prevF() {
    const int from = quizIndex(self_.currentScene());
    // One test covers both -1, no quiz scene, and 0, the first one.
    if (from < 1) {
        log(self_, "no quiz scene before " + self_.currentScene());
        return;
    }
    // Unlike in nextF, the activity is told before the sounds stop, so a sound it starts while
    // leaving would be cut off by the next step.
    if (QuizActivity* a = activities_[static_cast<std::size_t>(from)].get()) a->leaving(SceneStep::Prev);
    tune_.stopAllSounds();
    if (parkAtQuiz(from - 1)) {
        if (QuizActivity* a = activities_[static_cast<std::size_t>(from - 1)].get()) a->entered(SceneStep::Prev);
    }
    tune_.startWithRepeat();
}

void SceneExercise::shangF() {
    // The lookup gives null for a scene without an activity, and the return to scene1 goes ahead
    // regardless.
    if (QuizActivity* a = activity(self_.currentScene())) a->leaving(SceneStep::Shang);
    tune_.stopAllSounds();
    // Scene1's frame 1 creates the tune anew and starts it.
    self_.playFrom(rt::FrameRef::in(kLearningScene, 1));
}

}  // namespace narrated
