// The section clips of the writing pages 1 of lessons 25 to 29 on the sample course.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "WritingFixture.h"

namespace writingtest {
namespace {

// Walks the section clips by their own `_next` and `_prev` buttons and checks the frames they land
// and stop on. Lessons 25 to 27 have one clip, `section_mc`, with its sections one after another
// on a single timeline, so a step is a jump to a start frame. Lessons 28 and 29 have three clips,
// `as1` to `as3`, of which one is active while the others rest on frame 1. runToStop carries a
// clip to its next stop between steps. The tests of odd content change a copy of the course before
// opening it.
struct Section {
    int start;  // the frame a step into the section lands on
    int stop;
};

// Frames are listed in full because a start cannot be reckoned from the stop before it: lesson 25
// stops at 317 and goes on at 319, but stops at 629 and goes on at 630.
struct Player {
    int lesson;
    std::vector<Section> sections;
    std::optional<Section> recap;  // frames after the last wired section, reached by `_next`
};

const std::vector<Player>& players() {
    static const std::vector<Player> all = {
        {25, {{1, 317}, {319, 629}, {630, 946}, {947, 1125}}, std::nullopt},
        {26, {{1, 207}, {208, 406}, {407, 605}}, Section{606, 763}},
        {27, {{1, 209}, {210, 582}, {583, 891}}, std::nullopt},
    };
    return all;
}

// Runs frames until the clip stops, at most `limit`.
void runToStop(Writing& w, const rt::Clip& clip, int limit = 1200) {
    // A clip that never stops uses up the limit, and the caller's frame check then fails instead
    // of the test hanging. The limit must exceed the longest run, 612 ticks for lesson 29's `as3`
    // from frame 2 to 614.
    for (int i = 0; i < limit && clip.playing(); ++i) w.player().ticks(1);
}

TEST(SectionPlayer, StepsForwardsThroughEverySectionAndBackAgain) {
    for (const Player& p : players()) {
        SCOPED_TRACE("lesson " + std::to_string(p.lesson));
        Writing w;
        ASSERT_TRUE(w.open(p.lesson, "shu1"));
        const rt::ClipPtr clip = w.clip("section_mc");
        ASSERT_TRUE(clip);
        EXPECT_TRUE(clip->playing());
        EXPECT_EQ(w.on("section_mc/_prev"), nullptr) << "the first section shows only _next";
        runToStop(w, *clip);
        EXPECT_EQ(clip->currentFrame(), p.sections[0].stop);
        // Starts with the second section, since opening the page has already played the first. The
        // recap is one more step forwards, though not a wired section.
        std::vector<Section> walk(p.sections.begin() + 1, p.sections.end());
        if (p.recap) walk.push_back(*p.recap);
        for (const Section& s : walk) {
            ASSERT_TRUE(w.click("section_mc/_next"));
            EXPECT_EQ(clip->currentFrame(), s.start);
            EXPECT_TRUE(clip->playing());
            runToStop(w, *clip);
            EXPECT_EQ(clip->currentFrame(), s.stop);
        }
        EXPECT_EQ(w.on("section_mc/_next"), nullptr) << "nothing follows the last part";
        // Back: each step plays the section before from its start.
        for (auto it = p.sections.rbegin() + (p.recap ? 0 : 1); it != p.sections.rend(); ++it) {
            // The walk back begins one part before the one on view. Lesson 26 stands on its recap,
            // so it goes to 407, 208 and 1; lesson 25 has none and skips its last section, going
            // to 630, 319 and 1.
            ASSERT_TRUE(w.click("section_mc/_prev"));
            EXPECT_EQ(clip->currentFrame(), it->start);
            runToStop(w, *clip);
            EXPECT_EQ(clip->currentFrame(), it->stop);
        }
        EXPECT_EQ(w.on("section_mc/_prev"), nullptr);
        EXPECT_EQ(w.onView(), Writing::path(p.lesson, "shu1")) << "the clip's buttons are not the page's";
    }
}

TEST(SectionPlayer, AClickWhilePlayingStepsAtOnce) {
    Writing w;
    ASSERT_TRUE(w.open(25, "shu1"));
    const rt::ClipPtr clip = w.clip("section_mc");
    // Lands well inside the first section, which stops at 317; the two assertions below make sure
    // of it.
    w.player().ticks(100);
    ASSERT_TRUE(clip->playing());
    ASSERT_LT(clip->currentFrame(), 317);
    ASSERT_TRUE(w.click("section_mc/_next"));
    EXPECT_EQ(clip->currentFrame(), 319);
    w.player().ticks(20);
    ASSERT_TRUE(w.click("section_mc/_next"));
    EXPECT_EQ(clip->currentFrame(), 630);
    // Clicked at 630, the start of the third section: `_prev` goes to the section before and does
    // not restart the current one.
    ASSERT_TRUE(w.click("section_mc/_prev"));
    EXPECT_EQ(clip->currentFrame(), 319);
}

TEST(SectionPlayer, BackToTheFirstSectionKeepsOneNextHandlerAndWiresAFreshPrev) {
    Writing w;
    ASSERT_TRUE(w.open(26, "shu1"));
    const rt::ClipPtr clip = w.clip("section_mc");
    // Held so that the button found after the way back can be compared with it as an object, not
    // just by name.
    const rt::ElementPtr next = w.on("section_mc/_next");
    ASSERT_TRUE(w.click("section_mc/_next"));
    // A weak pointer, so that the test does not itself keep the button alive; expiry then shows
    // that the page has let go of it.
    const std::weak_ptr<rt::Element> firstPrev = w.on("section_mc/_prev");
    ASSERT_TRUE(w.click("section_mc/_prev"));
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_TRUE(firstPrev.expired()) << "section 1 shows no _prev";
    EXPECT_EQ(w.on("section_mc/_next"), next) << "the same _next, wired again by frame 1";
    // Only the next click is to be counted. A second handler left on `_next` would start the clip
    // twice, and could carry it past 208.
    w.player().clearTrace();
    ASSERT_TRUE(w.click("section_mc/_next"));
    EXPECT_EQ(w.traced("clip section_mc plays from"), 1);
    EXPECT_EQ(clip->currentFrame(), 208);
    const rt::ElementPtr prev = w.on("section_mc/_prev");
    ASSERT_TRUE(prev);
    // This button is a new object, so it has a handler only if the second section wired it again
    // on this visit.
    EXPECT_TRUE(prev->hasHandler(rt::PointerEventType::Click, "prevF"));
    ASSERT_TRUE(w.click("section_mc/_prev"));
    EXPECT_EQ(clip->currentFrame(), 1);
}

TEST(SectionPlayer, LeavingThePageMidSectionStopsItsSoundForGood) {
    Writing w;
    ASSERT_TRUE(w.open(25, "shu1"));
    w.player().ticks(3);
    // Makes sure that the sound was running before the page is left; otherwise there would be
    // nothing to stop.
    ASSERT_EQ(w.traced("sound Player25S1Pitch started"), 1);
    ASSERT_TRUE(w.click("_back"));
    ASSERT_TRUE(w.player().settle(20));
    // Time goes on after the page has gone, so a sound that had kept playing could still be traced
    // as ended.
    w.player().advanceMs(3000);
    EXPECT_EQ(w.traced("sound Player25S1Pitch stopped"), 1);
    EXPECT_EQ(w.traced("sound Player25S1Pitch ended"), 0);
}

// A section clip whose second section is labelled "g2" and which lacks "f2".
class OddLabels : public ::testing::Test {
protected:
    // Replaces lesson 25's page before the test body opens it. Overwriting must be asked for,
    // because copy_file reports an error by default when the target exists.
    OddLabels() {
        fs::copy_file(fs::path(PLAYROOM_FIXTURES) / "writing" / "sections.json", copy.dir() / "Menu/lession25/shu1.json",
                      fs::copy_options::overwrite_existing);
    }
    fixture::CourseCopy copy;
};

TEST_F(OddLabels, AMissingSectionChangesNothingAndLogsNothing) {
    Writing w(copy.dir());
    ASSERT_TRUE(w.open(25, "shu1"));
    const rt::ClipPtr clip = w.clip("section_mc");
    // Moves off the opening frame, so that a restart would show as a change of frame.
    w.player().ticks(10);
    const int frame = clip->currentFrame();
    // Compares the number of lines and not a text, so a new message of any wording fails the test.
    const std::size_t lines = w.player().log().lines().size();
    ASSERT_TRUE(w.click("section_mc/_next"));
    EXPECT_EQ(clip->currentFrame(), frame);
    EXPECT_TRUE(clip->playing());
    EXPECT_EQ(w.player().log().lines().size(), lines);
}

TEST_F(OddLabels, ALabelThatNamesNoSectionStepsNowhereAndIsLogged) {
    Writing w(copy.dir());
    ASSERT_TRUE(w.open(25, "shu1"));
    const rt::ClipPtr clip = w.clip("section_mc");
    // Parked there directly, because `f2` is missing and `_next` from the first section cannot
    // lead here.
    clip->parkAt(319);  // the second section's frame action wires both buttons
    for (const char* button : {"section_mc/_next", "section_mc/_prev"}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(w.click(button));
        EXPECT_EQ(clip->currentFrame(), 319);
        EXPECT_FALSE(clip->playing());
    }
    EXPECT_TRUE(w.player().log().contains("label in force \"g2\" names no section"));
}

TEST(SectionChain, HandsOverForwardsAndBackWithOneClipActive) {
    struct Chain {
        int lesson;
        // Stop frames of `as1`, `as2` and `as3`, in that order.
        int stops[3];
    };
    for (const Chain& c : {Chain{28, {335, 463, 539}}, Chain{29, {404, 391, 614}}}) {
        SCOPED_TRACE("lesson " + std::to_string(c.lesson));
        Writing w;
        ASSERT_TRUE(w.open(c.lesson, "shu1"));
        rt::ClipPtr as[3] = {w.clip("as1"), w.clip("as2"), w.clip("as3")};
        for (const auto& a : as) ASSERT_TRUE(a);
        // Gives the number of the active clip, 1 to 3, if exactly one is off frame 1. Otherwise it
        // gives the count negated, 0 for none or -2 for two, which can never equal an expected
        // clip number.
        const auto active = [&] {
            int n = 0, which = 0;
            for (int i = 0; i < 3; ++i)
                if (as[i]->currentFrame() != 1) ++n, which = i + 1;
            return n == 1 ? which : -n;
        };
        EXPECT_EQ(as[1]->currentFrame(), 1);
        EXPECT_FALSE(as[1]->playing());
        EXPECT_FALSE(as[2]->playing());
        EXPECT_EQ(w.on("as2/_next"), nullptr) << "resting clips show no buttons";
        runToStop(w, *as[0]);
        EXPECT_EQ(as[0]->currentFrame(), c.stops[0]);
        // Forwards and back twice, waiting at each stop frame in between.
        const struct {
            const char* button;
            // Counted from 1 like the clip names, hence the `- 1` when indexing `as`.
            int to;
        } steps[] = {{"as1/_next", 2}, {"as2/_next", 3}, {"as3/_prev", 2}, {"as2/_prev", 1},
                     {"as1/_next", 2}, {"as2/_next", 3}, {"as3/_prev", 2}, {"as2/_prev", 1}};
        for (const auto& s : steps) {
            SCOPED_TRACE(s.button);
            ASSERT_TRUE(w.click(s.button));
            EXPECT_EQ(active(), s.to);
            // A hand-over starts at frame 2, because frame 1 is the rest frame and would count as
            // inactive.
            EXPECT_EQ(as[s.to - 1]->currentFrame(), 2);
            EXPECT_TRUE(as[s.to - 1]->playing());
            runToStop(w, *as[s.to - 1]);
            EXPECT_EQ(as[s.to - 1]->currentFrame(), c.stops[s.to - 1]);
            // Reaching the stop frame must not hand over by itself; that takes a click.
            EXPECT_EQ(active(), s.to);
        }
    }
}

TEST(SectionChain, AHandOverWhileTheSectionStillPlaysIsImmediate) {
    Writing w;
    ASSERT_TRUE(w.open(28, "shu1"));
    // Far short of the stop at 335, so `as1` is still in the middle of its section.
    w.player().ticks(30);
    ASSERT_TRUE(w.clip("as1")->playing());
    ASSERT_TRUE(w.click("as1/_next"));
    EXPECT_EQ(w.clip("as1")->currentFrame(), 1);
    EXPECT_FALSE(w.clip("as1")->playing());
    EXPECT_EQ(w.clip("as2")->currentFrame(), 2);
    w.player().ticks(10);
    ASSERT_TRUE(w.click("as2/_prev"));
    EXPECT_EQ(w.clip("as1")->currentFrame(), 2) << "as1 plays its section from frame 2, not its rest frame";
    EXPECT_EQ(w.clip("as2")->currentFrame(), 1);
}

TEST(SectionChain, AMissingClipIsLoggedAndTheHandOverParksAllTheSame) {
    fixture::CourseCopy copy;
    const auto file = copy.dir() / "Menu/lession28/shu1.json";
    nlohmann::json doc = nlohmann::json::parse(std::ifstream(file));
    // Only the name changes, so the clip is still placed on the page but cannot be found as `as2`.
    for (auto& placement : doc["timeline"]["place"])
        if (placement.value("name", "") == "as2") placement["name"] = "gone";
    std::ofstream(file) << doc.dump();
    Writing w(copy.dir());
    ASSERT_TRUE(w.open(28, "shu1"));
    w.player().ticks(5);
    ASSERT_TRUE(w.click("as1/_next"));
    // The clip that hands over goes to rest even though no other clip can take its place.
    EXPECT_EQ(w.clip("as1")->currentFrame(), 1);
    EXPECT_TRUE(w.player().log().contains("no clip \"as2\""));
}

}  // namespace
}  // namespace writingtest
