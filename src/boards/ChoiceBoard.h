#pragma once
// The click-to-choose exercise: items <prefix>1..<prefix>N, some of them right. Every click is
// judged the moment it happens and answered with the right or the wrong clip; a right item may
// also park at its frame 2 (the mark) or play its companion clip mc<k> from frame 2. Nothing
// counts, locks or ends: every click is judged anew.
//
//   boards::ChoiceBoard board({.prefix = "a", .count = 6, .handler = "aFun"},
//                             {.rightItems = boards::RightItems::atOrAbove(3), .markRight = boards::MarkRight::Yes});
//   board.setUp(page, feedback);   // wires a1..a6 in number order
//
// A screen that wires its own item handler (a scene whose aFun also serves its segment menu)
// binds the board instead and calls judge(k) itself:
//
//   board.bind(scene, feedback);
//   board.judge(k);
//
// The reveal-only form judges nothing and plays no feedback clip: button k of the numbered row
// plays y<k> from frame 2, and a single button plays its one clip (`btn` plays y2 by `btnF`,
// `sond_btn` plays y1 by `sondFun`).
#include <memory>
#include <string>
#include <vector>

#include "boards/FeedbackClips.h"
#include "runtime/Clip.h"
#include "runtime/ScreenNeeds.h"

namespace boards {

// Which item numbers are right: a listed set, or every k at or above a bound, or below one.
struct RightItems {
    enum class Rule { Listed, AtOrAbove, Below };
    Rule rule = Rule::Listed;
    std::vector<int> listed{};
    int bound = 0;

    static RightItems of(std::vector<int> numbers) { return {Rule::Listed, std::move(numbers), 0}; }
    static RightItems atOrAbove(int b) { return {Rule::AtOrAbove, {}, b}; }
    static RightItems below(int b) { return {Rule::Below, {}, b}; }
    bool contains(int k) const;
};

enum class ChoiceForm { Judging, RevealOnly };
enum class ItemKind { Clip, Button };
enum class MarkRight { No, Yes };    // a clicked right item parks at its frame 2
enum class RevealClip { No, Yes };   // a clicked right item k plays its companion mc<k> from frame 2
enum class AnswerMarks { No, Yes };  // every clicked item k plays its mark clip mmc<k> from frame 2

// The numbered row of items (or, in the reveal-only form, of reveal buttons).
struct ChoiceItems {
    std::string prefix = "a";
    int count = 0;
    std::string handler = "aFun";
    ItemKind kind = ItemKind::Clip;
};

// A single reveal button tied to one fixed clip.
struct SingleReveal {
    std::string button;
    int clip = 1;  // plays y<clip>
    std::string handler;
};
inline const SingleReveal kRevealBtn{"btn", 2, "btnF"};
inline const SingleReveal kRevealSondBtn{"sond_btn", 1, "sondFun"};

struct ChoiceOptions {
    ChoiceForm form = ChoiceForm::Judging;
    RightItems rightItems{};
    MarkRight markRight = MarkRight::No;
    RevealClip revealClip = RevealClip::No;
    AnswerMarks answerMarks = AnswerMarks::No;
    std::vector<SingleReveal> singles{};  // reveal-only form only
};

class ChoiceBoard {
public:
    ChoiceBoard(ChoiceItems items, ChoiceOptions options);

    // bind(), then the click of every item from 1 to N in number order (and of each single reveal
    // button). Sets no clip's frame. Runs once per board; a missing item is logged and does not
    // answer.
    void setUp(rt::Clip& screen, FeedbackClips feedback = {});
    bool isSetUp() const { return wired_; }
    // Binds the board to the screen whose elements it plays, without wiring anything.
    void bind(rt::Clip& screen, FeedbackClips feedback = {});

    bool isRight(int k) const { return options_.rightItems.contains(k); }
    // A click on item k. Judging: right items mark, play the right clip and their companion; any
    // other plays the wrong clip; with answer marks every item plays mmc<k> as well. Reveal-only:
    // y<k> plays from frame 2.
    void judge(int k) const;

    const ChoiceItems& items() const { return items_; }
    const ChoiceOptions& options() const { return options_; }

    // The items of their kind, the companions of the right items (revealClip), the mark clips
    // (answerMarks) and, for the reveal-only form, the reveal buttons and their clips. Marked items
    // and every clip the board plays have two frames at least and rest on frame 1.
    void declare(rt::ScreenNeeds& needs) const;

private:
    void playClip(const std::string& name) const;

    ChoiceItems items_;
    ChoiceOptions options_;
    FeedbackClips feedback_;
    std::weak_ptr<rt::Clip> screen_;
    bool wired_ = false;
    bool repeatLogged_ = false;
};

}  // namespace boards
