// The pairing board on a small fixture (tests/fixtures/boards/pairing.json), driven by real pointer
// clicks. mc1..mc5 stand at x 60 and nc1..nc5 at x 340, y 40, 90, 140, 190, 240; duimc and cuomc
// lie low in the file's display order. After every click the test reads the glows, the lines of
// each layer (by the items they join, in drawing order) and the verdict the click gave.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardHarness.h"
#include "boards/PairingBoard.h"

using fixture::BoardHarness;

namespace {

// Runs a board of `pairs` pairs on a fixture screen and turns what it shows into text the tests
// can compare. `board` must stay declared before `h`, since the harness callback sets the board up
// while `h` is being constructed.
struct Board {
    explicit Board(int pairs, const char* screen = "pairing") : board(pairs), h(screen, [this](rt::Clip& page) {
        boards::FeedbackClips feedback;
        feedback.find(page);
        board.setUp(page, feedback);
    }) {}
    boards::PairingBoard board;
    BoardHarness h;

    void click(const std::string& name) { h.click(name); }
    // Both counters are running totals of clip starts, so a caller compares the values before and
    // after a click. A restart of a clip that is already playing counts too.
    int rights() const { return h.seen("clip duimc plays from 2"); }
    int wrongs() const { return h.seen("clip cuomc plays from 2"); }

    // The item whose registration point is p.
    std::string itemAt(rt::Point p) {
        for (const char* prefix : {"mc", "nc"})
            for (int k = 1; k <= 5; ++k) {
                const std::string name = prefix + std::to_string(k);
                // The match is exact, which works because a line runs between the registration
                // points themselves. A segment ending at (60, 90) reads as mc2; a point that
                // belongs to no item becomes "?" and makes the comparison fail visibly.
                if (h.get(name)->position() == p) return name;
            }
        return "?";
    }
    // "glow mc2 sp2 mc2-nc2": what glows, then every layer's lines.
    std::string state() {
        // Glows come first, left column before right, then layers by number, so the text does not
        // depend on click order. All five rows are read even on a smaller board, which exposes a
        // glow or line where none belongs.
        std::string out;
        for (const char* prefix : {"mc", "nc"})
            for (int k = 1; k <= 5; ++k) {
                const std::string name = prefix + std::to_string(k);
                if (h.get(name)->glow()) out += "glow " + name + " ";
            }
        for (int k = 1; k <= 5; ++k) {
            auto sp = board.layer(k);
            if (!sp || sp->segments().empty()) continue;
            out += "sp" + std::to_string(k);
            // The direction is kept: a pair started on the right reads "nc2-mc2", one started on
            // the left "mc2-nc2".
            for (const rt::Segment& s : sp->segments()) out += " " + itemAt(s.from) + "-" + itemAt(s.to);
            out += " ";
        }
        // Every part ends in a space; dropping the last one lets the text equal the expected
        // string. An idle board without lines gives "".
        if (!out.empty()) out.pop_back();
        return out;
    }
};

// Counts matching lines instead of asking whether one exists, so a message logged twice is
// noticed. A line holding `part` more than once still counts as one.
int logLines(const rt::DebugLog& log, std::string_view part) {
    int n = 0;
    for (const auto& l : log.lines()) n += l.find(part) != std::string::npos;
    return n;
}

struct Step {
    const char* click;
    const char* after;  // state() after the click
    const char* verdict;  // "right", "wrong" or ""
};

}  // namespace

