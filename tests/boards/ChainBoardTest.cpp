// The chain board on a small fixture (tests/fixtures/boards/chain.json): mc1..mc3 at x 50, nc1..nc3
// at x 200, sc1..sc3 at x 350, y 60, 150, 240; a library sound `wrong`. After every click the test
// reads the glows, the drawn links of sp1..sp3 and spp1..spp3, and what the click gave: the right
// clip, the sound `wrong`, nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardHarness.h"
#include "boards/ChainBoard.h"

using fixture::BoardHarness;

namespace {

// The board under test on its started screen. `board` is declared before `h` because members are
// built in that order: the harness constructor starts the stage, and the set-up it is given
// already uses `board`.
struct Board {
    explicit Board(const char* screen = "chain") : h(screen, [this](rt::Clip& page) {
        boards::FeedbackClips feedback;
        feedback.find(page);
        board.setUp(page, feedback);
    }) {}
    boards::ChainBoard board;
    BoardHarness h;

    void click(const std::string& name) { h.click(name); }
    // The three counters read the trace since the start, so they only grow. A test compares them
    // before and after a click or expects a total.
    int rights() const { return h.seen("clip duimc plays from 2"); }
    int wrongClips() const { return h.seen("clip cuomc plays from 2"); }
    int wrongSounds() const { return h.seen("sound wrong started"); }

    // Turns the end of a drawn segment back into an item name by exact position, with no
    // tolerance. An end that lies on none of the nine items gives "?", which then makes the state
    // comparison fail.
    std::string itemAt(rt::Point p) {
        for (const char* prefix : {"mc", "nc", "sc"})
            for (int k = 1; k <= 3; ++k) {
                const std::string name = prefix + std::to_string(k);
                if (h.get(name)->position() == p) return name;
            }
        return "?";
    }
    // Writes the board as one line in a fixed order: glows by column, then the links of the sp
    // layers, then those of spp, as in "glow sc1 sp1 mc1-nc1". A link keeps the direction it was
    // drawn in, so one started from the middle reads "nc2-mc2".
    std::string state() {
        std::string out;
        for (const char* prefix : {"mc", "nc", "sc"})
            for (int k = 1; k <= 3; ++k) {
                const std::string name = prefix + std::to_string(k);
                if (h.get(name)->glow()) out += "glow " + name + " ";
            }
        // All five layers of each row are read although the fixture has three items in a column,
        // so a stray link on sp4 or spp5 would show too.
        for (const char* row : {"sp", "spp"})
            for (int k = 1; k <= 5; ++k) {
                auto l = board.layer(row, k);
                if (!l || l->segments().empty()) continue;
                out += row + std::to_string(k);
                for (const rt::Segment& s : l->segments()) out += " " + itemAt(s.from) + "-" + itemAt(s.to);
                out += " ";
            }
        if (!out.empty()) out.pop_back();
        return out;
    }
    // The click's answer: "right", "wrong" (the sound), or "".
    std::string clickAnswer(const std::string& name) {
        // Both counters are read before the click, so only what this click starts is counted. If
        // one click gave both answers the result would be "rightwrong", which no case expects.
        const int r = rights(), w = wrongSounds();
        click(name);
        return std::string(rights() > r ? "right" : "") + (wrongSounds() > w ? "wrong" : "");
    }
};

// One click, the whole state() text expected after it, and the expected clickAnswer().
struct Step {
    const char* click;
    const char* after;
    const char* answer;
};

}  // namespace

