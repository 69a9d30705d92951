// The choice quiz scenes of the twelve choice screens: every right answer of every scene and a
// wrong one, the answer marks of lesson 11 and lesson 6's sound button.
#include <gtest/gtest.h>

#include "NarratedFixture.h"
#include "narrated/ChoiceScene.h"
#include "narrated/SceneExercise.h"

namespace {

using narrated_test::LessonPart;

// Counts how often each verdict clip was started. {1, 0} is one right verdict and no wrong one, so
// a click that set off both clips would not match.
struct Verdicts {
    int right;
    int wrong;
    friend bool operator==(const Verdicts&, const Verdicts&) = default;
};
// Lets a failed comparison print as "1 right, 0 wrong".
std::ostream& operator<<(std::ostream& o, const Verdicts& v) { return o << v.right << " right, " << v.wrong << " wrong"; }

// Counts from the last clearTrace, so clear the trace before the click to be judged. Starts from
// frame 2 are counted, and a clip that merely plays on adds nothing.
Verdicts verdictsOf(LessonPart& si) { return {si.traced("clip duimc plays from 2"), si.traced("clip cuomc plays from 2")}; }

// The right answers by lesson and scene, as the lesson plans give them.
struct Key {
    int lesson;
    std::vector<std::vector<int>> right;  // scene2, scene3, scene4
};
// The number of inner lists sets how many scenes are walked. Lesson 11 has two, each with two
// right answers, and the other lessons have three with one right answer each.
const Key kKeys[] = {
    {1, {{2}, {4}, {1}}},  {2, {{3}, {4}, {2}}},  {3, {{3}, {1}, {2}}},      {5, {{1}, {2}, {1}}},
    {6, {{2}, {3}, {1}}},  {7, {{3}, {1}, {2}}},  {9, {{1}, {3}, {2}}},      {10, {{3}, {2}, {1}}},
    {11, {{1, 3}, {1, 3}}}, {15, {{1}, {2}, {3}}}, {17, {{4}, {1}, {2}}},    {22, {{3}, {2}, {2}}},
};

TEST(ChoiceScene, EveryRightAnswerAndAWrongOneInEveryScene) {
    for (const Key& key : kKeys) {
        SCOPED_TRACE("lesson " + std::to_string(key.lesson));
        const narrated::ChoiceRow* row = narrated::choiceRow(course::lesson(key.lesson)->screen("si")->className);
        ASSERT_TRUE(row);
        LessonPart si(key.lesson, "si");
        si.player.click("_xia");
        for (std::size_t scene = 0; scene < key.right.size(); ++scene) {
            SCOPED_TRACE(narrated::quizSceneName(static_cast<int>(scene)));
            ASSERT_EQ(si.screen()->currentScene(), narrated::quizSceneName(static_cast<int>(scene)));
            const std::vector<int>& right = key.right[scene];
            // Each right answer is judged alone, with the trace cleared before it. In lesson 11,
            // a1 and a3 must therefore each give a right verdict without the other.
            for (int k : right) {
                si.player.clearTrace();
                ASSERT_TRUE(si.player.click("a" + std::to_string(k)));
                EXPECT_EQ(verdictsOf(si), (Verdicts{1, 0})) << "a" << k;
                EXPECT_EQ(si.clip("duimc")->currentFrame(), 2);
            }
            // Finds the smallest number that is not a right answer. For {1, 3} it is 2, for {4} it
            // is 1.
            int wrong = 1;
            while (std::find(right.begin(), right.end(), wrong) != right.end()) ++wrong;
            // A number above row->answers would name no answer of this scene, and the wrong
            // verdict below could not come.
            ASSERT_LE(wrong, row->answers);
            si.player.clearTrace();
            si.player.click("a" + std::to_string(wrong));
            EXPECT_EQ(verdictsOf(si), (Verdicts{0, 1})) << "a" << wrong;
            // Moves on to the scene the next round expects. After the last one nothing more is
            // checked, so the result of the click is not asserted.
            si.player.click("_next_btn");
        }
    }
}

TEST(ChoiceScene, VerdictsRestartTheirClipAndLeaveTheOtherOneAndTheTunePlaying) {
    LessonPart si(1, "si");
    si.player.click("_xia");
    si.player.click("a1");  // wrong in scene2
    // The ticks carry each clip past frame 2. Only then does frame 2 for duimc show a restart, and
    // a later frame for cuomc show that it was left alone.
    si.player.ticks(3);
    si.player.click("a2");
    si.player.ticks(2);
    si.player.click("a2");
    EXPECT_EQ(si.clip("duimc")->currentFrame(), 2);
    EXPECT_TRUE(si.clip("cuomc")->playing());
    EXPECT_GT(si.clip("cuomc")->currentFrame(), 2);
    EXPECT_EQ(si.playingSounds("sond"), 1);
}

TEST(ChoiceScene, AnswerMarksMarkEveryClickedAnswer) {
    LessonPart si(11, "si");
    si.player.click("_xia");
    for (int scene = 0; scene < 2; ++scene) {
        SCOPED_TRACE(scene);
        // Cleared once for each scene and not between the clicks, so the verdicts add up from {0,
        // 1} after a2 to {1, 1} after a3.
        si.player.clearTrace();
        si.player.click("a2");
        EXPECT_EQ(si.traced("clip mmc2 plays from 2"), 1);
        EXPECT_EQ(verdictsOf(si), (Verdicts{0, 1}));
        si.player.click("a3");
        EXPECT_EQ(si.traced("clip mmc3 plays from 2"), 1);
        EXPECT_EQ(verdictsOf(si), (Verdicts{1, 1}));
        // a1 was not clicked, so its mark still stands on its first frame.
        EXPECT_EQ(si.clip("mmc1")->currentFrame(), 1);
        si.player.click("_next_btn");
    }
}

TEST(ChoiceScene, TheSoundButtonPlaysItsClipAndJudgesNothing) {
    LessonPart si(6, "si");
    si.player.click("_xia");
    for (int time = 0; time < 3; ++time) {
        si.player.clearTrace();
        ASSERT_TRUE(si.player.click("sond_btn"));
        EXPECT_EQ(si.traced("clip y1 plays from 2"), 1);
        EXPECT_EQ(verdictsOf(si), (Verdicts{0, 0}));
        // No stop of any kind may be traced, so the button leaves the running tune alone too.
        EXPECT_EQ(si.traced("stopped"), 0);
        // Lets the clip run on, so the next click has to start it again from the middle.
        si.player.ticks(2);
    }
    // Frame 1 shows that neither verdict clip was started in any of the three rounds.
    EXPECT_EQ(si.clip("duimc")->currentFrame(), 1);
    EXPECT_EQ(si.clip("cuomc")->currentFrame(), 1);
}

}  // namespace
