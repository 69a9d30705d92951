#pragma once
// The dragging activity scene of layout B. Bins (lessons 25, 26, 29): the items h1..hN are dropped
// into the four bins mc1..mc4, each bin the item's box meets judged in bin order by category (bin
// k is of class e<k>; an item's class number is its category, whatever its letter); no bin moves
// the item. Free arranging (lesson 27): the items g1..g12 go wherever they are dropped, and nothing
// is judged. In both, `_repeat` puts every item back where it stood when the scene was entered.
#include <string>

#include "boards/DragBoard.h"
#include "boards/FeedbackClips.h"
#include "narrated/LayoutBRows.h"
#include "narrated/QuizActivity.h"

namespace narrated {

class LayoutBDragScene : public QuizActivity {
public:
    static constexpr int kBins = 4;
    static constexpr int kArrangedItems = 12;

    LayoutBDragScene(const QuizContext& context, const LayoutBRow& row);
    // The board's options for the row's activity.
    static boards::DragOptions options(LayoutBActivity activity);
    // Items, bins with their classes, and the feedback clips of a judging scene, all on its span.
    static void declare(const LayoutBRow& row, rt::ScreenNeeds& needs);

    // Every entry: `_repeat` wired, the homes recorded anew, `downF` and `upF` on every item.
    void enter() override;
    void repeatF();

    // The number of the item pressed last.
    int hNum() const { return board_.n; }
    const boards::DragBoard& board() const { return board_; }

private:
    rt::Clip& screen_;
    const LayoutBRow& row_;
    boards::DragBoard board_;
};

}  // namespace narrated
