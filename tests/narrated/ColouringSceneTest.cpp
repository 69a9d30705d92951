// Lesson 20's scene screen: its three choice scenes and the colouring scene5, with the brush that
// follows the pointer while scene5 is shown.
#include <gtest/gtest.h>

#include "NarratedFixture.h"
#include "narrated/ColouringScene.h"
#include "narrated/SceneExercise.h"

namespace {

using narrated_test::CourseCopy;
using narrated_test::LessonPart;

// Lesson 20's screen, shown at its colouring scene.
struct Colouring : LessonPart {
    // The base class loads the screen first. _xia then opens scene2, and three steps on from there
    // reach scene5.
    explicit Colouring(const narrated_test::fs::path& dir = narrated_test::kCourse) : LessonPart(20, "si", dir) {
        player.click("_xia");
        for (int i = 0; i < 3; ++i) player.click("_next_btn");
    }
    // Gives -1 for a clip that is not there, so a comparison fails with a message and no null is
    // dereferenced.
    int frameOf(const char* name) {
        auto c = clip(name);
        return c ? c->currentFrame() : -1;
    }
    // The verdicts of one click.
    std::pair<int, int> click(const char* name) {
        // Clearing first limits the pair to this one click, right count first and wrong count
        // second. A name that cannot be clicked fails the test but still returns a pair.
        player.clearTrace();
        EXPECT_TRUE(player.click(name)) << name;
        return {traced("clip duimc plays from 2"), traced("clip cuomc plays from 2")};
    }
    // Valid only while the screen is loaded. The activity is looked up by scene name on each call.
    narrated::ColouringScene& scene() {
        return *dynamic_cast<narrated::ColouringScene*>(screen()->codeAs<narrated::SceneExercise>()->activity("scene5"));
    }
};

constexpr std::pair<int, int> kNone{0, 0}, kRight{1, 0}, kWrong{0, 1};

// A colour's frame is its number plus one, on the brush and on the targets alike: se2 gives frame
// 3, and frame 1 is unpainted. shu1 wants colour 2, shu2 colour 1 and shu3 colour 3.
TEST(ColouringScene, PaintsWithThePickedColourAndJudgesByTheWantedOne) {
    Colouring si;
    ASSERT_EQ(si.screen()->currentScene(), "scene5");
    EXPECT_EQ(si.click("shu1"), kNone) << "before any pick";
    EXPECT_EQ(si.frameOf("shu1"), 1);
    EXPECT_EQ(si.click("se2"), kNone);
    EXPECT_EQ(si.frameOf("maomc"), 3);
    EXPECT_EQ(si.click("shu1"), kRight);
    EXPECT_EQ(si.frameOf("shu1"), 3);
    EXPECT_EQ(si.click("shu2"), kWrong);
    EXPECT_EQ(si.frameOf("shu2"), 3) << "a wrong paint stays";
    EXPECT_EQ(si.click("se1"), kNone);
    EXPECT_EQ(si.click("shu2"), kRight);
    EXPECT_EQ(si.click("se3"), kNone);
    EXPECT_EQ(si.click("shu3"), kRight);
    EXPECT_EQ(si.frameOf("shu3"), 4);
    EXPECT_EQ(si.click("se4"), kNone);
    // Painting over is allowed, so all three targets take frame 5 although each already has its
    // right colour.
    for (const char* target : {"shu1", "shu2", "shu3"}) {
        EXPECT_EQ(si.click(target), kWrong) << target << ": colour 4 is wanted by none";
        EXPECT_EQ(si.frameOf(target), 5);
    }
}

TEST(ColouringScene, AnotherVisitKeepsTheColourAndJudgesOnlyAfterAPick) {
    Colouring si;
    si.click("se3");
    ASSERT_TRUE(si.player.click("_prev_btn"));
    ASSERT_TRUE(si.player.click("_next_btn"));
    ASSERT_EQ(si.screen()->currentScene(), "scene5");
    EXPECT_EQ(si.frameOf("shu3"), 1) << "the scene shows its targets afresh";
    // Two things are kept apart here: the picked colour outlives the visit, while the flag that
    // allows judging is reset. The next click therefore paints shu3 with colour 3, on frame 4, and
    // gives no verdict even though that colour is right.
    EXPECT_EQ(si.scene().seIndex(), 3);
    EXPECT_FALSE(si.scene().isSe());
    EXPECT_EQ(si.click("shu3"), kNone);
    EXPECT_EQ(si.frameOf("shu3"), 4);
    // A new pick turns judging on again. Colour 1 is wrong for shu3 and still paints it, on frame
    // 2.
    si.click("se1");
    EXPECT_EQ(si.click("shu3"), kWrong);
    EXPECT_EQ(si.frameOf("shu3"), 2);
}

TEST(ColouringScene, TheBrushFollowsEveryMoveOverTheStageAndLetsClicksThrough) {
    Colouring si;
    const rt::ClipPtr brush = si.clip("maomc");
    ASSERT_TRUE(brush);
    // A brush that took pointer hits would lie under every click, and no pot or target could be
    // reached.
    EXPECT_FALSE(brush->pointerHits());
    EXPECT_EQ(brush->currentFrame(), 1) << "not parked at entry";
    const rt::Point at = brush->position();
    si.player.ticks(5);
    EXPECT_EQ(brush->position(), at) << "nothing moves it but the pointer";
    const rt::ElementPtr badge = si.player.find("jiaobiao");
    ASSERT_TRUE(badge && badge->visible());
    const rt::Point overBadge = *player::HeadlessPlayer::boxCentre(*badge);
    // The points include one over another element and one with a negative x, off the stage. The
    // brush has to match each exactly, with no offset and no clamping.
    for (const rt::Point p : {rt::Point{512, 300}, overBadge, rt::Point{-30, 900}, rt::Point{1020, 5}}) {
        si.player.move(p);
        EXPECT_EQ(brush->position(), p);
    }
    // The brush stands over the pot: the click reaches the pot.
    const auto onPot = si.player.pointOn(*si.screen()->child("se2"));
    ASSERT_TRUE(onPot);
    // Moving first puts the brush between the pointer and the pot. Frame 3 afterwards shows that
    // colour 2 was picked through it.
    si.player.move(*onPot);
    si.player.click(*onPot);
    EXPECT_EQ(brush->currentFrame(), 3);
}

TEST(ColouringScene, LeavingEndsTheFollowingAndPutsTheBrushHome) {
    for (const char* way : {"_prev_btn", "_shang"}) {
        SCOPED_TRACE(way);
        Colouring si;
        const rt::ClipPtr brush = si.clip("maomc");
        // Read before the first move, since the brush leaves this place as soon as the pointer
        // moves.
        const rt::Point home = brush->position();
        si.player.move({100, 100});
        ASSERT_EQ(brush->position(), (rt::Point{100, 100}));
        ASSERT_TRUE(si.player.click(way));
        EXPECT_EQ(brush->position(), home);
        // Taken after leaving the scene, so lines logged by the change itself are not held against
        // the moves.
        const std::size_t lines = si.player.log().total();
        si.player.clearTrace();
        si.player.move({300, 200});
        si.player.move({40, 600});
        EXPECT_EQ(brush->position(), home);
        EXPECT_EQ(si.player.log().total(), lines) << "moves log nothing";
        EXPECT_EQ(si.traced("maomc"), 0);
        // Back in scene5 the new brush follows once more.
        if (std::string(way) == "_shang") {
            // _shang goes back to scene1, so the whole way has to be walked again. _prev_btn goes
            // back one scene, and a single step returns.
            si.player.click("_xia");
            for (int i = 0; i < 3; ++i) si.player.click("_next_btn");
        } else {
            si.player.click("_next_btn");
        }
        ASSERT_EQ(si.screen()->currentScene(), "scene5");
        si.player.move({222, 333});
        // The clip is looked up anew, because brush still refers to the one from the earlier
        // visit.
        EXPECT_EQ(si.clip("maomc")->position(), (rt::Point{222, 333}));
    }
}

TEST(ColouringScene, UnloadedWhileTheBrushFollowsAndTheTunePlaysNothingRunsAfter) {
    Colouring si;
    si.player.move({200, 200});
    // Unloads through the host with no scene button clicked, so the following must end with the
    // screen itself.
    si.host().caidanLoader();
    si.player.settle();
    ASSERT_FALSE(si.screen());
    EXPECT_EQ(si.playingSounds("sond"), 0);
    // The baseline is taken once the screen is gone, so only what the later moves and ticks log
    // would show.
    const std::size_t lines = si.player.log().total();
    si.player.clearTrace();
    si.player.move({400, 400});
    si.player.ticks(10);
    EXPECT_EQ(si.player.log().total(), lines);
    EXPECT_EQ(si.traced("maomc"), 0);
}

TEST(ColouringScene, AMissingTargetIsLoggedAndTheOthersKeepTheirNumbers) {
    CourseCopy copy;
    copy.removePlacements(course::lesson(20)->path("si"), {"shu3"});
    Colouring si(copy.dir());
    ASSERT_EQ(si.screen()->currentScene(), "scene5");
    EXPECT_TRUE(si.player.log().contains("\"shu3\""));
    si.click("se1");
    // With shu3 gone, shu1 and shu2 must still want the same colours as in the full scene, 2 and
    // 1.
    EXPECT_EQ(si.click("shu2"), kRight) << "shu2 wants colour 1";
    si.click("se2");
    EXPECT_EQ(si.click("shu1"), kRight);
}

TEST(Lesson20ChoiceScenes, JudgeTheirKeys) {
    LessonPart si(20, "si");
    si.player.click("_xia");
    // The keys of scene2, scene3 and scene4 in order. Both answers are clicked in each scene, and
    // every click must give exactly one verdict.
    for (const int right : {1, 2, 1}) {
        SCOPED_TRACE(si.screen()->currentScene());
        for (int k = 1; k <= 2; ++k) {
            si.player.clearTrace();
            si.player.click("a" + std::to_string(k));
            EXPECT_EQ(si.traced("clip duimc plays from 2"), k == right ? 1 : 0);
            EXPECT_EQ(si.traced("clip cuomc plays from 2"), k == right ? 0 : 1);
        }
        si.player.click("_next_btn");
    }
    EXPECT_EQ(si.screen()->currentScene(), "scene5");
    // scene5 is the last scene and offers no step onward.
    EXPECT_FALSE(si.screen()->child("_next_btn"));
}

}  // namespace
