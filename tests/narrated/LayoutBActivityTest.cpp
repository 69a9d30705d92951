// The activity scenes of layout B on the generated course: bins judged by category on lessons 25,
// 26 and 29, free arranging on lesson 27 and the pairing board on lesson 28, each set up afresh at
// every entry; then screen files that lack what these scenes name, and an unload mid-drag.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "../render/RenderTestSupport.h"
#include "NarratedFixture.h"
#include "boards/DragBoard.h"
#include "narrated/LayoutBDragScene.h"
#include "narrated/LayoutBExercise.h"
#include "narrated/PairingScene.h"
#include "render/Renderer.h"
#include "runtime/Layer.h"

namespace {

using narrated_test::CourseCopy;
using narrated_test::LessonPart;

// Drives the activity scenes by clicks and drops in a headless player and reads the results from
// item positions, trace and log lines, playing sounds and line layers. Each test opens its own
// LessonPart, and toActivity then clicks _xia to reach the parked scene. Trace counts run from the
// last clearTrace, which dropAt calls itself, so a test that counts after other steps has to clear
// first. The bad-input cases take the same steps on an edited CourseCopy, made before the part is
// opened.
const narrated::LayoutBRow& rowOf(int lesson) {
    return *narrated::layoutBRow(course::lesson(lesson)->screen("si")->className);
}

// The drop helper aims with this same point, so a drop's goal and the item's place afterwards can
// be compared directly.
rt::Point stagePoint(const rt::Element& e) { return player::HeadlessPlayer::registrationPoint(e); }

// The name must be placed in the scene now shown: child and box centre are both dereferenced
// unchecked.
rt::Point centreOf(LessonPart& si, std::string_view name) {
    return *player::HeadlessPlayer::boxCentre(*si.screen()->child(name));
}

// Opens the lesson's scene screen at its activity scene.
void toActivity(LessonPart& si) {
    // A failing ASSERT leaves this helper and not the calling test, which then goes on with its
    // next statement.
    ASSERT_TRUE(si.player.click("_xia"));
    ASSERT_FALSE(si.screen()->playing());
}

// Drops the item so that its registration point lands on the point; returns the verdict clips
// started by the drop, in order ("duimc", "cuomc").
std::vector<std::string> dropAt(LessonPart& si, std::string_view item, rt::Point goal) {
    // Without this the verdicts of earlier drops would be returned again. Callers lose whatever
    // trace they had gathered before the drop.
    si.player.clearTrace();
    // EXPECT rather than ASSERT, because ASSERT needs a void function and this one returns the
    // verdicts.
    EXPECT_TRUE(si.player.drop(*si.screen()->child(item), goal)) << item;
    std::vector<std::string> verdicts;
    // The trace is read from front to back, so a drop judged by two bins gives its two verdicts in
    // the order in which the clips were started.
    for (const std::string& line : si.player.trace()) {
        if (line.find("clip duimc plays from 2") != std::string::npos) verdicts.emplace_back("duimc");
        if (line.find("clip cuomc plays from 2") != std::string::npos) verdicts.emplace_back("cuomc");
    }
    return verdicts;
}

// Names are counted from 1, so prefix "h" and count 12 read h1 to h12, and each of them must
// exist. Two such maps are compared for exact equality, so an item a fraction off its home fails
// the test.
std::map<std::string, rt::Point> positions(LessonPart& si, std::string_view prefix, int count) {
    std::map<std::string, rt::Point> out;
    for (int k = 1; k <= count; ++k) {
        const std::string name = std::string(prefix) + std::to_string(k);
        out[name] = si.screen()->child(name)->position();
    }
    return out;
}

// ---- bins ------------------------------------------------------------------------------------

TEST(LayoutBBins, EveryItemOnEveryBinIsJudgedByItsKeyAndStaysWhereItWasDropped) {
    for (int lesson : {25, 26, 29}) {
        const narrated::LayoutBRow& row = rowOf(lesson);
        LessonPart si(lesson, "si");
        toActivity(si);
        // The cast is unchecked. It fits these three lessons, whose activity is the bins scene,
        // and needs the activity scene to have been entered.
        auto& scene = *static_cast<narrated::LayoutBDragScene*>(si.screen()->codeAs<narrated::LayoutBExercise>()->activity());
        for (int k = 1; k <= static_cast<int>(row.itemClasses.size()); ++k) {
            const std::string item = "h" + std::to_string(k);
            // Items are numbered from 1 and the row's classes from 0: h1 takes its category from
            // itemClasses[0].
            const int category = boards::category(row.itemClasses[static_cast<std::size_t>(k - 1)]);
            // The item is carried from bin to bin without going home in between. One of category 3
            // must give cuomc, cuomc, duimc, cuomc.
            for (int bin = 1; bin <= 4; ++bin) {
                SCOPED_TRACE("lesson " + std::to_string(lesson) + " " + item + " on mc" + std::to_string(bin));
                const rt::Point goal = centreOf(si, "mc" + std::to_string(bin));
                const std::vector<std::string> verdicts = dropAt(si, item, goal);
                // Comparing the whole list also fails when no bin answers, or when a second one
                // judges the same drop.
                EXPECT_EQ(verdicts, std::vector<std::string>{bin == category ? "duimc" : "cuomc"});
                EXPECT_EQ(scene.hNum(), k);
                const rt::Point at = stagePoint(*si.screen()->child(item));
                EXPECT_NEAR(at.x, goal.x, 0.01);
                EXPECT_NEAR(at.y, goal.y, 0.01);
            }
            // Sends the item home from mc4 before the next one is tried, so that items do not pile
            // up on the bins.
            ASSERT_TRUE(si.player.click("_repeat"));
        }
    }
}

// The verdict lists are compared in order. h1, of tone 2, is wrong on mc1 and then right on mc2,
// which gives cuomc before duimc; h2, of tone 1, gives the reverse.
TEST(LayoutBBins, AnItemAcrossTwoBinsIsJudgedOnBothInBinOrderAndOverNoBinOnNone) {
    struct Case {
        const char* item;
        std::vector<std::string> verdicts;
    };
    // Lesson 25: h2 is of tone 1, h1 of tone 2, h3 of tone 3.
    const Case between12[] = {{"h2", {"duimc", "cuomc"}}, {"h1", {"cuomc", "duimc"}}, {"h3", {"cuomc", "cuomc"}}};
    LessonPart si(25, "si");
    toActivity(si);
    const rt::Point a = centreOf(si, "mc1"), b = centreOf(si, "mc2");
    // Halfway between the two centres, where an item is expected to touch both bins.
    const rt::Point between{(a.x + b.x) / 2, (a.y + b.y) / 2};
    for (const Case& c : between12) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(dropAt(si, c.item, between), c.verdicts);
        EXPECT_NEAR(stagePoint(*si.screen()->child(c.item)).x, between.x, 0.01);
    }
    // Same x as the first bin but a height at which no bin is touched, so the item must stay there
    // without a verdict.
    const rt::Point nowhere{a.x, 420};
    EXPECT_TRUE(dropAt(si, "h4", nowhere).empty());
    EXPECT_NEAR(stagePoint(*si.screen()->child("h4")).y, nowhere.y, 0.01);
    // A press and release without a move is a drop where the item lies: h3 lies over h1, and is
    // wrong on both bins again.
    si.player.clearTrace();
    ASSERT_TRUE(si.player.click("h3"));
    // One wrong verdict for each of the two bins, since h3 is of tone 3.
    EXPECT_EQ(si.traced("clip cuomc plays from 2"), 2);
    EXPECT_EQ(si.traced("clip duimc plays from 2"), 0);
}

