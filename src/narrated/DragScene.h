#pragma once
// A quiz scene in which the child drags four cards c1..c4 onto five slots d1..d5: card k belongs on
// slot k, and no card on d5. Every slot a dropped card meets is judged in number order; a right
// hit puts the card on its slot, a wrong one sends it back to where it stood when the scene was
// entered, and the next slot is tested with the card where that left it.
#include <span>
#include <string_view>

#include "boards/DragBoard.h"
#include "boards/FeedbackClips.h"
#include "narrated/QuizActivity.h"
#include "runtime/ScreenNeeds.h"

namespace narrated {

struct DragSceneRow {
    std::string_view className;  // "si/14"
    int items;                   // c1..c<items>
    int slots;                   // d1..d<slots>
    boards::DragOptions options;
};

std::span<const DragSceneRow> dragSceneRows();
const DragSceneRow* dragSceneRow(std::string_view className);

class DragScene : public QuizActivity {
public:
    static constexpr const char* kItemPrefix = "c";
    static constexpr const char* kSlotPrefix = "d";

    DragScene(const QuizContext& context, const DragSceneRow& row);
    // What quiz scene `quizIndex` of the row's screen must place.
    static void declare(const DragSceneRow& row, int quizIndex, rt::ScreenNeeds& needs);

    // The scene's entry: each card's place now is its home; press and release are wired.
    void enter() override;

    const boards::DragBoard& board() const { return board_; }
    // The number of the card being dropped and of the slot being judged.
    int cn() const { return board_.n; }
    int dn() const { return board_.i; }

private:
    rt::Clip& screen_;
    boards::DragBoard board_;
};

}  // namespace narrated
