/*
 * Builds a syllable screen from one table row: needs() tells what the screen must contain, and the
 * constructor attaches the frame actions that wire its buttons. A click on a<k> ends in aFun,
 * which rests the b clips and plays b<k>; on the board with reveals, a click on c<k> leads through
 * cFun to mc<k>. The plain boards and the one with reveals run from frame 1 to the row's stop
 * frame. The two-page board stops on each of its three frames and changes page through nextF and
 * prevF.
 */
#include "narrated/SyllableBoard.h"

#include <string>

#include "host/ScreenConventions.h"
#include "narrated/ClipSteps.h"

namespace narrated {

namespace {

// A board keeps a reference to its row, not a copy, so the row must outlive the board; this array
// has static storage and does.
constexpr SyllableBoardRow kRows[] = {
    {"kuai/25", 7, 5, BoardExtras::None},
    {"kuai/26", 3, 9, BoardExtras::None},
    {"kuai/27", 3, 5, BoardExtras::None},
    {"kuai/28", 3, 4, BoardExtras::Reveals},
    {"kuai/29", 3, 0, BoardExtras::TwoPages},
};

std::string numbered(const char* prefix, int k) { return prefix + std::to_string(k); }

}  // namespace

std::span<const SyllableBoardRow> syllableBoardRows() { return kRows; }

rt::ScreenNeeds SyllableBoard::needs(const SyllableBoardRow& row) {
    rt::ScreenNeeds n;
    n.element({.path = "_back", .kind = rt::NeedKind::Button});
    n.element({.path = "_repeat", .kind = rt::NeedKind::Button});
    const rt::ElementNeed button{.path = {}, .kind = rt::NeedKind::Button};
    const rt::ElementNeed syllable{.path = {}, .kind = rt::NeedKind::Clip, .minFrames = 2, .restsAtFrame1 = true};
    if (row.extras == BoardExtras::TwoPages) {
        // Each page shows its own buttons and clips.
        for (const rt::Span& page : {rt::Span{.to = kPageOneFrames}, rt::Span{.from = kPageTwoFrame, .to = kPageTwoFrame}}) {
            // The same numbers are asked for once per page: kuai/29 needs a1 to a3 and b1 to b3 up
            // to frame 2, and again on frame 3.
            rt::ElementNeed b = button, s = syllable;
            b.span = page;
            s.span = page;
            n.numbered("a", 1, row.syllables, b).numbered("b", 1, row.syllables, s);
        }
        n.element({.path = "_next", .kind = rt::NeedKind::Button, .span = {.to = kPageOneFrames}});
        n.element({.path = "_prev", .kind = rt::NeedKind::Button, .span = {.from = kPageTwoFrame, .to = kPageTwoFrame}});
        // Page two is the last frame needed. The row's stopFrame is 0 on this board and could not
        // serve as the minimum, as it does for the others below.
        n.minFrames = kPageTwoFrame;
        return n;
    }
    n.numbered("a", 1, row.syllables, button).numbered("b", 1, row.syllables, syllable);
    if (row.extras == BoardExtras::Reveals) {
        n.numbered("c", 1, kReveals, button);
        n.numbered("mc", 1, kReveals, {.path = {}, .kind = rt::NeedKind::Clip, .minFrames = 2, .restsAtFrame1 = true});
    }
    n.minFrames = row.stopFrame;
    return n;
}

SyllableBoard::SyllableBoard(rt::Clip& self, const SyllableBoardRow& row) : self_(self), row_(row) {
    // The frame actions run after this constructor has returned, so each one captures its own copy
    // of wireButton; a capture by reference would be left dangling.
    auto wireButton = [this](const char* name, const char* handler, void (SyllableBoard::*run)()) {
        host::named(self_, name, [this, handler, run](rt::Element& e) { host::onClick(e, handler, [this, run] { (this->*run)(); }); });
    };
    if (row_.extras == BoardExtras::TwoPages) {
        self_.addFrameAction(1, "wire", [this, wireButton] {
            host::wireBack(self_, host::BackTarget::LessonMenu);
            wireButton("_repeat", "repeatF", &SyllableBoard::repeatF);
            wireButton("_next", "nextF", &SyllableBoard::nextF);
            wireSyllables();
            self_.stop();
        });
        // prevF comes back to this frame, not to frame 1, so page one's syllables and _next are
        // wired here as well.
        self_.addFrameAction(2, "wire", [this, wireButton] {
            wireSyllables();
            wireButton("_next", "nextF", &SyllableBoard::nextF);
            self_.stop();
        });
        self_.addFrameAction(kPageTwoFrame, "wire", [this, wireButton] {
            wireSyllables();
            wireButton("_prev", "prevF", &SyllableBoard::prevF);
            self_.stop();
        });
        return;
    }
    self_.addFrameAction(1, "wire", [this, wireButton] {
        host::wireBack(self_, host::BackTarget::LessonMenu);
        wireButton("_repeat", "repeatF", &SyllableBoard::repeatF);
        wireSyllables();
        if (row_.extras == BoardExtras::Reveals) {
            for (int k = 1; k <= kReveals; ++k) {
                host::named(self_, numbered("c", k), [this](rt::Element& e) {
                    host::onClickOf(e, "cFun", [this](rt::Element& clicked) { cFun(clicked); });
                });
            }
        }
    });
    // The buttons are wired on frame 1, before the screen halts: kuai/26, for example, plays on to
    // frame 9 and stops there.
    self_.addFrameAction(row_.stopFrame, "stop", [this] { self_.stop(); });
}

void SyllableBoard::wireSyllables() {
    for (int k = 1; k <= row_.syllables; ++k) {
        host::named(self_, numbered("a", k), [this](rt::Element& e) {
            host::onClickOf(e, "aFun", [this](rt::Element& clicked) { aFun(clicked); });
        });
    }
}

void SyllableBoard::restSyllables() {
    for (int k = 1; k <= row_.syllables; ++k) parkClip(self_, numbered("b", k), 1);
}

void SyllableBoard::aFun(rt::Element& button) {
    n = host::instanceNumber(button.name());
    // Resting comes first because the clicked clip is among those rested. For a3, b1 to bK go back
    // to frame 1 and then b3 plays from frame 2; in the other order b3 would be parked again at
    // once.
    restSyllables();
    playClip(self_, numbered("b", n), 2);
}

void SyllableBoard::cFun(rt::Element& button) {
    cn = host::instanceNumber(button.name());
    // Only the clicked reveal changes; those opened earlier stay at frame 2 until repeatF parks
    // them at frame 1.
    parkClip(self_, numbered("mc", cn), 2);
}

void SyllableBoard::nextF() {
    stopAllSounds(self_);
    self_.parkAt(kPageTwoFrame);
}

void SyllableBoard::prevF() {
    stopAllSounds(self_);
    self_.parkAt(kPageOneFrames);
}

void SyllableBoard::repeatF() {
    switch (row_.extras) {
        case BoardExtras::TwoPages:
            // The page stays; only its syllables rest and fall silent.
            restSyllables();
            stopAllSounds(self_);
            // Returning here keeps this board away from playFrom(1) below, which would take a user
            // on page two back to page one.
            return;
        case BoardExtras::Reveals:
            for (int k = 1; k <= kReveals; ++k) {
                parkClip(self_, numbered("mc", k), 1);
                parkClip(self_, numbered("b", k), 1);
            }
            break;
        case BoardExtras::None: restSyllables(); break;
    }
    stopAllSounds(self_);
    self_.playFrom(1);
}

}  // namespace narrated