TEST(LayoutBBins, OnlyTheHeldItemIsJudgedWhateverLiesUnderThePointer) {
    LessonPart si(25, "si");
    toActivity(si);
    // h2 (tone 1) lies above h1 (tone 2) in the display order; h1 released over it on the first
    // bin is judged as itself, wrong.
    ASSERT_EQ(dropAt(si, "h2", centreOf(si, "mc1")), std::vector<std::string>{"duimc"});
    // Ten units beside h2, yet still on mc1. A single cuomc shows that h2, lying there as a right
    // item, is not judged a second time.
    EXPECT_EQ(dropAt(si, "h1", rt::Point{centreOf(si, "mc1").x + 10, centreOf(si, "mc1").y}), std::vector<std::string>{"cuomc"});
    // A press and release on a bin holds nothing and judges nothing.
    si.player.clearTrace();
    si.player.click(centreOf(si, "mc3"));
    EXPECT_EQ(si.traced("plays from 2"), 0);
}

TEST(LayoutBBins, RepeatPutsEveryItemHomeSilentlyAndDraggingIsJudgedAsBefore) {
    LessonPart si(29, "si");
    toActivity(si);
    // Taken before the first drop, so these are the homes that _repeat has to restore.
    const auto homes = positions(si, "h", 12);
    for (const char* item : {"h1", "h5", "h12"}) dropAt(si, item, centreOf(si, "mc3"));
    dropAt(si, "h7", {1100, -40});  // off the stage
    // The count is noted and compared later, so the check is that _repeat neither stops the tune
    // nor starts another copy.
    const int sounds = si.playingSounds(narrated::BackgroundTune::kSound);
    si.player.clearTrace();
    ASSERT_TRUE(si.player.click("_repeat"));
    EXPECT_EQ(positions(si, "h", 12), homes);
    // The text has no frame number, so a clip started from any frame would be counted, not just a
    // verdict starting at 2.
    EXPECT_EQ(si.traced("plays from"), 0);
    EXPECT_EQ(si.traced("stopped"), 0);
    EXPECT_EQ(si.playingSounds(narrated::BackgroundTune::kSound), sounds);
    // The item that had been off the stage can be taken up again, and one verdict shows that
    // _repeat did not wire it twice.
    EXPECT_EQ(dropAt(si, "h7", centreOf(si, "mc3")), std::vector<std::string>{"duimc"});
}

