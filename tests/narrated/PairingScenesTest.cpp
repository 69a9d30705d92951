// The pairing scenes of the sample course: lesson 13's single-layer scene with its one line layer,
// and the pairing board of lessons 18 and 23 set up afresh at every entry.
#include <gtest/gtest.h>

#include <set>

#include "NarratedFixture.h"
#include "narrated/PairingScene.h"
#include "narrated/SceneExercise.h"
#include "runtime/Layer.h"

namespace {

using narrated_test::CourseCopy;
using narrated_test::LessonPart;

// A line by the names of the two items it joins, in the order drawn: "mc1-nc2".
std::vector<std::string> linesOf(LessonPart& si, const rt::Layer& layer, int pairs) {
    // Segments hold bare points, so each end is matched back to an item by position. An end that
    // fits no item within 0.01 becomes "?", which keeps a stray line in the result as a mismatch
    // such as "mc1-?" instead of dropping it.
    auto nameAt = [&](rt::Point p) {
        for (const char* side : {"mc", "nc"})
            for (int k = 1; k <= pairs; ++k) {
                const std::string name = side + std::to_string(k);
                const rt::ElementPtr e = si.screen()->child(name);
                // The bad-input tests take items off the screen, so a name without an element is
                // passed over.
                if (!e) continue;
                // The item's position is in its parent's coordinates and the segment's ends are in
                // the layer's; going through stage coordinates makes the two comparable.
                const rt::Point at = layer.stageToLocal(e->parent()->localToStage(e->position()));
                if (std::abs(at.x - p.x) < 0.01 && std::abs(at.y - p.y) < 0.01) return name;
            }
        return std::string("?");
    };
    std::vector<std::string> out;
    for (const rt::Segment& s : layer.segments()) out.push_back(nameAt(s.from) + "-" + nameAt(s.to));
    return out;
}

// The result runs through the mc column and then the nc column, each by rising number, whatever
// the order of clicks. Expected lists must be written in that order.
std::vector<std::string> glowing(LessonPart& si, int pairs) {
    std::vector<std::string> out;
    for (const char* side : {"mc", "nc"})
        for (int k = 1; k <= pairs; ++k) {
            const rt::ElementPtr e = si.screen()->child(side + std::to_string(k));
            if (e && e->glow()) out.push_back(e->name());
        }
    return out;
}

// Only log lines that are exactly "a" or "b" count, so other messages in the log don't disturb the
// comparison. Lesson 13 writes "b" when a pair is closed in the nc column and "a" when it is
// closed in the mc column.
std::vector<std::string> letterLines(const rt::DebugLog& log) {
    std::vector<std::string> out;
    for (const std::string& l : log.lines())
        if (l == "a" || l == "b") out.push_back(l);
    return out;
}

// The activity is looked up by scene name, so the board can be read after the screen has moved on
// to another scene. A missing activity or one of another type gives a null cast and throws, which
// fails the test with a message.
boards::PairingBoard& boardOf(LessonPart& si) {
    auto* scene = dynamic_cast<narrated::PairingScene*>(si.screen()->codeAs<narrated::SceneExercise>()->activity("scene2"));
    if (!scene) throw std::logic_error("scene2 holds no pairing scene");
    return scene->board();
}

// Looking a child up by name yields a single element and would hide a second layer of the same
// name, so duplicates are counted over the direct children.
int countChildren(LessonPart& si, const std::string& name) {
    int n = 0;
    for (const rt::ElementPtr& c : si.screen()->children()) n += c->name() == name;
    return n;
}

// Lesson 13's screen, shown at its pairing scene.
struct Lesson13 : LessonPart {
    Lesson13() : LessonPart(13, "si") { player.click("_xia"); }
};

// In this scene a wrong pair keeps its line just as a right one does, and all lines gather on the
// one layer. Every case starts from a fresh screen, so nothing carries over between rows.
TEST(SingleLayerPairing, ClicksDrawLinesJudgeAndLogTheirClose) {
    struct Case {
        std::vector<const char*> clicks;
        std::vector<std::string> lines;
        int right, wrong;
        std::vector<std::string> glows;
        std::vector<std::string> log;
    };
    // In the second row mc1-nc2 is judged wrong and mc1-nc1 right, giving one of each, two lines
    // and two letters. In the third, mc2 replaces mc1 as the start because it is in the same
    // column, so nc2 then closes a right pair.
    const Case cases[] = {
        {{"mc1", "nc2"}, {"mc1-nc2"}, 0, 1, {}, {"b"}},
        {{"mc1", "nc2", "mc1", "nc1"}, {"mc1-nc2", "mc1-nc1"}, 1, 1, {}, {"b", "b"}},
        {{"mc1", "mc2", "nc2"}, {"mc2-nc2"}, 1, 0, {}, {"b"}},
        {{"nc2", "mc2"}, {"nc2-mc2"}, 1, 0, {}, {"a"}},
        {{"mc1", "mc2"}, {}, 0, 0, {"mc2"}, {}},
        // After `_repeat` the next click starts a line, whichever column it is in.
        {{"mc1", "_repeat", "nc1"}, {}, 0, 0, {"nc1"}, {}},
        {{"mc1", "_repeat", "mc2", "nc2"}, {"mc2-nc2"}, 1, 0, {}, {"b"}},
    };
    for (const Case& c : cases) {
        std::string name;
        for (const char* k : c.clicks) name += std::string(k) + " ";
        SCOPED_TRACE(name);
        Lesson13 si;
        // Opening the screen and entering the scene leave traces too; clearing them here makes the
        // counts below belong to the clicks of the case alone.
        si.player.clearTrace();
        for (const char* k : c.clicks) ASSERT_TRUE(si.player.click(k));
        auto sp = si.screen()->childAs<rt::Layer>("sp");
        ASSERT_TRUE(sp);
        EXPECT_EQ(linesOf(si, *sp, 2), c.lines);
        for (const rt::Segment& s : sp->segments()) EXPECT_EQ(s.style, (rt::LineStyle{5, 0xFF0000, 1}));
        EXPECT_EQ(si.traced("clip duimc plays from 2"), c.right);
        EXPECT_EQ(si.traced("clip cuomc plays from 2"), c.wrong);
        EXPECT_EQ(glowing(si, 2), c.glows);
        EXPECT_EQ(letterLines(si.player.log()), c.log);
    }
}

// The last child is drawn on top, so "sp" has to stay last both before a pair is judged and while
// the feedback clip plays. The board of lessons 18 and 23 has the opposite order.
TEST(SingleLayerPairing, TheLineLayerLiesAboveTheFeedbackClipsWhichAreNotRaised) {
    Lesson13 si;
    const auto& kids = si.screen()->children();
    ASSERT_FALSE(kids.empty());
    EXPECT_EQ(kids.back()->name(), "sp");
    si.player.click("mc1");
    si.player.click("nc1");
    si.player.ticks(2);
    EXPECT_EQ(si.screen()->children().back()->name(), "sp") << "a playing clip stays below the lines";
    EXPECT_TRUE(si.clip("duimc")->playing());
}

// The walk goes through scene3, scene4, scene3, scene2, scene1 and back to scene2, so the pairing
// scene is entered again both by _prev_btn and by _xia.
TEST(SingleLayerPairing, OneEmptyLayerWhileScene2ShowsWhateverTheWalk) {
    Lesson13 si;
    auto lines = [&] {
        auto sp = si.screen()->childAs<rt::Layer>("sp");
        // A missing layer gives -1, so it can't pass for an empty one, which gives 0.
        return sp ? static_cast<int>(sp->segments().size()) : -1;
    };
    const char* walk[] = {"_next_btn", "_next_btn", "_prev_btn", "_prev_btn", "_shang", "_xia"};
    for (const char* step : walk) {
        // A wrong pair is drawn before each departure from scene2, so there is a line that a
        // careless exit or entry would leave behind.
        if (si.screen()->currentScene() == "scene2") {
            si.player.click("mc1");
            si.player.click("nc2");
        }
        ASSERT_TRUE(si.player.click(step)) << step;
        const bool inScene2 = si.screen()->currentScene() == "scene2";
        SCOPED_TRACE(std::string(step) + " to " + si.screen()->currentScene());
        // Both _shang and _next_btn leave scene2, but _shang keeps the emptied layer on the screen
        // in scene1. The step has to be checked as well as the scene.
        if (inScene2 || std::string(step) == "_shang") {
            EXPECT_EQ(countChildren(si, "sp"), 1);
            EXPECT_EQ(lines(), 0);
        } else {
            EXPECT_EQ(countChildren(si, "sp"), 0) << "_next_btn takes the layer off";
        }
        if (inScene2) {
            EXPECT_TRUE(glowing(si, 2).empty());
        }
    }
    // Back in scene2 the board is idle: a right click starts a line.
    si.player.click("nc1");
    // If mc1 were still pending, this click would close a pair and nothing would glow; nc1 glowing
    // alone shows that it became a new start.
    EXPECT_EQ(glowing(si, 2), std::vector<std::string>{"nc1"});
}

// The clicks leave a closed pair, a feedback sound and a pending start at mc2, so the exit has
// something of each kind to clear.
TEST(SingleLayerPairing, NextStopsEverySoundBeforeTakingTheLinesAndZeroesTheNumbers) {
    Lesson13 si;
    si.player.click("mc1");
    si.player.click("nc1");
    si.player.click("mc2");  // a pending start
    si.player.clearTrace();
    si.player.click("_next_btn");
    EXPECT_EQ(si.screen()->currentScene(), "scene3");
    EXPECT_EQ(countChildren(si, "sp"), 0);
    EXPECT_EQ(si.playingSounds("RightClipSound"), 0);
    // Exactly one "sond" in scene3 rules out both a stop that comes after the new sound's start,
    // which would leave none, and an old copy playing on beside the new one.
    EXPECT_EQ(si.playingSounds("sond"), 1);
    EXPECT_EQ(boardOf(si).mcNum, 0);
    EXPECT_EQ(boardOf(si).ncNum, 0);
}

// mc1 and nc1 close a pair, then nc2 starts another, so the numbers stand at 1 and 2. Lesson 18
// still has them after _shang, while lessons 13 and 23 go back to 0; the lines go in all three.
TEST(PairingScenes, ShangEmptiesTheLinesAndZeroesTheNumbersWhereTheLessonDoes) {
    struct Case {
        int lesson;
        bool zeroes;
    };
    for (const Case c : {Case{13, true}, Case{18, false}, Case{23, true}}) {
        SCOPED_TRACE(c.lesson);
        LessonPart si(c.lesson, "si");
        si.player.click("_xia");
        si.player.click("mc1");
        si.player.click("nc1");
        si.player.click("nc2");
        si.player.click("_shang");
        EXPECT_EQ(boardOf(si).mcNum, c.zeroes ? 0 : 1);
        EXPECT_EQ(boardOf(si).ncNum, c.zeroes ? 0 : 2);
        // Lesson 13 names its layer "sp" and the boards number theirs, so names that the lesson
        // lacks are skipped.
        for (const char* name : {"sp", "sp1", "sp2"})
            if (auto sp = si.screen()->childAs<rt::Layer>(name)) {
                EXPECT_TRUE(sp->segments().empty()) << name;
            }
    }
}

// One screen walks through the three scenes in turn, so the rows must stay in scene order. scene5
// is the last and has no _next_btn.
TEST(SingleLayerPairing, ChoiceScenesJudgeTheirKeys) {
    struct Case {
        const char* scene;
        int right;
        bool next, prev;
    };
    const Case cases[] = {{"scene3", 4, true, true}, {"scene4", 1, true, true}, {"scene5", 2, false, true}};
    Lesson13 si;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        si.player.click("_next_btn");
        ASSERT_EQ(si.screen()->currentScene(), c.scene);
        EXPECT_EQ(static_cast<bool>(si.screen()->child("_next_btn")), c.next);
        EXPECT_EQ(static_cast<bool>(si.screen()->child("_prev_btn")), c.prev);
        EXPECT_TRUE(si.screen()->child("_shang") && si.screen()->child("_back"));
        // All four keys are clicked in one visit, so a right or wrong answer must not lock the
        // others. Clearing the trace before each click ties the feedback to that key.
        for (int k = 1; k <= 4; ++k) {
            si.player.clearTrace();
            si.player.click("a" + std::to_string(k));
            EXPECT_EQ(si.traced("clip duimc plays from 2"), k == c.right ? 1 : 0) << "a" << k;
            EXPECT_EQ(si.traced("clip cuomc plays from 2"), k == c.right ? 0 : 1) << "a" << k;
        }
    }
    // _shang from a choice scene leaves the empty layer where it is: there is none since _next_btn.
    si.player.click("_shang");
    EXPECT_EQ(countChildren(si, "sp"), 0);
    EXPECT_EQ(si.screen()->currentScene(), "scene1");
}