TEST(PairingBoard, ClickSequencesGiveGlowsLinesAndVerdicts) {
    struct Case {
        const char* what;
        int pairs;
        std::vector<Step> steps;
    };
    // Each step lists the whole visible state, so lines left from earlier pairs must be repeated.
    // In the fourth case mc1 and nc1 draw "sp1 mc1-nc1", nc1 as a new start clears that line and
    // glows, and mc2 closes wrongly, which leaves "" and the verdict "wrong".
    const Case cases[] = {
        {"left 2 then right 2: a line in layer 2 and the right clip", 3,
         {{"mc2", "glow mc2", ""}, {"nc2", "sp2 mc2-nc2", "right"}}},
        {"right 2 then left 2: the same line, drawn from nc2's side", 3,
         {{"nc2", "glow nc2", ""}, {"mc2", "sp2 nc2-mc2", "right"}}},
        {"left 1 then right 3: the wrong clip, no line, pair 3 keeps its line", 4,
         {{"mc3", "glow mc3", ""}, {"nc3", "sp3 mc3-nc3", "right"}, {"mc1", "glow mc1 sp3 mc3-nc3", ""},
          {"nc3", "sp3 mc3-nc3", "wrong"}}},
        {"a start at nc1 erases pair 1's line; a close on mc2 is wrong and draws nothing", 5,
         {{"mc1", "glow mc1", ""}, {"nc1", "sp1 mc1-nc1", "right"}, {"nc1", "glow nc1", ""}, {"mc2", "", "wrong"}}},
        {"left 1, left 2, right 2: the start moves, pair 1's old line is gone", 4,
         {{"mc1", "glow mc1", ""}, {"nc1", "sp1 mc1-nc1", "right"}, {"mc1", "glow mc1", ""}, {"mc2", "glow mc2", ""},
          {"nc2", "sp2 mc2-nc2", "right"}}},
        {"the glowing start clicked again stays the start; nothing is drawn", 3,
         {{"mc3", "glow mc3", ""}, {"mc3", "glow mc3", ""}, {"nc3", "sp3 mc3-nc3", "right"}}},
        {"a right pair made again is drawn again and plays the right clip again", 5,
         {{"mc1", "glow mc1", ""}, {"nc1", "sp1 mc1-nc1", "right"}, {"nc1", "glow nc1", ""},
          {"mc1", "sp1 nc1-mc1", "right"}}},
        {"a right start moves within its column, then closes on the left", 4,
         {{"nc1", "glow nc1", ""}, {"nc4", "glow nc4", ""}, {"mc4", "sp4 nc4-mc4", "right"}}},
        {"a wrong close from the right leaves every other line", 5,
         {{"mc1", "glow mc1", ""}, {"nc1", "sp1 mc1-nc1", "right"}, {"nc5", "glow nc5 sp1 mc1-nc1", ""},
          {"mc2", "sp1 mc1-nc1", "wrong"}, {"mc5", "glow mc5 sp1 mc1-nc1", ""}, {"nc5", "sp1 mc1-nc1 sp5 mc5-nc5", "right"}}},
        {"a wrong close styles the closing item's layer; a later wrong close into it still shows nothing", 3,
         {{"mc1", "glow mc1", ""}, {"nc2", "", "wrong"}, {"nc1", "glow nc1", ""}, {"mc2", "", "wrong"},
          {"mc2", "glow mc2", ""}, {"nc2", "sp2 mc2-nc2", "right"}}},
        {"on a board of 3 pairs the fourth items do not answer", 3,
         {{"mc4", "", ""}, {"mc1", "glow mc1", ""}, {"nc4", "glow mc1", ""}, {"nc1", "sp1 mc1-nc1", "right"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new board for each case keeps lines and a pending start from leaking into the next
        // one.
        Board b(c.pairs);
        ASSERT_TRUE(b.h.started);
        for (const Step& s : c.steps) {
            SCOPED_TRACE(std::string("after ") + s.click);
            // Must be read before the click, as the verdict is found by which total grew.
            const int rights = b.rights(), wrongs = b.wrongs();
            b.click(s.click);
            EXPECT_EQ(b.state(), s.after);
            const std::string verdict = b.rights() > rights ? "right" : b.wrongs() > wrongs ? "wrong" : "";
            EXPECT_EQ(verdict, s.verdict);
            // A start puts the opposite column to sleep, as mc2 does with `ncisSleep`, and a close
            // wakes it. With both asleep neither column could answer.
            EXPECT_FALSE(b.board.mcisSleep && b.board.ncisSleep);
        }
        // Five layers exist whatever the number of pairs, so on a board of 3 the layers 4 and 5
        // must still be there and empty.
        for (int k = c.pairs + 1; k <= 5; ++k) EXPECT_TRUE(b.board.layer(k)->segments().empty());
    }
}

TEST(PairingBoard, EntryAddsFiveLayersOnTopWithTheFeedbackClipsAbove) {
    Board b(3);
    ASSERT_TRUE(b.h.started);
    const auto& kids = b.h.screen().children();
    std::vector<std::string> top;
    // The last seven children are the five line layers and the two feedback clips; the back of the
    // list is the top of the display.
    for (auto it = kids.end() - 7; it != kids.end(); ++it) top.push_back((*it)->name());
    EXPECT_EQ(top, (std::vector<std::string>{"sp1", "sp2", "sp3", "sp4", "sp5", "cuomc", "duimc"}));
    EXPECT_EQ(b.board.flagID, 0);
    EXPECT_FALSE(b.board.mcisSleep);
    EXPECT_FALSE(b.board.ncisSleep);
    for (int k = 1; k <= 5; ++k) EXPECT_TRUE(b.board.layer(k)->segments().empty());
}

TEST(PairingBoard, StartGlowsWithTheGlowOfTheBoardAndALineIsRedTwoPixels) {
    Board b(4);
    b.click("mc2");
    const auto glow = b.h.get("mc2")->glow();
    // Stops here when nothing glows, since the checks below read through `glow`.
    ASSERT_TRUE(glow);
    EXPECT_EQ(glow->color, 0xFF0000u);
    EXPECT_EQ(glow->alpha, 1);
    EXPECT_EQ(glow->blurX, 20);
    EXPECT_EQ(glow->blurY, 20);
    EXPECT_EQ(glow->strength, 2);
    EXPECT_EQ(glow->quality, 1);
    EXPECT_FALSE(glow->inner);
    EXPECT_FALSE(glow->knockout);
    // The start is on the left, so only `mcNum` takes the item's number and the right column's
    // number stays 0. `flagID` goes from 0 at entry to 1 here and to 2 after the right close.
    EXPECT_EQ(b.board.ncNum, 0);
    EXPECT_EQ(b.board.mcNum, 2);
    EXPECT_EQ(b.board.flagID, 1);
    EXPECT_TRUE(b.board.ncisSleep);
    b.click("nc2");
    const auto& lines = b.board.layer(2)->segments();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].style, (rt::LineStyle{2, 0xFF0000, 1}));
    // Row 2 stands at y 40 + 50 = 90, so the line runs level from mc2 at x 60 to nc2 at x 340.
    EXPECT_EQ(lines[0].from, (rt::Point{60, 90}));
    EXPECT_EQ(lines[0].to, (rt::Point{340, 90}));
    EXPECT_EQ(b.board.flagID, 2);
    EXPECT_FALSE(b.board.mcisSleep || b.board.ncisSleep);
}

TEST(PairingBoard, FrameOneEnteredAgainSetsNothingUpTwiceAndKeepsAPendingStart) {
    Board b(4, "pairing-loop");
    ASSERT_TRUE(b.h.started);
    b.click("mc2");
    b.h.ticks(7);  // frame 1 comes round twice
    // A second set-up that added its layers again would make this 10 or more.
    int layers = 0;
    for (const auto& e : b.h.screen().children()) layers += e->name().starts_with("sp");
    EXPECT_EQ(layers, 5);
    EXPECT_TRUE(b.board.ncisSleep);
    EXPECT_TRUE(b.h.get("mc2")->glow());
    EXPECT_EQ(logLines(b.h.log, "set up already"), 1);
    // The click still closes the start made before the loop, and `rights` is 1, so one click gives
    // one verdict even after frame 1 was entered again.
    b.click("nc2");
    EXPECT_EQ(b.state(), "sp2 mc2-nc2");
    EXPECT_EQ(b.rights(), 1);
}
