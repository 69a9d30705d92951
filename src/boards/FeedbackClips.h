#pragma once
// The right clip `duimc` and the wrong clip `cuomc` of a page that judges. Every judging board
// gives its verdicts through them.
//
//   boards::FeedbackClips feedback;
//   feedback.find(page);      // at set-up, once per entry of the screen or scene that places them
//   feedback.right();         // duimc plays from frame 2 at once
//   feedback.wrong();         // cuomc plays from frame 2 at once
//   feedback.raiseAbove();    // after a board has added line layers on top of the page
//
// A verdict restarts its clip from frame 2 even while that clip still runs, and leaves the other
// clip's animation running. Nothing here stops, parks, hides or rewinds a clip: each rests on frame 1
// until its first verdict, and how it comes to rest after its animation is authored in the clip.
#include <memory>

#include "runtime/Clip.h"
#include "runtime/ScreenNeeds.h"

namespace boards {

class FeedbackClips {
public:
    // Finds both clips on the screen. A missing clip gives one line in the debug log here, and its
    // verdicts then do nothing.
    void find(rt::Clip& screen);

    void right() const;
    void wrong() const;
    void verdict(bool isRight) const { isRight ? right() : wrong(); }

    // duimc to the top of its parent's display order, cuomc just below it, so that both lie above
    // every line layer a board added before.
    void raiseAbove() const;

    std::shared_ptr<rt::Clip> duimc() const { return duimc_.lock(); }
    std::shared_ptr<rt::Clip> cuomc() const { return cuomc_.lock(); }

    // What a judging page needs of its file: both clips, of two frames at least, resting on frame 1
    // by an authored stop. `optional` for pages that place them and never play them.
    static void declare(rt::ScreenNeeds& needs, bool optional = false);

private:
    std::weak_ptr<rt::Clip> duimc_, cuomc_;
};

}  // namespace boards