// `pairs` is the number of items in each column. It is smaller than the number of line layers,
// which is five in both lessons.
struct BoardScene {
    int lesson;
    int pairs;
};
const BoardScene kBoardScenes[] = {{18, 3}, {23, 4}};

// Unlike lesson 13, this board gives each pair a layer of its own and draws a line only for a
// right close.
TEST(PairingBoardScene, OnlyTheScenesItemsAnswerAndOnlyARightPairKeepsALine) {
    for (const BoardScene& b : kBoardScenes) {
        SCOPED_TRACE("lesson " + std::to_string(b.lesson));
        LessonPart si(b.lesson, "si");
        si.player.click("_xia");
        EXPECT_FALSE(si.screen()->child("mc" + std::to_string(b.pairs + 1)));
        EXPECT_FALSE(si.screen()->child("_next_btn") || si.screen()->child("_prev_btn"));
        // The feedback clips lie above sp5, the topmost layer.
        const auto& kids = si.screen()->children();
        // The size check keeps the unsigned index arithmetic below from wrapping round.
        ASSERT_GE(kids.size(), 3u);
        EXPECT_EQ(kids[kids.size() - 1]->name(), "duimc");
        EXPECT_EQ(kids[kids.size() - 2]->name(), "cuomc");
        EXPECT_EQ(kids[kids.size() - 3]->name(), "sp5");
        for (int k = 1; k <= b.pairs; ++k) {
            si.player.clearTrace();
            const std::string n = std::to_string(k);
            si.player.click("mc" + n);
            si.player.click("nc" + n);
            EXPECT_EQ(si.traced("line in sp" + n + " from"), 1) << k;
            // This count is not tied to a layer, so it also shows that no second line was drawn
            // elsewhere.
            EXPECT_EQ(si.traced(", 2 px #FF0000"), 1);
            EXPECT_EQ(si.traced("clip duimc plays from 2"), 1);
        }
        si.player.clearTrace();
        // Starting at nc1 takes away the line of pair 1 at once, before the close is judged; mc2
        // then makes the pair wrong, so sp1 stays empty.
        si.player.click("nc1");
        si.player.click("mc2");
        EXPECT_EQ(si.traced("line in"), 0) << "a wrong close draws nothing";
        EXPECT_EQ(si.traced("clip cuomc plays from 2"), 1);
        EXPECT_TRUE(si.screen()->childAs<rt::Layer>("sp1")->segments().empty()) << "the start at nc1 erased pair 1";
        EXPECT_FALSE(letterLines(si.player.log()).size()) << "the board writes no letters";
    }
}