TEST(LayoutBBins, EveryEntryShowsTheItemsAtTheirAuthoredPlaces) {
    LessonPart si(26, "si");
    toActivity(si);
    const auto authored = positions(si, "h", 12);
    dropAt(si, "h2", centreOf(si, "mc1"));
    dropAt(si, "h9", centreOf(si, "mc4"));
    // Leaves the activity for scene1, goes on to scene2 and enters the activity again from there,
    // with h2 and h9 still displaced.
    si.player.click("_shang");
    si.player.click("_next_btn");
    si.player.click("_xia");
    EXPECT_EQ(positions(si, "h", 12), authored);
    // The homes are recorded anew: _repeat after a drop goes back to them.
    dropAt(si, "h9", centreOf(si, "mc2"));
    si.player.click("_repeat");
    EXPECT_EQ(positions(si, "h", 12), authored);
    si.player.clearTrace();
    // Handlers left over from the first entry would add a second duimc to the list.
    EXPECT_EQ(dropAt(si, "h9", centreOf(si, "mc3")), std::vector<std::string>{"duimc"}) << "wired once";
}

// ---- free arranging ------------------------------------------------------------------------

TEST(LayoutBArranging, ItemsStayWhereverTheyAreDroppedAndRepeatBringsAllTwelveBack) {
    LessonPart si(27, "si");
    toActivity(si);
    // This lesson's scene has no verdict clips at all, so the empty lists below cannot come from
    // clips that merely stayed still.
    EXPECT_FALSE(si.screen()->child("duimc"));
    EXPECT_FALSE(si.screen()->child("cuomc"));
    const auto homes = positions(si, "g", 12);
    // Noted before the drops, so that a pointer shape left behind by a drag shows up after the
    // release.
    const rt::PointerShape shape = si.player.stage().pointerShape();
    // g1 and g3 share a goal, so one item may cover another. The goals of g5 and g12 lie outside
    // the 1024 by 768 picture used by the rendering test below, and must be kept unclamped.
    const std::pair<const char*, rt::Point> drops[] = {{"g1", {300, 560}}, {"g5", {-60, 900}}, {"g12", {1200, 300}}, {"g3", {300, 560}}};
    for (const auto& [item, goal] : drops) {
        SCOPED_TRACE(item);
        EXPECT_TRUE(dropAt(si, item, goal).empty());
        const rt::Point at = stagePoint(*si.screen()->child(item));
        EXPECT_NEAR(at.x, goal.x, 0.01);
        EXPECT_NEAR(at.y, goal.y, 0.01);
        EXPECT_EQ(si.player.stage().pointerShape(), shape);
    }
    si.player.click("_repeat");
    EXPECT_EQ(positions(si, "g", 12), homes);
    // After _repeat the items must still be free to drag, again without a verdict.
    EXPECT_EQ(dropAt(si, "g2", {500, 600}).size(), 0u);
}

