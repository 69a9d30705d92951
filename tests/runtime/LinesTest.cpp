/*
 * Drives the pen of a layer through lineStyle, moveTo, lineTo and clear, then compares the
 * segments, style and pen it is left with. The first test replays short scripts from a table, and
 * the second looks into the stored segments and the bounds computed from them.
 */
#include <gtest/gtest.h>

#include "runtime/Layer.h"

namespace {

enum class Op { Style, Move, Line, Clear };
struct Step {
    Op op;
    // Style and Clear ignore the point, so their steps leave it out and it stays at the origin.
    rt::Point p{};
};

// The expectations describe the layer after the last step; nothing is compared between steps.
struct Case {
    const char* what;
    std::vector<Step> steps;
    std::size_t segments;
    bool styled;  // a line style in force at the end
    rt::Point pen;
};

}  // namespace

TEST(Lines, FollowThePenAndTheLineStyleRules) {
    const Case cases[] = {
        {"a styled line is drawn from the pen", {{Op::Style}, {Op::Move, {1, 1}}, {Op::Line, {5, 5}}}, 1, true, {5, 5}},
        {"without a line style nothing is drawn, but the pen moves", {{Op::Move, {1, 1}}, {Op::Line, {5, 5}}}, 0, false, {5, 5}},
        {"a line with no move starts at the origin", {{Op::Style}, {Op::Line, {5, 5}}}, 1, true, {5, 5}},
        {"clearing removes the lines", {{Op::Style}, {Op::Line, {5, 5}}, {Op::Clear}}, 0, false, {0, 0}},
        {"clearing forgets the style: the next line is invisible",
         {{Op::Style}, {Op::Move, {1, 1}}, {Op::Clear}, {Op::Line, {9, 9}}}, 0, false, {9, 9}},
        {"clearing forgets the pen: a new style draws from the origin",
         {{Op::Style}, {Op::Move, {3, 3}}, {Op::Clear}, {Op::Style}, {Op::Line, {9, 9}}}, 1, true, {9, 9}},
        {"lines chain from pen to pen", {{Op::Style}, {Op::Line, {1, 0}}, {Op::Line, {2, 0}}, {Op::Line, {3, 0}}}, 3, true, {3, 0}},
    };
    for (const auto& c : cases) {
        // A new layer for each case keeps the style and pen of one script from leaking into the
        // next.
        auto layer = rt::Layer::create("sp1");
        for (const auto& s : c.steps) {
            switch (s.op) {
                case Op::Style: layer->lineStyle(2, 0xFF0000); break;
                case Op::Move: layer->moveTo(s.p); break;
                case Op::Line: layer->lineTo(s.p); break;
                case Op::Clear: layer->clear(); break;
            }
        }
        EXPECT_EQ(layer->segments().size(), c.segments) << c.what;
        // Clearing leaves no style at all, rather than a default one, which is why a later line
        // moves the pen but adds no segment.
        EXPECT_EQ(layer->style().has_value(), c.styled) << c.what;
        EXPECT_EQ(layer->pen(), c.pen) << c.what;
    }
}

TEST(Lines, SegmentKeepsTheStyleItWasDrawnWith) {
    auto layer = rt::Layer::create();
    layer->lineStyle(2, 0xFF0000);
    layer->lineTo({10, 0});
    layer->lineStyle(5, 0x00FF00, 0.5);
    layer->lineTo({10, 10});
    ASSERT_EQ(layer->segments().size(), 2u);
    // The first lineStyle call gave no third value, so it must be stored as 1.
    EXPECT_EQ(layer->segments()[0].style, (rt::LineStyle{2, 0xFF0000, 1}));
    EXPECT_EQ(layer->segments()[1].style, (rt::LineStyle{5, 0x00FF00, 0.5}));
    // Changing the style does not move the pen: the second line starts where the first ended.
    EXPECT_EQ(layer->segments()[1].from, (rt::Point{10, 0}));
    // Each segment widens the bounds by half its own width: 0 - 2/2 = -1 on the left and 10 + 5/2
    // = 12.5 at the bottom. Padding everything by the wider line would give -2.5 on the left.
    const rt::Box box = layer->localBounds();
    EXPECT_DOUBLE_EQ(box.minX, -1);   // half the first line's width
    EXPECT_DOUBLE_EQ(box.maxY, 12.5);  // half the second's
}