TEST(PairingBoardScene, RepeatAndTheWayBackLeaveAnIdleBoardWithOneSetOfLayers) {
    enum class Way { Repeat, ShangThenXia };
    for (const BoardScene& b : kBoardScenes)
        for (const Way way : {Way::Repeat, Way::ShangThenXia}) {
            SCOPED_TRACE("lesson " + std::to_string(b.lesson) + (way == Way::Repeat ? " _repeat" : " _shang, _xia"));
            LessonPart si(b.lesson, "si");
            si.player.click("_xia");
            // The finished pair leaves a line on sp2 and mc1 leaves a pending start, so both kinds
            // of state have to be cleared by either way.
            si.player.click("mc2");
            si.player.click("nc2");
            si.player.click("mc1");  // pending
            if (way == Way::Repeat) {
                si.player.click("_repeat");
            } else {
                si.player.click("_shang");
                EXPECT_EQ(si.screen()->currentScene(), "scene1");
                for (int k = 1; k <= 5; ++k)
                    if (auto sp = si.screen()->childAs<rt::Layer>("sp" + std::to_string(k))) {
                        EXPECT_TRUE(sp->segments().empty()) << k;
                    }
                si.player.click("_xia");
            }
            EXPECT_TRUE(glowing(si, b.pairs).empty());
            // All five layers are expected, even those beyond the scene's pairs, and exactly one
            // of each: a second set would show as a count of 2.
            for (int k = 1; k <= 5; ++k) {
                EXPECT_EQ(countChildren(si, "sp" + std::to_string(k)), 1) << k;
                EXPECT_TRUE(si.screen()->childAs<rt::Layer>("sp" + std::to_string(k))->segments().empty()) << k;
            }
            // Idle: a click in the other column starts a line instead of closing one.
            si.player.clearTrace();
            // Item 3 exists in both lessons. Had mc1 stayed pending, nc3 would close a wrong pair,
            // play cuomc and leave no glow.
            si.player.click("nc3");
            EXPECT_EQ(glowing(si, b.pairs), std::vector<std::string>{"nc3"});
            EXPECT_EQ(si.traced("plays from 2"), 0);
            // Entering again must put the feedback clips back above the line layers, as on the
            // first visit.
            if (way == Way::ShangThenXia) {
                const auto& kids = si.screen()->children();
                EXPECT_EQ(kids.back()->name(), "duimc");
            }
        }
}