// Each case runs on a fresh board, and the whole state is compared after every click, so a side
// effect on another row is caught as well. "right" comes with the click that closes the second
// link of a chain, not with the first: mc1, nc1 draws sp1 without an answer, then sc1, nc1 adds
// spp1 and answers. A link between different numbers gives "wrong", draws nothing and ends the
// glow.
TEST(ChainBoard, ClickSequencesFollowTheStateTable) {
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    // Two restarts differ here. Clicking mc3 again after its link is drawn erases that link at
    // once and leaves "glow mc3", while clicking nc2 again keeps its link and gives "glow nc2 spp2
    // nc2-sc2". In the last case mc1 and sc1 belong to a complete chain and change nothing even
    // while nc1 or mc2 glows.
    const Case cases[] = {
        {"left link, then right link from the right: the chain completes",
         {{"mc1", "glow mc1", ""}, {"nc1", "sp1 mc1-nc1", ""}, {"sc1", "glow sc1 sp1 mc1-nc1", ""},
          {"nc1", "sp1 mc1-nc1 spp1 sc1-nc1", "right"}}},
        {"both links drawn from the middle: the chain completes",
         {{"nc2", "glow nc2", ""}, {"sc2", "spp2 nc2-sc2", ""}, {"nc2", "glow nc2 spp2 nc2-sc2", ""},
          {"mc2", "sp2 nc2-mc2 spp2 nc2-sc2", "right"}}},
        {"a wrong left link: only the sound",
         {{"mc1", "glow mc1", ""}, {"nc2", "", "wrong"}}},
        {"a wrong left link beside a drawn right link: the right link stays, the chain stays open",
         {{"sc1", "glow sc1", ""}, {"nc1", "spp1 sc1-nc1", ""}, {"mc1", "glow mc1 spp1 sc1-nc1", ""},
          {"nc2", "spp1 sc1-nc1", "wrong"}, {"mc1", "glow mc1 spp1 sc1-nc1", ""}, {"nc1", "sp1 mc1-nc1 spp1 sc1-nc1", "right"}}},
        {"a wrong link from the middle beside a drawn left link: the left link stays",
         {{"mc1", "glow mc1", ""}, {"nc1", "sp1 mc1-nc1", ""}, {"nc2", "glow nc2 sp1 mc1-nc1", ""},
          {"mc1", "sp1 mc1-nc1", "wrong"}}},
        {"a left start is dropped by a right start, and its link stays erased",
         {{"mc3", "glow mc3", ""}, {"nc3", "sp3 mc3-nc3", ""}, {"mc3", "glow mc3", ""}, {"sc3", "glow sc3", ""},
          {"nc3", "spp3 sc3-nc3", ""}}},
        {"a right start is dropped by a left start",
         {{"sc2", "glow sc2", ""}, {"mc1", "glow mc1", ""}, {"nc1", "sp1 mc1-nc1", ""}}},
        {"outer starts move within their column",
         {{"mc1", "glow mc1", ""}, {"mc2", "glow mc2", ""}, {"nc2", "sp2 mc2-nc2", ""}, {"sc1", "glow sc1 sp2 mc2-nc2", ""},
          {"sc2", "glow sc2 sp2 mc2-nc2", ""}, {"nc2", "sp2 mc2-nc2 spp2 sc2-nc2", "right"}}},
        {"a middle start moves to the clicked middle item, then closes on either side",
         {{"nc1", "glow nc1", ""}, {"nc3", "glow nc3", ""}, {"sc3", "spp3 nc3-sc3", ""}, {"nc3", "glow nc3 spp3 nc3-sc3", ""},
          {"sc2", "spp3 nc3-sc3", "wrong"}}},
        {"a complete chain: its outer items are silent in every state, its middle item answers",
         {{"mc1", "glow mc1", ""}, {"nc1", "sp1 mc1-nc1", ""}, {"sc1", "glow sc1 sp1 mc1-nc1", ""},
          {"nc1", "sp1 mc1-nc1 spp1 sc1-nc1", "right"}, {"mc1", "sp1 mc1-nc1 spp1 sc1-nc1", ""},
          {"nc1", "glow nc1 sp1 mc1-nc1 spp1 sc1-nc1", ""}, {"mc1", "glow nc1 sp1 mc1-nc1 spp1 sc1-nc1", ""},
          {"sc1", "glow nc1 sp1 mc1-nc1 spp1 sc1-nc1", ""}, {"mc2", "sp1 mc1-nc1 spp1 sc1-nc1", "wrong"},
          {"mc2", "glow mc2 sp1 mc1-nc1 spp1 sc1-nc1", ""}, {"sc1", "glow mc2 sp1 mc1-nc1 spp1 sc1-nc1", ""},
          {"nc2", "sp1 mc1-nc1 sp2 mc2-nc2 spp1 sc1-nc1", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Board b;
        ASSERT_TRUE(b.h.started);
        for (const Step& s : c.steps) {
            SCOPED_TRACE(std::string("after ") + s.click);
            EXPECT_EQ(b.clickAnswer(s.click), s.answer);
            EXPECT_EQ(b.state(), s.after);
        }
        EXPECT_EQ(b.wrongClips(), 0) << "a wrong link never plays the wrong clip";
    }
}

TEST(ChainBoard, ThreeCompleteChainsSilenceEveryOuterItem) {
    Board b;
    for (int k = 1; k <= 3; ++k) {
        const std::string n = std::to_string(k);
        // The middle item is clicked twice because it closes both links: mc to nc gives the left
        // one, sc to nc the right one.
        for (const std::string& name : {"mc" + n, "nc" + n, "sc" + n, "nc" + n}) b.click(name);
        EXPECT_TRUE(b.board.left[static_cast<std::size_t>(k)] && b.board.rigt[static_cast<std::size_t>(k)]);
    }
    EXPECT_EQ(b.rights(), 3);
    // Checks the handlers themselves, not just the effect of a click: once the third chain is
    // complete, none of the outer items may still carry mcF or scF.
    for (const char* prefix : {"mc", "sc"})
        for (int k = 1; k <= 3; ++k)
            EXPECT_FALSE(b.h.get(prefix + std::to_string(k))->hasHandler(rt::PointerEventType::Click, prefix[0] == 'm' ? "mcF" : "scF"));
    // The drawn lines are kept as text because the later clicks may only change the glow in front
    // of them. The click on sc3 must not even take the glow from nc3.
    const std::string lines = b.state();
    b.click("nc2");
    EXPECT_EQ(b.state(), "glow nc2 " + lines);
    b.click("nc3");
    EXPECT_EQ(b.state(), "glow nc3 " + lines);
    b.click("sc3");
    EXPECT_EQ(b.state(), "glow nc3 " + lines);
}

TEST(ChainBoard, EntryLayersAndFields) {
    Board b;
    ASSERT_TRUE(b.h.started);
    const auto& kids = b.h.screen().children();
    std::vector<std::string> top;
    // Reads the last twelve children, the topmost ones: ten link layers, then the two feedback
    // clips, which therefore lie above the lines. The subtraction needs a screen with at least
    // twelve children.
    for (auto it = kids.end() - 12; it != kids.end(); ++it) top.push_back((*it)->name());
    EXPECT_EQ(top, (std::vector<std::string>{"sp1", "sp2", "sp3", "sp4", "sp5", "spp1", "spp2", "spp3", "spp4", "spp5",
                                             "cuomc", "duimc"}));
    EXPECT_EQ(b.board.flagID, 0);
    EXPECT_EQ(b.board.ID, "");
    b.click("mc2");
    // ID holds the column prefix of the open start, while `left` is indexed by item number, so
    // closing mc2 to nc2 sets left[2].
    EXPECT_EQ(b.board.ID, "mc");
    EXPECT_TRUE(b.board.ncisSleep);
    b.click("nc2");
    EXPECT_EQ(b.board.ID, "");
    EXPECT_TRUE(b.board.left[2]);
    const auto& line = b.board.layer("sp", 2)->segments().at(0);
    EXPECT_EQ(line.style, (rt::LineStyle{2, 0xFF0000, 1}));
}

// The second wrong link follows two ticks after the first, while the first sound still runs. Both
// must be playing at the end and neither stopped, so a new start may not cut off the old one.
TEST(ChainBoard, TwoWrongLinksPlayTwoOverlappingSounds) {
    Board b;
    b.click("mc1");
    b.click("nc2");
    b.h.ticks(2);
    b.click("sc3");
    b.click("nc1");
    EXPECT_EQ(b.wrongSounds(), 2);
    EXPECT_EQ(b.h.seen("sound wrong stopped"), 0);
    EXPECT_EQ(b.h.sound.playingCount(), 2u);
}

// Two wrong links must leave a single log line about the missing sound. The last two clicks show
// that linking still works after the silent wrong ones.
TEST(ChainBoard, WithoutTheSoundWrongLinksAreSilentAndLoggedOnce) {
    Board b("chain-silent");
    ASSERT_TRUE(b.h.started);
    b.click("mc1");
    b.click("nc2");
    b.click("mc1");
    b.click("nc3");
    EXPECT_EQ(b.wrongSounds(), 0);
    int lines = 0;
    for (const auto& l : b.h.log.lines()) lines += l.find("no library sound \"wrong\"") != std::string::npos;
    EXPECT_EQ(lines, 1);
    b.click("mc1");
    b.click("nc1");
    EXPECT_EQ(b.state(), "sp1 mc1-nc1");
}
