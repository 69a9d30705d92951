/*
 * Turns a fixed table of dragging pages into registered screens. For each row, registration hands
 * the registry the screen's needs and a factory; when the factory runs it builds a board from that
 * same row, and setUp then ties the board to the clips on the page. Because needs and board both
 * count from the row's items and slots, the clips a screen must have and the clips the board drags
 * stay in step.
 */
#include "pages/JudgedDragPages.h"

namespace pages {

namespace {

using namespace boards;
using host::BackTarget;

constexpr PageFrame kOrdinary{BackTarget::LessonMenu, {1, 2}};
constexpr PageFrame review(int first, int last) { return {BackTarget::LessonList, {first, last}}; }

// Fills in what most rows share: hidden slots, a snap on a hit and a test of every hit slot. A row
// that differs in one of these, such as jy5/16 or jy1/26, has to spell out its whole option set
// instead.
DragOptions hiddenOnHit(Accept accept, WrongDrop wrong, HandCursor hand, DropTest test = DropTest::Bounds) {
    return {.slotLook = SlotLook::Hidden, .dropTest = test, .accept = std::move(accept), .snap = Snap::OnHit,
            .wrongDrop = wrong, .slotTest = SlotTest::EveryHit, .handCursor = hand};
}

const Accept kSameNumber{.rule = AcceptRule::SameNumber};
const Accept kSameCategory{.rule = AcceptRule::SameCategory};

// Built on the first call and never changed afterwards. Registered factories and callers of
// judgedDragPage keep references into this vector, so it must not grow or be rebuilt once it
// exists.
const std::vector<JudgedDragRow>& rows() {
    // Rows are positional. jy2/9 ends in {}, {}, 14, 2: the empty braces hold the places of the
    // two category lists, so 14 lands in editorTexts and 2 in textClips. Where category lists are
    // given, they have one entry per item and one per slot.
    static const std::vector<JudgedDragRow> all = {
        {"jy1/2", kOrdinary, 4, 4,
         hiddenOnHit({.rule = AcceptRule::SlotItems, .lists = {{1, {1}}, {2, {2, 4}}, {3, {3}}, {4, {2, 4}}}},
                     WrongDrop::Stay, HandCursor::Yes)},
        {"jy2/4", review(1, 3), 6, 6, hiddenOnHit(kSameCategory, WrongDrop::Stay, HandCursor::Yes),
         {1, 1, 1, 2, 2, 2}, {2, 2, 1, 1, 2, 1}, 12},
        {"jy3/4", review(2, 4), 3, 3, hiddenOnHit(kSameNumber, WrongDrop::Stay, HandCursor::Yes), {}, {}, 4},
        {"jy2/9", kOrdinary, 6, 6, hiddenOnHit(kSameNumber, WrongDrop::Stay, HandCursor::Yes), {}, {}, 14, 2},
        {"jy2/16", review(1, 3), 6, 6, hiddenOnHit(kSameNumber, WrongDrop::Stay, HandCursor::Yes), {}, {}, 14, 1},
        {"jy3/16", review(2, 4), 6, 6,
         hiddenOnHit({.rule = AcceptRule::SlotSet, .slots = {1, 2, 3}}, WrongDrop::ReturnHome, HandCursor::No), {}, {},
         12},
        {"jy4/16", review(3, 5), 8, 8,
         hiddenOnHit({.rule = AcceptRule::SlotExcept, .slots = {8}}, WrongDrop::ReturnHome, HandCursor::No,
                     DropTest::SlotPoint),
         {}, {}, 8},
        {"jy5/16", review(4, 6), 14, 12,
         {.slotLook = SlotLook::Hidden, .dropTest = DropTest::SlotPoint, .accept = kSameCategory, .snap = Snap::WhenRight,
          .wrongDrop = WrongDrop::ReturnHome, .slotTest = SlotTest::FirstHitOnly, .handCursor = HandCursor::No},
         {1, 1, 1, 1, 1, 1, 2, 3, 3, 3, 4, 4, 2, 2}, {1, 1, 3, 1, 3, 1, 1, 2, 3, 4, 2, 2}, 12},
        {"jy1/17", kOrdinary, 4, 4, hiddenOnHit(kSameNumber, WrongDrop::Stay, HandCursor::Yes)},
        {"jy3/19", review(2, 4), 6, 6, hiddenOnHit(kSameCategory, WrongDrop::Stay, HandCursor::No),
         {1, 2, 3, 4, 4, 4}, {2, 4, 1, 4, 3, 4}, 3},
        {"jy3/24", review(2, 4), 8, 8, hiddenOnHit(kSameNumber, WrongDrop::Stay, HandCursor::Yes, DropTest::SlotPoint),
         {}, {}, 18, 4},
        {"jy5/24", review(4, 6), 4, 4, hiddenOnHit(kSameNumber, WrongDrop::Stay, HandCursor::Yes), {}, {}, 10},
        {"jy1/26", kOrdinary, 5, 7,
         {.slotLook = SlotLook::Shown, .dropTest = DropTest::Bounds,
          .accept = {.rule = AcceptRule::SlotSet, .slots = {1, 2, 3, 4}}, .snap = Snap::Never,
          .wrongDrop = WrongDrop::ReturnHome, .slotTest = SlotTest::EveryHit, .handCursor = HandCursor::No}},
        {"jy1/27", kOrdinary, 4, 4,
         hiddenOnHit({.rule = AcceptRule::SlotExcept, .slots = {4}}, WrongDrop::ReturnHome, HandCursor::Yes)},
    };
    return all;
}

}  // namespace

std::span<const JudgedDragRow> judgedDragPages() { return rows(); }

// Exact match on the whole class name; null when no row has it. The pointer stays good for the
// whole run.
const JudgedDragRow* judgedDragPage(std::string_view className) {
    for (const JudgedDragRow& row : rows())
        if (row.className == className) return &row;
    return nullptr;
}

JudgedDragPage::JudgedDragPage(const JudgedDragRow& row)
    : board(boards::numbered("a", 1, row.items), boards::numbered("b", 1, row.slots), row.options) {}

void JudgedDragPage::setUp(rt::Clip& page) {
    // The clips are looked up before the board is set up, since the board is handed them there.
    feedback.find(page);
    board.setUp(page, feedback);
}

rt::ScreenNeeds judgedDragNeeds(const JudgedDragRow& row) {
    rt::ScreenNeeds needs = ActivityPage::needs(row.frame);
    boards::FeedbackClips::declare(needs);
    // Categories are stored from index 0 while clips are numbered from 1. On jy2/4, a4 reads
    // itemCategories[3], which is 2, and so needs class r2. A number past the end of the list, as
    // on pages with empty lists, gets an empty symbol class.
    auto pieces = [&needs](const char* prefix, int count, const std::vector<int>& categories) {
        for (int k = 1; k <= count; ++k) {
            const std::size_t at = static_cast<std::size_t>(k - 1);
            needs.element({.path = prefix + std::to_string(k),
                           .kind = rt::NeedKind::Clip,
                           .symbolClass = at < categories.size() ? "r" + std::to_string(categories[at]) : ""});
        }
    };
    pieces("a", row.items, row.itemCategories);
    pieces("b", row.slots, row.slotCategories);
    return needs;
}

void registerJudgedDragPages(rt::Registry& registry) {
    // The loop must go by reference: the factory captures the row itself and runs after the loop
    // has moved on, so a copy made for one turn would be gone by then.
    for (const JudgedDragRow& row : rows())
        registry.addScreen(std::string(row.className),
                           ActivityPage::binder(row.frame, [&row] { return std::make_unique<JudgedDragPage>(row); }),
                           judgedDragNeeds(row));
}

}  // namespace pages
