#include "narrated/ChoiceScene.h"

#include <algorithm>

#include "host/ScreenConventions.h"
#include "narrated/ClipSteps.h"
#include "narrated/SceneExercise.h"

namespace narrated {

namespace {

const std::vector<ChoiceRow>& rows() {
    using enum AnswerMarks;
    static const std::vector<ChoiceRow> all = {
        {"si/1", 4, {{2}, {4}, {1}}},
        {"si/2", 4, {{3}, {4}, {2}}},
        {"si/3", 3, {{3}, {1}, {2}}},
        {"si/5", 2, {{1}, {2}, {1}}},
        {"si/6", 3, {{2}, {3}, {1}}, None, SoundButton::Reveals},
        {"si/7", 3, {{3}, {1}, {2}}},
        {"si/9", 3, {{1}, {3}, {2}}},
        {"si/10", 3, {{3}, {2}, {1}}},
        {"si/11", 3, {{1, 3}, {1, 3}}, Marked},
        {"si/15", 3, {{1}, {2}, {3}}},
        {"si/17", 4, {{4}, {1}, {2}}},
        {"si/22", 4, {{3}, {2}, {2}}},
        // The choice scenes of screens whose other quiz scenes hold another board.
        {"si/13", 4, {{}, {4}, {1}, {2}}},
        {"si/20", 2, {{1}, {2}, {1}, {}}},
    };
    return all;
}

}  // namespace

std::span<const ChoiceRow> choiceRows() { return rows(); }

const ChoiceRow* choiceRow(std::string_view className) {
    for (const ChoiceRow& row : rows())
        if (row.className == className) return &row;
    return nullptr;
}

void ChoiceScene::declare(const ChoiceRow& row, int quizIndex, rt::ScreenNeeds& needs) {
    const rt::Span scene{.scene = quizSceneName(quizIndex)};
    needs.numbered("a", 1, row.answers, {.kind = rt::NeedKind::Button, .span = scene});
    rt::ScreenNeeds feedback;
    boards::FeedbackClips::declare(feedback);
    for (rt::ElementNeed& e : feedback.elements) {
        e.span = scene;
        needs.element(std::move(e));
    }
    const rt::ElementNeed mark{.kind = rt::NeedKind::Clip, .span = scene, .minFrames = 2, .restsAtFrame1 = true};
    if (row.marks == AnswerMarks::Marked) needs.numbered("mmc", 1, kMarks, mark);
    if (row.soundButton == SoundButton::Reveals) {
        needs.element({.path = "sond_btn", .kind = rt::NeedKind::Button, .span = scene});
        rt::ElementNeed y1 = mark;
        y1.path = "y1";
        needs.element(std::move(y1));
    }
}

ChoiceScene::ChoiceScene(const QuizContext& context, const ChoiceRow& row, int quizIndex)
    : screen_(context.screen), scene_(context.scene), aFun_(context.aFun), row_(row), quizIndex_(quizIndex) {}

void ChoiceScene::enter() {
    feedback_.find(screen_);
    for (int k = 1; k <= row_.answers; ++k)
        host::named(screen_, "a" + std::to_string(k), [this](rt::Element& e) { host::onClickOf(e, "aFun", aFun_); });
    if (row_.soundButton == SoundButton::Reveals)
        host::named(screen_, "sond_btn", [this](rt::Element& e) { host::onClick(e, "sondFun", [this] { sondFun(); }); });
}

bool ChoiceScene::isRight(int k) const {
    if (quizIndex_ < 0 || quizIndex_ >= static_cast<int>(row_.right.size())) return false;
    const std::vector<int>& right = row_.right[static_cast<std::size_t>(quizIndex_)];
    return std::find(right.begin(), right.end(), k) != right.end();
}

void ChoiceScene::answer(int k) {
    if (row_.marks == AnswerMarks::Marked) {
        an = k;
        playClip(screen_, "mmc" + std::to_string(k), 2);
    }
    feedback_.verdict(isRight(k));
}

void ChoiceScene::sondFun() { playClip(screen_, "y1", 2); }

}  // namespace narrated
