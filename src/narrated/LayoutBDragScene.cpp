/*
 * Builds the drag board of an activity scene in one of two forms, chosen by the row's activity:
 * items judged against bins, or items that are merely moved about. The helpers `items` and `bins`
 * feed both the constructor and `declare`, which keeps the declared names and the board's pieces
 * in step. `enter` sets the board up and wires the button that sends the items home.
 */
#include "narrated/LayoutBDragScene.h"

#include "host/ScreenConventions.h"
#include "narrated/QuizNeeds.h"

namespace narrated {

namespace {

bool judges(const LayoutBRow& row) { return row.activity == LayoutBActivity::Bins; }

// The number of judged items follows from the class list: si/26 lists 12 classes and so gets
// h1..h12. Adding a class to the row therefore also demands another item on the screen.
std::vector<boards::Piece> items(const LayoutBRow& row) {
    if (judges(row)) return boards::numbered("h", 1, static_cast<int>(row.itemClasses.size()));
    return boards::numbered("g", 1, LayoutBDragScene::kArrangedItems);
}

std::vector<boards::Piece> bins(const LayoutBRow& row) {
    if (!judges(row)) return {};
    return boards::numbered("mc", 1, LayoutBDragScene::kBins);
}

}  // namespace

boards::DragOptions LayoutBDragScene::options(LayoutBActivity activity) {
    using namespace boards;
    // Without bins there is nothing to test or accept, so the remaining options stay at their
    // defaults.
    if (activity != LayoutBActivity::Bins) return {.handCursor = HandCursor::No};
    return {.slotLook = SlotLook::Shown,
            .dropTest = DropTest::Bounds,
            .accept = {.rule = AcceptRule::SameCategory},
            .snap = Snap::Never,
            .wrongDrop = WrongDrop::Stay,
            .slotTest = SlotTest::EveryHit,
            .handCursor = HandCursor::No};
}

LayoutBDragScene::LayoutBDragScene(const QuizContext& context, const LayoutBRow& row)
    : screen_(context.screen), row_(row), board_(items(row), bins(row), options(row.activity)) {}

void LayoutBDragScene::declare(const LayoutBRow& row, rt::ScreenNeeds& needs) {
    const std::string scene = activitySceneName(row);
    rt::ScreenNeeds own;
    const std::vector<boards::Piece> pieces = items(row);
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        rt::ElementNeed item{.path = pieces[k].name, .kind = rt::NeedKind::Clip};
        // Class k of the list belongs to item k + 1: on si/26 the first class is c2, so h1 has
        // category 2 and belongs in mc2, whose class is e2. The index stays in range because the
        // pieces were counted from this very list.
        if (judges(row)) item.symbolClass = std::string(row.itemClasses[k]);
        own.element(std::move(item));
    }
    for (const boards::Piece& bin : bins(row))
        own.element({.path = bin.name, .kind = rt::NeedKind::Clip, .symbolClass = "e" + std::to_string(bin.number)});
    own.element({.path = "_repeat", .kind = rt::NeedKind::Button});
    declareIn(scene, std::move(own), needs);
    if (judges(row)) declareFeedbackIn(scene, needs);
}

void LayoutBDragScene::enter() {
    host::named(screen_, "_repeat", [this](rt::Element& e) { host::onClick(e, "repeatF", [this] { repeatF(); }); });
    boards::FeedbackClips feedback;
    // The clips are looked up only where `declare` also asked for them; a free arranging scene
    // hands the board an object in which nothing was looked up.
    if (judges(row_)) feedback.find(screen_);
    board_.setUp(screen_, feedback);
}

// Nothing is judged and no sound stops.
void LayoutBDragScene::repeatF() { board_.putAllHome(); }

}  // namespace narrated