// ---- pairing -------------------------------------------------------------------------------

narrated::PairingScene& pairing(LessonPart& si) {
    // The unchecked cast holds on lesson 28 once the activity scene is entered. Ask again after
    // leaving and coming back instead of keeping the reference, since each entry sets the scene up
    // afresh.
    return *static_cast<narrated::PairingScene*>(si.screen()->codeAs<narrated::LayoutBExercise>()->activity());
}

// Layers are found by their type among the screen's direct children, in display order. The list is
// empty where the scene has none.
std::vector<std::shared_ptr<rt::Layer>> lineLayers(LessonPart& si) {
    std::vector<std::shared_ptr<rt::Layer>> out;
    for (const rt::ElementPtr& e : si.screen()->children())
        if (auto layer = std::dynamic_pointer_cast<rt::Layer>(e)) out.push_back(layer);
    return out;
}

// Sums the segments of all layers, so it counts the lines kept on the board and not the layers
// that could hold one.
int lines(LessonPart& si) {
    int n = 0;
    for (const auto& layer : lineLayers(si)) n += static_cast<int>(layer->segments().size());
    return n;
}

TEST(LayoutBPairing, ARightPairKeepsARedLineAndAWrongCloseDrawsNothing) {
    LessonPart si(28, "si");
    toActivity(si);
    struct Case {
        std::vector<const char*> clicks;
        const char* verdict;
        int lines;  // drawn in all, after the clicks
    };
    // The cases share one board, so the line counts add up. In the last case mc4 replaces mc1 as
    // the start, because both are in the same column, and nc4 then closes a right pair: the third
    // line. The wrong pair before it leaves the count at 2.
    const Case cases[] = {
        {{"mc2", "nc2"}, "duimc", 1},
        {{"nc3", "mc3"}, "duimc", 2},
        {{"mc1", "nc4"}, "cuomc", 2},
        {{"mc1", "mc4", "nc4"}, "duimc", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clicks.front() + std::string(" ") + c.clicks.back());
        si.player.clearTrace();
        for (const char* click : c.clicks) ASSERT_TRUE(si.player.click(click));
        // Exactly one verdict even for three clicks: changing the start is not judged.
        EXPECT_EQ(si.traced("clip " + std::string(c.verdict) + " plays from 2"), 1);
        EXPECT_EQ(lines(si), c.lines);
    }
    const auto sp2 = pairing(si).board().layer(2);
    ASSERT_EQ(sp2->segments().size(), 1u);
    EXPECT_EQ(sp2->segments()[0].style.width, 2);
    EXPECT_EQ(sp2->segments()[0].style.color, 0xFF0000u);
    // The segment runs from the item clicked first to the one that closed the pair, here mc2 to
    // nc2.
    EXPECT_EQ(sp2->segments()[0].from, stagePoint(*si.screen()->child("mc2")));
    EXPECT_EQ(sp2->segments()[0].to, stagePoint(*si.screen()->child("nc2")));
    // The topmost layer holds no segment, although a wrong pair was closed in between.
    EXPECT_TRUE(pairing(si).board().layer(5)->segments().empty());
}

