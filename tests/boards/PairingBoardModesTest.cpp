// The pairing board's scene forms on the small fixture (tests/fixtures/boards/pairing.json): set up
// at every entry of a live screen, and the single-layer mode with and without its layer.
#include <gtest/gtest.h>

#include <string>

#include "BoardHarness.h"
#include "boards/PairingBoard.h"

using fixture::BoardHarness;

namespace {

struct Board {
    explicit Board(boards::PairingOptions options) : board(2, options), h("pairing", [this](rt::Clip& page) { setUp(page); }) {}
    void setUp(rt::Clip& page) {
        boards::FeedbackClips feedback;
        feedback.find(page);
        board.setUp(page, feedback);
    }
    void click(const std::string& name) { h.click(name); }
    int named(const std::string& name) {
        int n = 0;
        for (const auto& c : h.screen().children()) n += c->name() == name;
        return n;
    }
    boards::PairingBoard board;
    BoardHarness h;
};

TEST(PairingBoardEveryEntry, SetUpAgainTakesOffTheOldLayersAndStartsIdle) {
    Board b({.entry = boards::PairingEntry::EveryEntry});
    b.click("mc1");
    b.click("nc1");
    b.click("mc2");  // pending, glowing
    const auto oldLayer = b.board.layer(1);
    b.setUp(b.h.screen());
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(b.named("sp" + std::to_string(k)), 1) << k;
    EXPECT_NE(b.board.layer(1), oldLayer);
    EXPECT_FALSE(b.h.get("mc2")->glow());
    EXPECT_FALSE(b.board.mcisSleep || b.board.ncisSleep);
    EXPECT_EQ(b.h.screen().children().back()->name(), "duimc");
    // Idle: a right click starts.
    b.click("nc2");
    EXPECT_TRUE(b.h.get("nc2")->glow());
    EXPECT_EQ(b.h.seen("clip cuomc plays from 2"), 0);
}

TEST(PairingBoardSingleLayer, WithoutItsLayerNothingIsDrawnAndItIsLoggedOnce) {
    Board b({.mode = boards::PairingMode::SingleLayer, .entry = boards::PairingEntry::EveryEntry});
    EXPECT_EQ(b.named("sp1"), 0) << "the single-layer mode makes no layers at set-up";
    b.click("mc1");
    b.click("nc1");
    b.click("mc2");
    b.click("nc1");
    int lines = 0;
    for (const auto& l : b.h.log.lines()) lines += l.find("no line layer sp") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(b.h.seen("clip duimc plays from 2"), 1);
    EXPECT_EQ(b.h.seen("clip cuomc plays from 2"), 1);
    // With its layer, lines add up, and a new layer takes the place of the old one.
    b.board.addLineLayer(b.h.screen());
    b.click("mc1");
    b.click("nc1");
    b.click("nc2");
    b.click("mc1");
    ASSERT_TRUE(b.board.lineLayer());
    EXPECT_EQ(b.board.lineLayer()->segments().size(), 2u);
    EXPECT_EQ(b.h.screen().children().back(), b.board.lineLayer());
    b.board.addLineLayer(b.h.screen());
    EXPECT_EQ(b.named("sp"), 1);
    EXPECT_TRUE(b.board.lineLayer()->segments().empty());
    b.board.removeLineLayer();
    EXPECT_EQ(b.named("sp"), 0);
}

}  // namespace
