// A screen file against what a class declares it needs: every shortfall gets one line.
#include "runtime/NeedsCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/ScreenFileReader.h"

namespace rt {
namespace {

using Lines = std::vector<std::string>;

// tests/fixtures/runtime/needs.json: a timeline of 20 frames in two scenes of 10, with elements
// placed over all of it, late, with a gap, in scene2 only, and a pen clip with a clip inside it.
const ScreenDocument& needsFixture() {
    // The file is read on the first call only, and the static result owns the document, so the
    // returned reference stays valid for all later cases.
    static const ReadResult read = readScreenFile(std::string(PLAYROOM_FIXTURES) + "/runtime", "needs");
    EXPECT_TRUE(read) << read.error;
    return *read.document;
}

// These two wrap a single need, so a table row shows exactly the lines that one need causes. The
// rows name fields with designated initializers, which must follow the order of declaration:
// reordering the fields of ElementNeed or LabelNeed stops the tables from compiling.
ScreenNeeds element(ElementNeed need) { return ScreenNeeds().element(std::move(need)); }
ScreenNeeds label(LabelNeed need) { return ScreenNeeds().label(std::move(need)); }

// The problems are compared as a whole, wording and order included. An empty list means that the
// fixture meets the needs.
struct Case {
    const char* what;
    ScreenNeeds needs;
    Lines problems;
};

void check(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        // All rows fail at the same source line, so the trace is what tells which row it was.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(checkNeeds(needsFixture(), c.needs), c.problems);
    }
}

// A span left out means the whole timeline, frames 1 to 20, so s2, placed in scene2 only, is
// missing on 1-10. The message lists just the frames that lack the element, not the span asked
// for: gap is absent on 4-5, so asking for 3-4 reports frame 4 alone.
TEST(NeedsCheck, ElementsByKindAndSpan) {
    // With a scene named, frames count from that scene's start, in the need and in the message
    // alike: frames 2-3 of scene2 are frames 12-13 of the timeline. Without one they count from
    // the start of the timeline, which ends at 20, so a span of 18-22 lacks 21-22. An unknown
    // scene gives one line of its own in place of a list of frames.
    check({
        {"a clip over the whole timeline", element({.path = "card", .kind = NeedKind::Clip}), {}},
        {"a button as either", element({.path = "key"}), {}},
        {"not placed", element({.path = "missing"}), {"missing is not placed"}},
        {"a button for a clip", element({.path = "key", .kind = NeedKind::Clip}), {"key is a button, not a clip"}},
        {"a clip for a button", element({.path = "card", .kind = NeedKind::Button}), {"card is a clip, not a button"}},
        {"a shape", element({.path = "dot"}), {"dot is a shape, not a clip or a button"}},
        {"placed late", element({.path = "late"}), {"late is not placed on frames 1-4"}},
        {"placed late, declared from there", element({.path = "late", .span = {.scene = "scene1", .from = 5}}), {}},
        {"late and declared away from frame 1", element({.path = "late", .span = {.from = 5, .to = 10}, .notOnFrame1 = true}), {}},
        {"on frame 1 where it must not be", element({.path = "card", .notOnFrame1 = true}), {"card stands on frame 1"}},
        {"a gap inside the scene", element({.path = "gap", .span = {.scene = "scene1"}}),
         {"gap is not placed on frames 4-5 of scene1"}},
        {"a gap outside the declared frames", element({.path = "gap", .span = {.from = 6, .to = 10}}), {}},
        {"one frame short", element({.path = "gap", .span = {.from = 3, .to = 4}}), {"gap is not placed on frame 4"}},
        {"in its scene", element({.path = "s2", .span = {.scene = "scene2"}}), {}},
        {"frames count within the scene", element({.path = "item", .span = {.scene = "scene2", .from = 2, .to = 3}}),
         {"item is not placed on frames 2-3 of scene2"}},
        {"only in the other scene", element({.path = "s2"}), {"s2 is not placed on frames 1-10"}},
        {"beyond the timeline", element({.path = "card", .span = {.from = 18, .to = 22}}),
         {"card is not placed on frames 21-22"}},
        {"a scene the file lacks", element({.path = "card", .span = {.scene = "scene9"}}),
         {"card cannot be checked: scene scene9 is missing"}},
    });
}

// minFrames is an inclusive lower bound: card has 3 frames, so 3 passes and 4 fails. A need with
// no kind accepts a button, but asking for frames as well does not, because a button has no
// timeline to count.
TEST(NeedsCheck, ClipsFramesRestAndSymbolClass) {
    // The row for item names scene1 because item is absent from part of scene2; over the whole
    // timeline a placement problem would join the class check.
    check({
        {"enough frames", element({.path = "card", .minFrames = 3}), {}},
        {"too few frames", element({.path = "card", .minFrames = 4}), {"card has 3 frames, fewer than 4"}},
        {"an authored stop on frame 1", element({.path = "card", .restsAtFrame1 = true}), {}},
        {"no stop on frame 1", element({.path = "loop", .restsAtFrame1 = true}), {"loop does not stop itself on frame 1"}},
        {"a button has no timeline", element({.path = "key", .minFrames = 2}),
         {"key is a button, not a clip with a timeline"}},
        {"of its class", element({.path = "item", .span = {.scene = "scene1"}, .symbolClass = "r3"}), {}},
        {"of another class", element({.path = "card", .symbolClass = "r3"}), {"card is made from symbol Card, not of class r3"}},
    });
}

// Each part of a path before the last must be a placed clip, since the next name is looked up
// inside it. The first part that cannot be entered ends the search with one line naming it, and an
// empty part makes the whole path invalid.
TEST(NeedsCheck, NestedPathsGoThroughClipTimelines) {
    // The span and minFrames speak of different timelines. For pen/color_mc the span counts frames
    // of pen, where frame 2 passes and frame 3 does not, while minFrames counts the 3 frames of
    // color_mc itself.
    check({
        {"inside a clip", element({.path = "pen/color_mc", .kind = NeedKind::Clip, .minFrames = 3, .restsAtFrame1 = true}), {}},
        {"the span is on the holding clip's timeline", element({.path = "pen/color_mc", .span = {.to = 2}}), {}},
        {"beyond the holding clip's timeline", element({.path = "pen/color_mc", .span = {.to = 3}}),
         {"pen/color_mc is not placed on frame 3"}},
        {"not inside", element({.path = "pen/brush"}), {"pen/brush is not placed"}},
        {"through a button", element({.path = "key/up"}), {"key/up cannot be reached: key is a button, not a clip"}},
        {"through a missing clip", element({.path = "ghost/x"}), {"ghost/x cannot be reached: ghost is not placed"}},
        {"an empty name", element({.path = "pen/"}), {"\"pen/\" is not a path of instance names"}},
        {"no name", element({}), {"\"\" is not a path of instance names"}},
    });
}

// Optional lifts the demand to be placed, also for a path through an absent clip, and late is no
// longer reported for frames 1-4. A wrong kind is still a problem, as code written for a clip
// would meet a button.
TEST(NeedsCheck, OptionalElementsAreOnlyCheckedForKindWherePlaced) {
    check({
        {"absent", element({.path = "missing", .optional = true}), {}},
        {"placed late", element({.path = "late", .minFrames = 9, .optional = true}), {}},
        {"inside an absent clip", element({.path = "ghost/x", .optional = true}), {}},
        {"of the wrong kind", element({.path = "key", .kind = NeedKind::Clip, .optional = true}), {"key is a button, not a clip"}},
    });
}

// A scene's start is given as a frame of the whole timeline: scene1 takes 1-10, so scene2 starts
// at 11. A label's frame counts within its scene when one is named, so f2 is frame 4 of scene2 and
// frame 14 without a scene. A label need without a frame asks only that the label exists.
TEST(NeedsCheck, ScenesLabelsSoundsAndTimeline) {
    // The clip field chooses the timeline that is searched: f2 is also a label on frame 2 of pen,
    // while go stands on the top timeline and is not found in pen. Both limits on the timeline's
    // length are inclusive, so 20 frames satisfy a minimum and a maximum of 20.
    check({
        {"a scene where declared", ScreenNeeds().scene("scene2", 11, 10), {}},
        {"a scene elsewhere", ScreenNeeds().scene("scene2", 12), {"scene scene2 starts at screen frame 11, not 12"}},
        {"a scene too short", ScreenNeeds().scene("scene2", 11, 12), {"scene scene2 has 10 frames, fewer than 12"}},
        {"a scene missing", ScreenNeeds().scene("scene3", 21), {"scene scene3 is missing"}},
        {"a label of the top timeline", label({.name = "go", .frame = 3}), {}},
        {"a label within its scene", label({.name = "f2", .frame = 4, .scene = "scene2"}), {}},
        {"the same label over the whole timeline", label({.name = "f2", .frame = 14}), {}},
        {"a label elsewhere", label({.name = "go", .frame = 4}), {"label go is on frame 3, not 4"}},
        {"a label elsewhere in its scene", label({.name = "f2", .frame = 2, .scene = "scene2"}),
         {"label f2 is on frame 4 of scene2, not 2"}},
        {"a label in another scene", label({.name = "go", .frame = 3, .scene = "scene2"}), {"label go is not in scene scene2"}},
        {"a label missing", label({.name = "nope"}), {"label nope is missing"}},
        {"a label of a clip's timeline", label({.name = "f2", .frame = 2, .clip = "pen"}), {}},
        {"a label a clip lacks", label({.name = "go", .clip = "pen"}), {"label go of pen is missing"}},
        {"a label of a button", label({.name = "f2", .clip = "key"}),
         {"label f2 of key cannot be reached: key is a button, not a clip"}},
        {"a library sound", ScreenNeeds().sound("sond"), {}},
        {"a sound missing", ScreenNeeds().sound("ding"), {"library sound ding is missing"}},
        {"a symbol that is no sound", ScreenNeeds().sound("Dot"), {"library symbol Dot is a shape, not a sound"}},
        {"long enough", ScreenNeeds{.minFrames = 20, .maxFrames = 20}, {}},
        {"too short", ScreenNeeds{.minFrames = 21}, {"the timeline has 20 frames, fewer than 21"}},
        {"too long", ScreenNeeds{.maxFrames = 1}, {"the timeline has 20 frames, more than 1"}},
    });
}

// The expected list also fixes the order of the report: timeline length, scenes, labels, sounds,
// then elements in the order they were declared.
TEST(NeedsCheck, ListsEveryProblemOfADeclarationOnce) {
    ScreenNeeds needs;
    needs.maxFrames = 1;
    // The result of the chain is dropped, so these calls have to change needs itself.
    needs.scene("scene3", 21).label({.name = "nope"}).sound("ding");
    // Both ends of the range count, so 1 to 2 stands for a1 and a2. Each gets its own line, and
    // the kind is not reported for an element that is not placed.
    needs.numbered("a", 1, 2, {.kind = NeedKind::Button});
    needs.element({.path = "card", .kind = NeedKind::Button});
    needs.element({.path = "pen/color_mc", .minFrames = 4});
    check({{"all at once", needs,
            {"the timeline has 20 frames, more than 1", "scene scene3 is missing", "label nope is missing",
             "library sound ding is missing", "a1 is not placed", "a2 is not placed", "card is a clip, not a button",
             "pen/color_mc has 3 frames, fewer than 4"}}});
}

}  // namespace
}  // namespace rt
