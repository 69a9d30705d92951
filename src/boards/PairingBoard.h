#pragma once
// The two-column pairing exercise: left items mc1..mcN, right items nc1..ncN; the child joins each
// left item to its partner on the right by a line, starting on either side. Pair k is mc<k> with
// nc<k>. Every close is judged at once with the right or the wrong clip; only a right pair keeps
// its red line, and only a pending start glows.
//
//   boards::PairingBoard board(4);
//   board.setUp(page, feedback);  // in the page's entry action, after the back button and tabs
//
// The board owns five line layers sp1..sp5 on top of the page (whatever N), layer k holding the
// line of a pair started at an item numbered k. Which line shows follows from the layers alone: a
// start clears its layer, and with it the layer's line style, and each click sets the style on the
// layer of its own number; the close draws in the start's layer, so the line is visible exactly
// when both numbers are equal. Nothing counts or ends.
#include <array>
#include <memory>
#include <vector>

#include "boards/FeedbackClips.h"
#include "runtime/Layer.h"
#include "runtime/ScreenNeeds.h"

namespace boards {

enum class PairingMode {
    Layers,       // sp1..sp5, a layer per start number: only a right pair keeps its 2-pixel line
    SingleLayer,  // one layer `sp` over everything, feedback clips too: every close keeps a 5-pixel line
};
enum class PairingEntry {
    Once,        // a page: frame 1 entered again changes nothing
    EveryEntry,  // a scene: every entry wires its fresh items and starts idle with new, empty layers
};
struct PairingOptions {
    PairingMode mode = PairingMode::Layers;
    PairingEntry entry = PairingEntry::Once;
};

class PairingBoard {
public:
    static constexpr int kLayers = 5;
    static constexpr double kLineWidth = 2;
    static constexpr std::uint32_t kLineColour = 0xFF0000;

    static constexpr double kSingleLineWidth = 5;

    explicit PairingBoard(int pairs, PairingOptions options = {});

    // Adds sp1..sp5 on top of the screen, raises the feedback clips above them, sets the board idle
    // and wires the clicks of mc1..mcN and nc1..ncN. A missing item is logged and does not answer.
    // Once: a second call (frame 1 entered again) is logged and changes nothing. Every entry: the
    // layers of the visit before are taken off the screen (empty, they would only pile up) and new
    // ones made. Single-layer mode makes no layer here: see addLineLayer().
    void setUp(rt::Clip& screen, FeedbackClips feedback);
    bool isSetUp() const { return setUp_; }

    // Single-layer mode: a new, empty `sp` on top of the screen, above everything, feedback clips
    // included; an earlier `sp` is taken off first. removeLineLayer() takes it off with its lines.
    void addLineLayer(rt::Clip& screen);
    void removeLineLayer();
    std::shared_ptr<rt::Layer> lineLayer() const { return sp_.front().lock(); }

    // Empties the layers that can hold a line (sp, or sp1..spN), which also forgets their line
    // style and pen. The layers stay on the screen.
    void emptyLines();
    void zeroNumbers() { mcNum = ncNum = 0; }
    // `_repeat`: empty lines, numbers zero, a pending start cancelled and no glow.
    void repeat();

    // The board's state, as the pages name it.
    int mcNum = 0;           // number of the left item clicked last
    int ncNum = 0;           // number of the right item clicked last
    bool mcisSleep = false;  // a start in the right column is pending: a left click closes it
    bool ncisSleep = false;  // a start in the left column is pending: a right click closes it
    int flagID = 0;          // column of the last click: 1 left, 2 right
    // Single-layer mode: a click in the left (right) column starts a line while flagMC (flagNC)
    // is true, else closes the line under way. Both true: idle; never both false.
    bool flagMC = true, flagNC = true;

    // The glow put on a pending start.
    static rt::Glow gf();
    static void creatFilter(rt::Element& item);
    static void removFilter(rt::Element& item);

    int pairs() const { return pairs_; }
    std::shared_ptr<rt::Layer> layer(int k) const;  // sp<k>, 1..5

    // mc1..mcN and nc1..ncN, clips that take clicks.
    static void declare(rt::ScreenNeeds& needs, int pairs);

private:
    void mcF(rt::Element& item);
    void ncF(rt::Element& item);
    void panduan();
    void singleLayerClick(bool left, rt::Element& clicked);
    void takeOffLayers();
    void allGlowsOff();
    std::shared_ptr<rt::Element> item(bool left, int k) const;
    // An item's registration point in the coordinates of a line layer.
    static rt::Point endPoint(const rt::Element& item, const rt::Layer& layer);

    int pairs_;
    PairingOptions options_;
    bool setUp_ = false;
    bool noLayerLogged_ = false;
    std::weak_ptr<rt::Clip> screen_;
    bool repeatLogged_ = false;
    FeedbackClips feedback_;
    std::vector<std::weak_ptr<rt::Element>> mc_, nc_;  // index k-1
    std::array<std::weak_ptr<rt::Layer>, kLayers> sp_;  // single-layer mode: sp in the first
};

}  // namespace boards