TEST(LayoutBPairing, RepeatAndShangCancelAPendingStartAndEveryEntryMakesOneFreshSetOfLayers) {
    enum class Way { Repeat, ShangXia };
    for (Way way : {Way::Repeat, Way::ShangXia}) {
        SCOPED_TRACE(static_cast<int>(way));
        LessonPart si(28, "si");
        toActivity(si);
        si.player.click("mc1");
        si.player.click("nc1");
        // Leaves a finished pair and an open start side by side, so that both the kept line and
        // the glow have something to lose.
        si.player.click("mc3");
        ASSERT_TRUE(si.screen()->child("mc3")->glow());
        if (way == Way::Repeat) {
            si.player.click("_repeat");
        } else {
            si.player.click("_shang");
            EXPECT_EQ(lines(si), 0) << "the learning scenes show no pairing lines";
            si.player.click("_next_btn");
            EXPECT_EQ(lines(si), 0);
            si.player.click("_xia");
        }
        EXPECT_EQ(lines(si), 0);
        // Zero in both columns means that no item is chosen.
        EXPECT_EQ(pairing(si).board().mcNum, 0);
        EXPECT_EQ(pairing(si).board().ncNum, 0);
        for (const char* item : {"mc1", "mc3", "nc1"}) EXPECT_FALSE(si.screen()->child(item)->glow()) << item;
        // A click in the other column starts a line instead of closing one.
        si.player.clearTrace();
        // Were mc3 still the open start, this click would close the pair and play duimc. Instead
        // nc3 glows in silence, and mc3 then closes the pair with one line.
        si.player.click("nc3");
        EXPECT_TRUE(si.screen()->child("nc3")->glow());
        EXPECT_EQ(si.traced("plays from 2"), 0);
        si.player.click("mc3");
        EXPECT_EQ(lines(si), 1);
        // One set of five layers, one pair of feedback clips above the topmost.
        EXPECT_EQ(lineLayers(si).size(), 5u);
        for (const char* clip : {"duimc", "cuomc"})
            EXPECT_EQ(std::count_if(si.screen()->children().begin(), si.screen()->children().end(),
                                    [&](const rt::ElementPtr& c) { return c->name() == clip; }),
                      1)
                << clip;
        const auto& children = si.screen()->children();
        // Gives an element's index among the screen's children. A greater index lies higher, so
        // the order checked is layer 5, then cuomc, then duimc.
        const auto indexOf = [&](const rt::Element& e) {
            return std::find_if(children.begin(), children.end(), [&](const rt::ElementPtr& c) { return c.get() == &e; }) - children.begin();
        };
        EXPECT_GT(indexOf(*si.screen()->child("cuomc")), indexOf(*pairing(si).board().layer(5)));
        EXPECT_GT(indexOf(*si.screen()->child("duimc")), indexOf(*si.screen()->child("cuomc")));
    }
}

TEST(LayoutBPairing, OnlyTheFourPairsAnswerAndTheLearningScenesDrawNoLine) {
    LessonPart si(28, "si");
    // Runs the intro to its end first, because the segment buttons do not answer before the menu
    // frame.
    ASSERT_TRUE(si.runUntilStopped(110));
    for (const char* click : {"a1", "b4"}) si.player.click(click);
    EXPECT_TRUE(lineLayers(si).empty());
    toActivity(si);
    EXPECT_FALSE(si.screen()->child("mc5"));
    si.player.clearTrace();
    // Neither a click on the feedback clip itself nor _repeat on an untouched board may start a
    // verdict.
    si.player.click("duimc");
    si.player.click("_repeat");
    EXPECT_EQ(si.traced("plays from 2"), 0);
}

TEST(LayoutBPairing, AWrongCloseLeavesNoRedOnTheStage) {
    // The right pair is the control: it shows that a drawn line would be found at the sampled
    // places, so finding no red after the wrong pair means something.
    for (bool right : {true, false}) {
        SCOPED_TRACE(right);
        LessonPart si(28, "si");
        toActivity(si);
        const char* end = right ? "nc1" : "nc2";
        si.player.click("mc1");
        si.player.click(end);
        si.player.ticks(20);  // the feedback clip has played and come to rest
        render::Renderer renderer(1024, 768);
        renderer.render(si.player.stage().root());
        const rt::Point a = stagePoint(*si.screen()->child("mc1")), b = stagePoint(*si.screen()->child(end));
        // Between the two cards, where nothing else is drawn red: pixels near the segment that
        // are mostly red.
        int red = 0;
        // Samples the middle third of the segment, away from the cards at both ends.
        for (double t = 0.35; t <= 0.65; t += 0.05) {
            const int x = static_cast<int>(a.x + (b.x - a.x) * t), y = static_cast<int>(a.y + (b.y - a.y) * t);
            // Two pixels to each side make up for the rounding of x and y and for the line's small
            // width.
            for (int dy = -2; dy <= 2; ++dy) {
                for (int dx = -2; dx <= 2; ++dx) {
                    const rendertest::Rgba p = rendertest::pixel(renderer.surface(), x + dx, y + dy);
                    // Red has to lead the stronger of green and blue by more than 100. Pure red
                    // leads by 255, white and grey by 0.
                    if (p.r - std::max(p.g, p.b) > 100) ++red;
                }
            }
        }
        if (right) {
            EXPECT_GT(red, 0);
        } else {
            EXPECT_EQ(red, 0);
        }
    }
}

