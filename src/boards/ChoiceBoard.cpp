/*
 * Turns clicks on a numbered row of elements into feedback and clip playback. setUp attaches a
 * click to each item it finds; that click runs judge, which looks up the clips it moves by name at
 * that moment, through a weak pointer to the screen. A screen that only binds calls judge itself
 * and takes the same path. declare builds the same names again for the needs list, so a changed
 * name must change in both places.
 */
#include "boards/ChoiceBoard.h"

#include <algorithm>

#include "host/ScreenConventions.h"
#include "runtime/Stage.h"

namespace boards {

// With bound 3, AtOrAbove accepts 3, 4 and up, while Below accepts 2 and down. An empty list
// accepts no number.
bool RightItems::contains(int k) const {
    switch (rule) {
        case Rule::Listed: return std::find(listed.begin(), listed.end(), k) != listed.end();
        case Rule::AtOrAbove: return k >= bound;
        case Rule::Below: return k < bound;
    }
    return false;
}

ChoiceBoard::ChoiceBoard(ChoiceItems items, ChoiceOptions options)
    : items_(std::move(items)), options_(std::move(options)) {}

void ChoiceBoard::bind(rt::Clip& screen, FeedbackClips feedback) {
    screen_ = std::static_pointer_cast<rt::Clip>(screen.shared_from_this());
    feedback_ = std::move(feedback);
}

void ChoiceBoard::setUp(rt::Clip& screen, FeedbackClips feedback) {
    rt::Stage* stage = screen.stage();
    // A repeated call returns before bind, so the board keeps its first screen and feedback and no
    // item is wired twice.
    if (wired_) {
        if (!repeatLogged_ && stage)
            stage->log().line(screen.className() + ": frame 1 entered again; the choice board is set up already");
        repeatLogged_ = true;
        return;
    }
    wired_ = true;
    bind(screen, std::move(feedback));
    const bool judging = options_.form == ChoiceForm::Judging;
    for (int k = 1; k <= items_.count; ++k) {
        rt::ElementPtr e = host::find(screen, items_.prefix + std::to_string(k));
        if (!e) continue;
        // Only logged: the click is still attached below, and judge skips the parking when its own
        // cast to a clip fails.
        if (judging && options_.markRight == MarkRight::Yes && isRight(k) && !dynamic_cast<rt::Clip*>(e.get()) &&
            stage)
            stage->log().line(screen.className() + ": \"" + e->name() +
                              "\" is not a clip and cannot be marked; its clicks are judged all the same");
        if (judging && options_.revealClip == RevealClip::Yes && isRight(k))
            host::find(screen, "mc" + std::to_string(k));  // a missing companion is logged once, here
        // The handler holds the bare this pointer, so the board must stay at its address for as
        // long as its items can be clicked.
        host::onClick(*e, items_.handler, [this, k] { judge(k); });
    }
    if (!judging) {
        for (const SingleReveal& single : options_.singles) {
            host::named(screen, single.button, [this, clip = single.clip, &single](rt::Element& button) {
                host::onClick(button, single.handler, [this, clip] { playClip("y" + std::to_string(clip)); });
            });
        }
    }
}

// Does nothing when the screen is gone, or when the name is missing or is not a clip.
void ChoiceBoard::playClip(const std::string& name) const {
    auto screen = screen_.lock();
    if (!screen) return;
    if (auto clip = std::dynamic_pointer_cast<rt::Clip>(host::findQuiet(*screen, name))) clip->playFrom(2);
}

void ChoiceBoard::judge(int k) const {
    auto screen = screen_.lock();
    if (!screen) return;
    if (options_.form == ChoiceForm::RevealOnly) {
        playClip("y" + std::to_string(k));
        return;
    }
    // Comes before the verdict, so wrong items play their mark clip too.
    if (options_.answerMarks == AnswerMarks::Yes) playClip("mmc" + std::to_string(k));
    if (!isRight(k)) {
        feedback_.wrong();
        return;
    }
    if (options_.markRight == MarkRight::Yes) {
        if (auto item = std::dynamic_pointer_cast<rt::Clip>(host::findQuiet(*screen, items_.prefix + std::to_string(k))))
            item->parkAt(2);
    }
    feedback_.right();
    if (options_.revealClip == RevealClip::Yes) playClip("mc" + std::to_string(k));
}

// For three items with rightItems atOrAbove(3) and revealClip on, the needs are the items 1 to 3
// and then mc3 alone.
void ChoiceBoard::declare(rt::ScreenNeeds& needs) const {
    const bool judging = options_.form == ChoiceForm::Judging;
    const rt::ElementNeed animated{.kind = rt::NeedKind::Clip, .minFrames = 2, .restsAtFrame1 = true};
    for (int k = 1; k <= items_.count; ++k) {
        rt::ElementNeed item{.path = items_.prefix + std::to_string(k),
                             .kind = items_.kind == ItemKind::Clip ? rt::NeedKind::Clip : rt::NeedKind::Button};
        if (judging && options_.markRight == MarkRight::Yes && isRight(k) && items_.kind == ItemKind::Clip) {
            item.minFrames = 2;
            item.restsAtFrame1 = true;
        }
        needs.element(item);
    }
    for (int k = 1; k <= items_.count; ++k) {
        rt::ElementNeed clip = animated;
        if (!judging) {
            clip.path = "y" + std::to_string(k);
        } else if (options_.revealClip == RevealClip::Yes && isRight(k)) {
            clip.path = "mc" + std::to_string(k);
        } else {
            continue;
        }
        needs.element(clip);
    }
    if (judging && options_.answerMarks == AnswerMarks::Yes) {
        rt::ElementNeed mark = animated;
        needs.numbered("mmc", 1, items_.count, mark);
    }
    if (!judging) {
        for (const SingleReveal& single : options_.singles) {
            needs.element({.path = single.button, .kind = rt::NeedKind::Button});
            rt::ElementNeed clip = animated;
            clip.path = "y" + std::to_string(single.clip);
            // A single's clip may already be in the numbered row: with three items the loop above
            // has declared y1 to y3, so a single playing y2 adds nothing here.
            if (!needs.find(clip.path)) needs.element(clip);
        }
    }
}

}  // namespace boards
