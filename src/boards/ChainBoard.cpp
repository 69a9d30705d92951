/*
 * Lets the player link items of three columns by number, each outer item to the middle one.
 * `setUp` finds the items, adds a line layer per outer item and routes clicks to `click`, which
 * notes column and number and lets `panduan` start a link or close the pending one. The three
 * sleep flags carry that choice between clicks, and `ID` tells which outer side is involved. A
 * chain is complete once both its left and right halves are linked, in either order.
 */
#include "boards/ChainBoard.h"

#include "boards/PairingBoard.h"
#include "host/ScreenConventions.h"
#include "runtime/Stage.h"

namespace boards {

namespace {

// `setUp` casts the index in this array to `Column` and uses it for `items_` and `kHandlers` too,
// so all of them must keep one order.
constexpr const char* kPrefixes[] = {"mc", "nc", "sc"};
// `dui_cuo_Fun` removes handlers by these same names, so a renamed entry has to change there as
// well.
constexpr const char* kHandlers[] = {"mcF", "ncF", "scF"};
constexpr double kLineWidth = PairingBoard::kLineWidth;
constexpr std::uint32_t kLineColour = PairingBoard::kLineColour;

}  // namespace

// Numbers count from 1. Any row other than "spp" means the left side, and the result is null for a
// number out of range or a layer that no longer exists.
std::shared_ptr<rt::Layer> ChainBoard::layer(const char* row, int k) const {
    if (k < 1 || k > kLayers) return nullptr;
    const auto& layers = std::string_view(row) == "spp" ? spp_ : sp_;
    return layers[static_cast<std::size_t>(k - 1)].lock();
}

std::shared_ptr<rt::Element> ChainBoard::item(Column column, int k) const {
    if (k < 1 || k > kChains) return nullptr;
    return items_[static_cast<std::size_t>(column)][static_cast<std::size_t>(k - 1)].lock();
}

// Runs its body once. A second pass would add another set of layers and a second click handler to
// every item, so later calls return early and only the first of them is logged.
void ChainBoard::setUp(rt::Clip& screen, FeedbackClips feedback) {
    rt::Stage* stage = screen.stage();
    if (setUp_) {
        if (!repeatLogged_ && stage)
            stage->log().line(screen.className() + ": frame 1 entered again; the chain board is set up already");
        repeatLogged_ = true;
        return;
    }
    setUp_ = true;
    screen_ = std::static_pointer_cast<rt::Clip>(screen.shared_from_this());
    feedback_ = std::move(feedback);
    for (auto* row : {&sp_, &spp_}) {
        const std::string prefix = row == &sp_ ? "sp" : "spp";
        for (int k = 1; k <= kLayers; ++k) {
            auto l = rt::Layer::create(prefix + std::to_string(k));
            screen.addChild(l);
            (*row)[static_cast<std::size_t>(k - 1)] = l;
        }
    }
    // Comes after the layers are added, as they would otherwise lie over the feedback clips.
    feedback_.raiseAbove();
    flagID = 0;
    for (int k = 1; k <= kChains; ++k) {
        for (int c = 0; c < 3; ++c) {
            rt::ElementPtr e = host::find(screen, kPrefixes[c] + std::to_string(k));
            if (!e) continue;
            items_[static_cast<std::size_t>(c)][static_cast<std::size_t>(k - 1)] = e;
            const auto column = static_cast<Column>(c);
            // The handler holds a bare `this`, so the board must outlive the items' handlers.
            // Items missing from the screen were skipped above and simply stay null in `items_`.
            host::onClickOf(*e, kHandlers[c], [this, column](rt::Element& clicked) { click(column, clicked); });
        }
    }
    // `sw`: the sound is made anew for each wrong link; here the board only learns whether it can.
    const rt::DocumentPtr doc = screen.document();
    const rt::SymbolDef* sym = doc ? doc->symbol(kWrongSound) : nullptr;
    hasWrongSound_ = sym && sym->kind == rt::SymbolKind::Sound;
    if (!hasWrongSound_ && stage)
        stage->log().line(screen.className() + ": no library sound \"wrong\"; wrong links stay silent");
}

// Filters come off every item first, including the pending start; a click that starts a link then
// puts one on its own item alone.
void ChainBoard::click(Column column, rt::Element& clicked) {
    for (const auto& col : items_)
        for (const auto& w : col)
            if (auto e = w.lock()) PairingBoard::removFilter(*e);
    const int k = host::instanceNumber(clicked.name());
    switch (column) {
        case Column::Left: mcNum = k; flagID = 1; break;
        case Column::Middle: ncNum = k; flagID = 2; break;
        case Column::Right: scNum = k; flagID = 3; break;
    }
    panduan();
}

// Goes through stage coordinates because item and layer may have different parents. An item at 10,
// 5 in an unscaled parent at 100, 0 is at 110, 5 on the stage; without a parent its position is
// taken as a stage position.
rt::Point ChainBoard::endPoint(const rt::Element& item, const rt::Layer& layer) {
    const rt::Element* parent = item.parent();
    return layer.stageToLocal(parent ? parent->localToStage(item.position()) : item.position());
}

// A true flag means that a click in that column closes the pending link; a false one means that it
// starts a new link. After mc2, only the middle closes: nc2 completes the half, while sc1 drops
// mc2 and starts afresh.
void ChainBoard::panduan() {
    switch (flagID) {
        case 1:
            if (!mcisSleep) startOuter(true, mcNum); else closeOuter(true, mcNum);
            break;
        case 3:
            if (!scisSleep) startOuter(false, scNum); else closeOuter(false, scNum);
            break;
        case 2:
            if (!ncisSleep) {
                if (auto nc = item(Column::Middle, ncNum)) PairingBoard::creatFilter(*nc);
                // Nothing is drawn yet, since the line's layer depends on which outer side is
                // clicked next. Another middle click just replaces the start.
                mcisSleep = true;
                ncisSleep = false;
                scisSleep = true;
            } else {
                closeMiddle(ncNum);
            }
            break;
        default: break;
    }
}

void ChainBoard::startOuter(bool leftSide, int k) {
    ID = leftSide ? "mc" : "sc";
    // Starting again from an outer item undoes its finished half: the mark is reset here and the
    // line cleared below. `left` and `rigt` are indexed by the number itself, while `items_` and
    // the layers use the number less one.
    if (k >= 1 && k <= kChains) (leftSide ? left : rigt)[static_cast<std::size_t>(k)] = false;
    auto l = layer(leftSide ? "sp" : "spp", k);
    auto start = item(leftSide ? Column::Left : Column::Right, k);
    if (l) l->clear();
    if (start) PairingBoard::creatFilter(*start);
    if (l) {
        l->lineStyle(kLineWidth, kLineColour);
        // Leaves the pen at the outer item, so `closeMiddle` only has to add the line to the
        // middle one.
        if (start) l->moveTo(endPoint(*start, *l));
    }
    mcisSleep = false;
    ncisSleep = true;
    scisSleep = false;
}

void ChainBoard::closeOuter(bool leftSide, int k) {
    ID = leftSide ? "mc" : "sc";
    const int j = ncNum;  // the pending middle start
    const bool right = k == j && k >= 1 && k <= kChains;
    // With nc2 pending, mc2 matches and its line is drawn on layer sp2; mc3 plays the wrong sound
    // and draws nothing.
    if (right) {
        (leftSide ? left : rigt)[static_cast<std::size_t>(k)] = true;
        auto l = layer(leftSide ? "sp" : "spp", k);
        auto from = item(Column::Middle, j);
        auto to = item(leftSide ? Column::Left : Column::Right, k);
        if (l && from && to) {
            l->lineStyle(kLineWidth, kLineColour);
            l->moveTo(endPoint(*from, *l));
            l->lineTo(endPoint(*to, *l));
        }
    } else {
        playWrong();
    }
    // Right or wrong, the link is over, so the next click in any column starts a new one.
    mcisSleep = ncisSleep = scisSleep = false;
    dui_cuo_Fun(right);
}

// The start was an outer item, and `ID` says which side. On a mismatch that layer holds just a pen
// position, so no line shows.
void ChainBoard::closeMiddle(int j) {
    const bool fromRight = ID == "sc";
    const int k = fromRight ? scNum : mcNum;
    const bool right = k == j && k >= 1 && k <= kChains;
    if (right) {
        (fromRight ? rigt : left)[static_cast<std::size_t>(k)] = true;
        auto l = layer(fromRight ? "spp" : "sp", k);
        auto to = item(Column::Middle, j);
        if (l && to) l->lineTo(endPoint(*to, *l));
    } else {
        playWrong();
    }
    mcisSleep = ncisSleep = scisSleep = false;
    // `dui_cuo_Fun` reads `ID` to find the chain, so it must run before the clear.
    dui_cuo_Fun(right);
    ID.clear();
}

// If sc2 is linked first, `left[2]` is still false and nothing happens; linking mc2 later
// completes chain 2. Both outer items then stop taking clicks, which keeps the finished lines from
// being cleared by a restart. The middle item keeps its handler.
void ChainBoard::dui_cuo_Fun(bool linkRight) {
    if (!linkRight) return;
    const int k = ID == "sc" ? scNum : mcNum;
    if (k < 1 || k > kChains) return;
    const auto at = static_cast<std::size_t>(k);
    if (!left[at] || !rigt[at]) return;
    feedback_.right();
    if (auto mc = item(Column::Left, k)) mc->off(rt::PointerEventType::Click, "mcF");
    if (auto sc = item(Column::Right, k)) sc->off(rt::PointerEventType::Click, "scF");
}

void ChainBoard::playWrong() {
    if (!hasWrongSound_) return;
    auto screen = screen_.lock();
    if (rt::Stage* stage = screen ? screen->stage() : nullptr) stage->playLibrarySound(*screen, kWrongSound);
}

// Uses the same prefixes and count as `setUp`, so what a screen is asked to provide stays in step
// with what is looked up.
void ChainBoard::declare(rt::ScreenNeeds& needs) {
    for (const char* prefix : kPrefixes) needs.numbered(prefix, 1, kChains, {.kind = rt::NeedKind::Clip});
    needs.sound(kWrongSound);
}

}  // namespace boards
