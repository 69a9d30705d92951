#pragma once
// A scene that holds the pairing board: mc1..mcN joined to nc1..ncN by red lines, each close
// judged at once. Every entry starts the board afresh, with new empty line layers under the
// feedback clips and nothing pending; `_repeat` takes every line away and cancels a pending start;
// leaving by `_shang` takes the lines away too, so the learning scenes show none.
#include <string>

#include "boards/FeedbackClips.h"
#include "boards/PairingBoard.h"
#include "narrated/QuizActivity.h"

namespace narrated {

class PairingScene : public QuizActivity {
public:
    PairingScene(const QuizContext& context, int pairs);
    // The items and the feedback clips, on the scene's span.
    static void declare(int pairs, const std::string& scene, rt::ScreenNeeds& needs);

    void enter() override;
    void leaving(SceneStep step) override;
    void repeatF();

    const boards::PairingBoard& board() const { return board_; }

private:
    rt::Clip& screen_;
    boards::PairingBoard board_;
};

}  // namespace narrated
