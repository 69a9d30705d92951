/*
 * Defines the colouring pages and connects three parts on each: the feedback clips, the pen and
 * the colouring board. Needs and board take their swatch and target counts from the same row, so
 * the declared elements and those the board is given agree. Setup ends with the board because it
 * is handed the other two.
 */
#include "pages/ColouringPages.h"

#include <vector>

namespace pages {

namespace {

using namespace boards;
using host::BackTarget;

const std::vector<ColouringRow>& rows() {
    static const std::vector<ColouringRow> all = {
        {"jy4/12", {BackTarget::LessonList, {3, 5}}, 2, rt::NeedKind::Button, 5,
         {.colourRule = ColourRule::ByTarget, .rightTargets = {3, 4, 5}, .paintBeforePick = PaintBeforePick::No},
         ColourDisplay::ChildClip, Judging::Judges},
        {"jy2/24", {BackTarget::LessonList, {1, 3}}, 7, rt::NeedKind::Clip, 4,
         {.colourRule = ColourRule::None, .paintBeforePick = PaintBeforePick::Yes}, ColourDisplay::OwnFrame,
         Judging::NoFeedbackClips},
    };
    return all;
}

}  // namespace

std::span<const ColouringRow> colouringPages() { return rows(); }

// The page keeps a reference to r, so r must outlive it; the static vector in rows() provides for
// that.
ColouringPage::ColouringPage(const ColouringRow& r)
    : row(r), board(numbered("a", 1, r.swatches), numbered("b", 1, r.targets), r.options) {}

void ColouringPage::setUp(rt::Clip& page) {
    // The same condition guards the declaration in colouringNeeds: jy2/24 neither declares the
    // clips nor looks for them.
    if (row.judging == Judging::Judges) feedback.find(page);
    pen.start(page, "penmc", {.colourDisplay = row.colourDisplay});
    board.setUp(page, feedback, pen);
}

// The frames needed grow with the swatches: jy2/24 has 7, so b1 to b4 need at least 8 frames each;
// jy4/12 has 2, so its targets need 3.
rt::ScreenNeeds colouringNeeds(const ColouringRow& row) {
    rt::ScreenNeeds needs = ActivityPage::needs(row.frame);
    if (row.judging == Judging::Judges) FeedbackClips::declare(needs);
    PointerFollower::declare(needs, "penmc", row.colourDisplay, row.swatches);
    needs.numbered("a", 1, row.swatches, {.path = {}, .kind = row.swatchKind});
    // A target shows colour c at frame c+1 and rests unpainted on frame 1 by an authored stop.
    needs.numbered("b", 1, row.targets,
                   {.path = {}, .kind = rt::NeedKind::Clip, .minFrames = row.swatches + 1, .restsAtFrame1 = true});
    return needs;
}

void registerColouringPages(rt::Registry& registry) {
    for (const ColouringRow& row : rows())
        registry.addScreen(std::string(row.className),
                           ActivityPage::binder(row.frame, [&row] { return std::make_unique<ColouringPage>(row); }),
                           colouringNeeds(row));
}

}  // namespace pages
