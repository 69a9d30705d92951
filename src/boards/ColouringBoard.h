#pragma once
// The pick-a-colour-and-paint exercise. A click on swatch k picks colour k (and the pointer
// picture shows it where the page says so); a click on a target parks it at frame c+1, c being the
// picked colour. A page judges the painted target by the target alone, by the colour it wants, or
// not at all. Nothing is counted, locked or finished: targets may be painted again at any time.
//
//   boards::ColouringBoard board(boards::numbered("a", 1, 2), boards::numbered("b", 1, 5),
//                                {.colourRule = ColourRule::ByTarget, .rightTargets = {3, 4, 5}});
//   board.setUp(page, feedback, pen);  // after the pointer picture has started
//
// Swatches and targets carry their numbers in the lists given here; handler names are the page's
// (`aFun`/`bFun` on activity pages, `seF`, `seFun`, `shuF` elsewhere).
#include <string>
#include <vector>

#include "boards/FeedbackClips.h"
#include "boards/Piece.h"
#include "boards/PointerFollower.h"

namespace boards {

enum class ColourRule {
    None,          // a target click only paints
    ByTarget,      // right when the target is one of the right targets, whatever the colour
    WantedColour,  // right when the target now shows its wanted colour
};

enum class PaintBeforePick {
    No,   // a target click does nothing until a colour is picked
    Yes,  // a target click always paints, frame 1 before any pick; verdicts only after a pick
};

struct WantedColour {
    int target = 0;
    int colour = 0;
};

struct ColouringOptions {
    ColourRule colourRule = ColourRule::None;
    std::vector<int> rightTargets{};  // ByTarget
    // WantedColour: targets numbered below `wantedBelow` want colour 1, the others colour 2; or,
    // when `wanted` is given, each target the colour listed for it (none listed: no colour).
    int wantedBelow = 0;
    std::vector<WantedColour> wanted{};
    PaintBeforePick paintBeforePick = PaintBeforePick::No;
    std::string swatchHandler = "aFun";
    std::string targetHandler = "bFun";
};

class ColouringBoard {
public:
    ColouringBoard(std::vector<Piece> swatches, std::vector<Piece> targets, ColouringOptions options);

    // Wires every swatch, then every target, in list order; a missing one is logged and skipped.
    // `isSe` starts false at every set-up; the picked colour stays.
    void setUp(rt::Clip& screen, FeedbackClips feedback = {}, PointerFollower follower = {});

    int wantedColour(int target) const;

    // The picked colour, 0 before the first pick: the page keeps it as `seNum`, `penID` or `seIndex`.
    int picked = 0;
    bool isSe = false;  // a colour has been picked since set-up

private:
    void swatchClicked(int k);
    void targetClicked(rt::Element& target, int t);

    std::vector<Piece> swatches_, targets_;
    ColouringOptions options_;
    FeedbackClips feedback_;
    PointerFollower follower_;
};

}  // namespace boards
