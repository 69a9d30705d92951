#pragma once
// The three-column chain exercise: left items mc1..mc3, middle items nc1..nc3, right items
// sc1..sc3. Chain k is mc<k>, nc<k>, sc<k>; the child links each middle item to its partner on the
// left and on the right. A right link is drawn in red; a wrong link plays the page's library sound
// `wrong`, each play on a channel of its own so that plays overlap; a chain whose two links are
// both right plays the right clip and its two outer items stop answering clicks.
//
//   boards::ChainBoard board;
//   board.setUp(page, feedback);  // in the page's entry action, after the back button and tabs
//
// Left links are drawn in sp1..sp5 (at the left item's number), right links in spp1..spp5 (at the
// right item's number); layers 4 and 5 of each row stay empty.
#include <array>
#include <memory>
#include <string>

#include "boards/FeedbackClips.h"
#include "runtime/Layer.h"
#include "runtime/ScreenNeeds.h"

namespace boards {

class ChainBoard {
public:
    static constexpr int kChains = 3;
    static constexpr int kLayers = 5;
    static constexpr const char* kWrongSound = "wrong";

    // Adds sp1..sp5 then spp1..spp5 on top of the screen, raises the feedback clips above them,
    // wires the nine items and checks for the sound `wrong`. Runs once per board.
    void setUp(rt::Clip& screen, FeedbackClips feedback);
    bool isSetUp() const { return setUp_; }

    // The board's state, as the page names it.
    int mcNum = 0, ncNum = 0, scNum = 0;  // number of the left, middle, right item clicked last
    bool mcisSleep = false;               // a middle start is pending: a left click closes a left link
    bool ncisSleep = false;               // an outer start is pending: a middle click closes its link
    bool scisSleep = false;               // a middle start is pending: a right click closes a right link
    int flagID = 0;                       // column of the last click: 1 left, 2 middle, 3 right
    std::array<bool, kChains + 1> left{};  // left1..left3: the left link of chain k is drawn right
    std::array<bool, kChains + 1> rigt{};  // rigt1..rigt3: the right link of chain k is drawn right
    std::string ID;                        // "mc" or "sc": outer column of the pending start or last link

    std::shared_ptr<rt::Layer> layer(const char* row, int k) const;  // "sp" or "spp", 1..5

    // The nine items, clips that take clicks, and the library sound `wrong`.
    static void declare(rt::ScreenNeeds& needs);

private:
    enum class Column { Left, Middle, Right };
    void click(Column column, rt::Element& item);
    void panduan();
    void startOuter(bool leftSide, int k);
    void closeOuter(bool leftSide, int k);
    void closeMiddle(int j);
    void dui_cuo_Fun(bool linkRight);
    void playWrong();
    std::shared_ptr<rt::Element> item(Column column, int k) const;
    static rt::Point endPoint(const rt::Element& item, const rt::Layer& layer);

    bool setUp_ = false;
    bool repeatLogged_ = false;
    bool hasWrongSound_ = false;
    FeedbackClips feedback_;
    std::weak_ptr<rt::Clip> screen_;
    std::array<std::array<std::weak_ptr<rt::Element>, kChains>, 3> items_;  // by column, then k-1
    std::array<std::weak_ptr<rt::Layer>, kLayers> sp_, spp_;
};

}  // namespace boards
