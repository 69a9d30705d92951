#pragma once
// A quiz scene that pairs left items mc1..mcN with right items nc1..ncN by lines, on the pairing
// board. Every entry shows an unpaired board: new, empty line layers and no glow. `_repeat` takes
// every line away and cancels a pending start; leaving for the learning scene empties the lines.
//
// One screen runs the board in its single-layer mode: there the scene's one line layer `sp` is
// made by the scene button that jumps into the scene, after the jump, and taken off with its
// lines by the one that leaves it forward.
#include <span>
#include <string_view>

#include "boards/FeedbackClips.h"
#include "boards/PairingBoard.h"
#include "narrated/QuizActivity.h"
#include "runtime/ScreenNeeds.h"

namespace narrated {

enum class ZeroOnShang { No, Yes };  // `_shang` also sets mcNum and ncNum to 0

struct PairingSceneRow {
    std::string_view className;  // "si/13"
    int pairs;                   // N
    boards::PairingMode mode;
    ZeroOnShang zeroOnShang;
};

std::span<const PairingSceneRow> pairingSceneRows();
const PairingSceneRow* pairingSceneRow(std::string_view className);

class PairingScene : public QuizActivity {
public:
    static constexpr const char* kRepeat = "_repeat";

    PairingScene(const QuizContext& context, const PairingSceneRow& row);
    // What the pairing scene `scene` of the row's screen must place.
    static void declare(const PairingSceneRow& row, const std::string& scene, rt::ScreenNeeds& needs);

    // The scene's entry: `_repeat` wired, then the board set up afresh.
    void enter() override;
    void entered(SceneStep step) override;
    void leaving(SceneStep step) override;
    void repeatF();

    boards::PairingBoard& board() { return board_; }

private:
    rt::Clip& screen_;
    const PairingSceneRow& row_;
    boards::PairingBoard board_;
};

}  // namespace narrated
