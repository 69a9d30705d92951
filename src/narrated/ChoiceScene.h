#pragma once
// A quiz scene that asks the child to pick the right answer among its buttons a1..aN: every click
// is judged at once and answered with the right or the wrong clip. One screen also marks every
// clicked answer, another has a button that plays a clip and judges nothing.
#include <span>
#include <string_view>
#include <vector>

#include "boards/ChoiceBoard.h"
#include "narrated/QuizActivity.h"
#include "runtime/ScreenNeeds.h"

namespace narrated {

enum class SoundButton { None, Reveals };  // sond_btn plays y1 from frame 2 and judges nothing

struct ChoiceRow {
    std::string_view className;             // "si/1"
    int answers;                            // N: buttons a1..aN in every quiz scene
    std::vector<std::vector<int>> right;    // per quiz scene from scene2; empty for a scene of another kind
    boards::AnswerMarks marks = boards::AnswerMarks::No;
    SoundButton soundButton = SoundButton::None;
};

std::span<const ChoiceRow> choiceRows();
const ChoiceRow* choiceRow(std::string_view className);

class ChoiceScene : public QuizActivity {
public:
    ChoiceScene(const QuizContext& context, const ChoiceRow& row, int quizIndex);
    // What quiz scene `quizIndex` of the row's screen must place.
    static void declare(const ChoiceRow& row, int quizIndex, rt::ScreenNeeds& needs);

    void enter() override;
    void answer(int k) override;

    int an = 0;  // the answer button clicked last (on the screen with answer marks)

private:
    static boards::ChoiceBoard answers(const ChoiceRow& row, int quizIndex);
    static boards::ChoiceBoard soundButton();

    rt::Clip& screen_;
    std::function<void(rt::Element&)> aFun_;
    const ChoiceRow& row_;
    boards::ChoiceBoard board_;
    // The sound button's own board, set up afresh at every entry of the scene.
    std::unique_ptr<boards::ChoiceBoard> sound_;
};

}  // namespace narrated
