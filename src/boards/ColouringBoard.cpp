/*
 * Keeps one picked colour and paints clicked targets with it by moving them to a frame. Swatch
 * clicks write picked and isSe, target clicks read them, and a verdict follows only when a colour
 * rule applies.
 */
#include "boards/ColouringBoard.h"

#include <algorithm>

#include "host/ScreenConventions.h"

namespace boards {

ColouringBoard::ColouringBoard(std::vector<Piece> swatches, std::vector<Piece> targets, ColouringOptions options)
    : swatches_(std::move(swatches)), targets_(std::move(targets)), options_(std::move(options)) {}

void ColouringBoard::setUp(rt::Clip& screen, FeedbackClips feedback, PointerFollower follower) {
    feedback_ = std::move(feedback);
    follower_ = std::move(follower);
    // picked is left alone, so with PaintBeforePick::Yes a target clicked after a second set-up
    // still gets the earlier colour, without a verdict.
    isSe = false;
    for (const Piece& swatch : swatches_) {
        host::named(screen, swatch.name, [this, k = swatch.number](rt::Element& e) {
            host::onClick(e, options_.swatchHandler, [this, k] { swatchClicked(k); });
        });
    }
    for (const Piece& target : targets_) {
        host::named(screen, target.name, [this, t = target.number](rt::Element& e) {
            host::onClickOf(e, options_.targetHandler, [this, t](rt::Element& clicked) { targetClicked(clicked, t); });
        });
    }
}

void ColouringBoard::swatchClicked(int k) {
    picked = k;
    isSe = true;
    follower_.showColour(k);
}

void ColouringBoard::targetClicked(rt::Element& target, int t) {
    if (!isSe && options_.paintBeforePick == PaintBeforePick::No) return;
    auto* clip = dynamic_cast<rt::Clip*>(&target);
    if (!clip) return;
    // Colour 2 parks the target at frame 3; with nothing picked yet, 0 leads to frame 1.
    clip->parkAt(picked + 1);
    if (options_.colourRule == ColourRule::None || !isSe) return;
    bool right = false;
    if (options_.colourRule == ColourRule::ByTarget) {
        right = std::find(options_.rightTargets.begin(), options_.rightTargets.end(), t) != options_.rightTargets.end();
    } else {
        const int w = wantedColour(t);
        // Without the test for w > 0, a target with no wanted colour would count as right at frame
        // 1.
        right = w > 0 && clip->currentFrame() == w + 1;
    }
    feedback_.verdict(right);
}

// A non-empty list replaces the wantedBelow rule entirely, and its first entry for the target
// counts. With wantedBelow 3, target 2 wants colour 1 and target 3 colour 2.
int ColouringBoard::wantedColour(int target) const {
    if (!options_.wanted.empty()) {
        for (const WantedColour& w : options_.wanted)
            if (w.target == target) return w.colour;
        return 0;
    }
    return target < options_.wantedBelow ? 1 : 2;
}

}  // namespace boards