// The child count after the first entry is the measure. One layer left behind per visit would add
// 12 children by the end, and a whole set of five would add 60.
TEST(PairingScenes, EveryEntryTakesOffTheLayersOfTheVisitBefore) {
    struct Case {
        int lesson;
        std::vector<const char*> way;  // from the pairing scene round to it again
    };
    const Case cases[] = {{13, {"_shang", "_xia"}}, {13, {"_next_btn", "_prev_btn"}}, {18, {"_shang", "_xia"}},
                          {23, {"_shang", "_xia"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lesson) + " " + c.way.front());
        LessonPart si(c.lesson, "si");
        si.player.click("_xia");
        const std::size_t children = si.screen()->childCount();
        for (int visit = 0; visit < 12; ++visit)
            for (const char* step : c.way) ASSERT_TRUE(si.player.click(step)) << step;
        EXPECT_EQ(si.screen()->currentScene(), "scene2");
        EXPECT_EQ(si.screen()->childCount(), children);
    }
}

// The pair is already closed, so no start is pending. The first _repeat still has a line to erase
// and the second has nothing; neither may stop the sound that is playing.
TEST(PairingBoardScene, RepeatOnAnIdleBoardChangesNothingAndStopsNoSound) {
    LessonPart si(18, "si");
    si.player.click("_xia");
    si.player.click("mc1");
    si.player.click("nc1");
    si.player.clearTrace();
    si.player.click("_repeat");
    si.player.click("_repeat");
    EXPECT_EQ(si.traced("stopped"), 0);
    EXPECT_EQ(si.playingSounds("sond"), 1);
    EXPECT_TRUE(si.screen()->childAs<rt::Layer>("sp1")->segments().empty());
}

