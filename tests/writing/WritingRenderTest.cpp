// What the child sees of a writing page: strokes only inside the drawing area and under the pen,
// slots that are there but not seen.
#include <gtest/gtest.h>

#include "../render/RenderTestSupport.h"
#include "WritingFixture.h"
#include "render/Renderer.h"

namespace writingtest {
namespace {

using rendertest::describe;
using rendertest::isRed;
using rendertest::pixel;

TEST(WritingRender, ARedStrokeOverAHollowLetterShowsOnlyInsideTheAreaUnderThePen) {
    Writing w;
    ASSERT_TRUE(w.open(1, "shu2"));
    const rt::Box area = w.on("huabu_mask")->bounds();
    // Across the first row's letters and out past the right edge of the drawing area.
    const double y = area.minY + 75;
    w.player().press({area.minX + 50, y});
    for (double x = area.minX + 100; x <= area.maxX + 80; x += 50) w.player().move({x, y});
    w.player().release({area.maxX + 80, y});
    // The pen's point a little below the line, so that its body lies over the stroke.
    const rt::Point tip{600, y + 30};
    w.player().move(tip);
    w.player().ticks(2);
    render::Renderer r(w.stage().width(), w.stage().height());
    r.render(w.stage().root());
    const auto at = [&](double x, double yy) { return pixel(r.surface(), static_cast<int>(x), static_cast<int>(yy)); };
    EXPECT_TRUE(isRed(at(area.minX + 110, y))) << describe(at(area.minX + 110, y));  // over the hollow a
    EXPECT_TRUE(isRed(at(400, y))) << describe(at(400, y));
    EXPECT_FALSE(isRed(at(area.maxX + 40, y))) << describe(at(area.maxX + 40, y));  // outside the area
    const auto pen = at(tip.x + 36, y);
    EXPECT_FALSE(isRed(pen)) << describe(pen);
    EXPECT_GT(pen.g, 150) << "the pencil's yellow body " << describe(pen);
}

TEST(WritingRender, LessonTwentyTwosSlotsAreNotSeen) {
    Writing w;
    ASSERT_TRUE(w.open(22, "shu3"));
    render::Renderer r(w.stage().width(), w.stage().height());
    r.render(w.stage().root());
    for (int k = 1; k <= 5; ++k) {
        const rt::Box slot = w.on("d" + std::to_string(k))->bounds();
        const auto p = pixel(r.surface(), static_cast<int>((slot.minX + slot.maxX) / 2), static_cast<int>(slot.minY + 10));
        // The box drawn under the slot shows through: its cream, not the slot's white pad.
        EXPECT_EQ(describe(p), "rgba(255,248,231,255)") << "d" << k;
    }
}

}  // namespace
}  // namespace writingtest