// ---- what a screen file lacks --------------------------------------------------------------

int logged(LessonPart& si, std::string_view text) {
    // The log is not cleared between entries, so a message logged once per entry counts 1 after
    // the first and 2 after the second.
    const auto& lines = si.player.log().lines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

// Removes every label of that name; if there is none, the list stays as it was.
void eraseLabel(nlohmann::json& doc, const char* name) {
    auto& labels = doc["timeline"]["labels"];
    labels.erase(std::remove_if(labels.begin(), labels.end(), [&](const nlohmann::json& l) { return l["name"] == name; }), labels.end());
}

TEST(LayoutBBadInput, WhatTheFileLacksIsLoggedAndEverythingElseWorks) {
    struct Case {
        const char* what;
        int lesson;
        // Edits the screen file at the given path, before the part is opened from the copy.
        std::function<void(CourseCopy&, const std::string& path)> change;
        // Brings the screen to the point where the lack is noticed, so that the message is in the
        // log when it is looked for.
        std::function<void(LessonPart&)> walk;
        const char* logged;
        // Runs last and goes on from wherever walk left the screen.
        std::function<void(LessonPart&)> check;
    };
    const Case cases[] = {
        {"an item", 25, [](CourseCopy& c, const std::string& p) { c.removePlacements(p, {"h3"}); }, toActivity, "no element \"h3\"",
         [](LessonPart& si) {
             EXPECT_EQ(logged(si, "no element \"h3\""), 1) << "once per entry";
             EXPECT_EQ(dropAt(si, "h2", centreOf(si, "mc1")), std::vector<std::string>{"duimc"});
             si.player.click("_repeat");
             si.player.click("_shang");
             si.player.click("_xia");
             // Two entries give two messages; the _repeat in between must add none for the item it
             // cannot find.
             EXPECT_EQ(logged(si, "no element \"h3\""), 2);
         }},
        {"a bin's category", 25,
         [](CourseCopy& c, const std::string& p) {
             c.edit(p, [](nlohmann::json& doc) {
                 // The symbol is copied under a name without a category before the old one is
                 // erased, and its placements are renamed with it, so mc2 is still shown.
                 doc["library"]["bin"] = doc["library"]["e2"];
                 doc["library"].erase("e2");
                 for (auto& place : doc["timeline"]["place"])
                     if (place["symbol"] == "e2") place["symbol"] = "bin";
             });
         },
         toActivity, "\"mc2\" has no category in its class name \"bin\"; it is never right",
         [](LessonPart& si) {
             // The bin still judges what is dropped on it, but h1, which would be right there, is
             // now wrong.
             EXPECT_EQ(dropAt(si, "h1", centreOf(si, "mc2")), std::vector<std::string>{"cuomc"}) << "h1 is of tone 2";
             EXPECT_EQ(dropAt(si, "h1", centreOf(si, "mc1")), std::vector<std::string>{"cuomc"});
             EXPECT_EQ(dropAt(si, "h2", centreOf(si, "mc1")), std::vector<std::string>{"duimc"});
         }},
        {"a start label of scene2", 26, [](CourseCopy& c, const std::string& p) { c.edit(p, [](nlohmann::json& d) { eraseLabel(d, "nexta"); }); },
         [](LessonPart& si) {
             si.player.click("_next_btn");
             si.runUntilStopped(110);
             si.player.click("a1");
         },
         "no frame \"nexta\" of scene2",
         [](LessonPart& si) {
             EXPECT_EQ(si.screen()->currentScene(), "scene2");
             // The jump to the missing label leaves the screen stopped at the menu, where the
             // other buttons must go on working.
             EXPECT_EQ(si.screen()->sceneFrame(), narrated::kLayoutBMenuFrame);
             EXPECT_FALSE(si.screen()->playing());
             si.player.click("a2");
             EXPECT_EQ(si.screen()->currentLabel(), "next01a");
         }},
        {"the activity scene", 29,
         [](CourseCopy& c, const std::string& p) {
             c.edit(p, [](nlohmann::json& doc) {
                 // Scene4's one frame becomes scene3's last.
                 auto& scenes = doc["timeline"]["scenes"];
                 // Adding the frame here keeps the timeline's total length the same once scene4 is
                 // gone.
                 scenes[2]["frames"] = scenes[2]["frames"].get<int>() + 1;
                 scenes.erase(3);
             });
         },
         [](LessonPart& si) {
             si.player.click("_next_btn");
             si.player.click("_xia");
         },
         "no frame 1 of scene4",
         [](LessonPart& si) {
             // The failed jump leaves the screen in the learning scene it came from, and its
             // buttons still lead on.
             EXPECT_EQ(si.screen()->currentScene(), "scene2");
             EXPECT_EQ(si.playingSounds(narrated::BackgroundTune::kSound), 1) << "the tune is restarted all the same";
             si.player.click("_prev_btn");
             EXPECT_EQ(si.screen()->currentScene(), "scene1");
         }},
        {"a left item of the pairing board", 28, [](CourseCopy& c, const std::string& p) { c.removePlacements(p, {"mc2"}); }, toActivity,
         "no element \"mc2\"",
         [](LessonPart& si) {
             // Whether or not nc2 answers without its partner, mc1 does not pair with it, so no
             // line appears. mc3 then starts afresh or replaces mc1, and nc3 completes one line.
             si.player.click("nc2");
             si.player.click("mc1");
             EXPECT_EQ(lines(si), 0);
             si.player.click("mc3");
             si.player.click("nc3");
             EXPECT_EQ(lines(si), 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared before the part, so it is destroyed after it and the files stay there while the
        // player uses them.
        CourseCopy copy;
        const std::string path = course::lesson(c.lesson)->path("si");
        c.change(copy, path);
        LessonPart si(c.lesson, "si", copy.dir());
        ASSERT_TRUE(si.screen());
        c.walk(si);
        EXPECT_TRUE(si.player.log().contains(c.logged)) << c.logged;
        c.check(si);
    }
}

// ---- unload ----------------------------------------------------------------------------------

TEST(LayoutBUnload, NothingOfTheScreenRunsAfterItsUnloadWithAnItemHeldAndTheTunePlaying) {
    // One lesson with judged bins and one with free arranging, as their items are dragged in
    // different scenes.
    for (int lesson : {25, 27}) {
        SCOPED_TRACE(lesson);
        LessonPart si(lesson, "si");
        toActivity(si);
        const std::string item = lesson == 25 ? "h1" : "g1";
        const rt::ElementPtr held = si.screen()->child(item);
        // The press needs a point that hits the item, which its registration point need not be.
        const rt::Point from = *si.player.pointOn(*held);
        si.player.press(from);
        si.player.move({from.x + 40, from.y + 200});
        ASSERT_EQ(si.player.stage().dragged(), held);
        ASSERT_EQ(si.playingSounds(narrated::BackgroundTune::kSound), 1);
        // A weak pointer, so that the test itself does not keep the screen alive and the last
        // check can tell whether anything else does.
        std::weak_ptr<rt::Clip> gone = si.screen();
        si.host().caidanLoader();
        si.player.settle();
        ASSERT_EQ(si.player.shownScreenPath(), course::lesson(lesson)->path("caidan"));
        si.player.clearTrace();
        si.player.move({600, 600});
        // The button is released after the screen has gone, when the drop must find neither an
        // item nor a bin to judge it.
        si.player.release({600, 600});
        // 192 ticks, the same span in which the scenes test hears the tune out, so a repeat still
        // waiting would start within it.
        si.player.ticks(24 * 8);
        EXPECT_EQ(si.traced("plays from"), 0);
        EXPECT_EQ(si.traced("sound sond"), 0);
        EXPECT_EQ(si.playingSounds(narrated::BackgroundTune::kSound), 0);
        EXPECT_FALSE(si.player.stage().dragged());
        EXPECT_TRUE(gone.expired());
    }
}

}  // namespace