// The pair clicked avoids the missing item: pair 1 in lesson 13, pair 3 in lesson 23. The log must
// name the item in quotes.
TEST(PairingScenesBadInput, AMissingItemIsLoggedAndTheRestStillPairs) {
    struct Case {
        int lesson;
        const char* missing;
        const char* pairA;
        const char* pairB;
    };
    for (const Case c : {Case{13, "mc2", "mc1", "nc1"}, Case{23, "mc2", "mc3", "nc3"}}) {
        SCOPED_TRACE(c.lesson);
        CourseCopy copy;
        // The copy has to be edited before the screen is opened from its directory. Being declared
        // first, it also outlives the screen.
        copy.removePlacements(course::lesson(c.lesson)->path("si"), {c.missing});
        LessonPart si(c.lesson, "si", copy.dir());
        si.player.click("_xia");
        EXPECT_TRUE(si.player.log().contains(std::string("\"") + c.missing + "\""));
        si.player.clearTrace();
        si.player.click(c.pairA);
        si.player.click(c.pairB);
        EXPECT_EQ(si.traced("clip duimc plays from 2"), 1);
    }
}

// Renaming the scene leaves its frames in place but makes a lookup of "scene2" fail. The screen
// must still open, and _xia must add no layer.
TEST(PairingScenesBadInput, AMissingScene2SkipsTheLayerSteps) {
    CourseCopy copy;
    copy.edit(course::lesson(13)->path("si"), [](nlohmann::json& doc) {
        auto& scenes = doc["timeline"]["scenes"];
        for (auto& s : scenes)
            if (s.value("name", "") == "scene2") s["name"] = "scene2x";
    });
    LessonPart si(13, "si", copy.dir());
    ASSERT_TRUE(si.screen());
    si.player.click("_xia");
    EXPECT_EQ(countChildren(si, "sp"), 0);
    EXPECT_NE(si.screen()->currentScene(), "scene2");
}

}  // namespace
