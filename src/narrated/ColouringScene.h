#pragma once
// A quiz scene in which the child picks a paint pot se1..se4 and paints the pictures shu1..shu3,
// each of which wants one colour. A brush `maomc` shows the colour picked last and follows the
// pointer while the scene is shown; it leaves with the scene, back at where it stood.
//
// The colour picked last stays with the screen across visits of the scene; a target clicked
// before this visit's first pick is painted with it and not judged.
#include <span>
#include <string_view>
#include <vector>

#include "boards/ColouringBoard.h"
#include "boards/PointerFollower.h"
#include "narrated/QuizActivity.h"
#include "runtime/ScreenNeeds.h"

namespace narrated {

struct ColouringSceneRow {
    std::string_view className;               // "si/20"
    int swatches;                             // se1..se<swatches>, colour k each
    int targets;                              // shu1..shu<targets>
    std::vector<boards::WantedColour> wanted; // a colour no target wants is wrong everywhere
};

std::span<const ColouringSceneRow> colouringSceneRows();
const ColouringSceneRow* colouringSceneRow(std::string_view className);

class ColouringScene : public QuizActivity {
public:
    static constexpr const char* kSwatchPrefix = "se";
    static constexpr const char* kTargetPrefix = "shu";
    static constexpr const char* kBrush = "maomc";

    ColouringScene(const QuizContext& context, const ColouringSceneRow& row);
    static void declare(const ColouringSceneRow& row, int quizIndex, rt::ScreenNeeds& needs);

    void enter() override;
    // `_prev_btn` and `_shang` end the following and put the brush home before their own steps.
    void leaving(SceneStep step) override;

    int seIndex() const { return board_.picked; }
    bool isSe() const { return board_.isSe; }
    rt::Point point() const { return point_; }

private:
    rt::Clip& screen_;
    boards::ColouringBoard board_;
    boards::PointerFollower brush_;
    rt::Point point_{};  // `_point`: the brush's place at this visit's entry
};

}  // namespace narrated
