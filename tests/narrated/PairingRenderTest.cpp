// Lesson 13's pairing scene drawn: its red lines lie over a playing feedback clip.
#include <gtest/gtest.h>

#include "../render/RenderTestSupport.h"
#include "NarratedFixture.h"
#include "render/Renderer.h"
#include "runtime/Layer.h"

namespace {

using narrated_test::LessonPart;

TEST(SingleLayerPairingRender, TheLineIsDrawnOverThePlayingRightClip) {
    LessonPart si(13, "si");
    si.player.click("_xia");
    si.player.click("mc1");
    si.player.click("nc1");
    si.player.ticks(8);  // the right clip's sign has popped up
    const rt::ClipPtr duimc = si.clip("duimc");
    ASSERT_TRUE(duimc && duimc->playing());
    const auto sp = si.screen()->childAs<rt::Layer>("sp");
    ASSERT_TRUE(sp && sp->segments().size() == 1);
    const rt::Segment line = sp->segments().front();
    const rt::Box sign = duimc->bounds();
    // The point of the line at the sign's middle column.
    const double x = (sign.minX + sign.maxX) / 2;
    const double t = (x - line.from.x) / (line.to.x - line.from.x);
    ASSERT_TRUE(t > 0 && t < 1) << "the line crosses the sign";
    const double y = line.from.y + t * (line.to.y - line.from.y);
    ASSERT_TRUE(y > sign.minY && y < sign.maxY);

    render::Renderer renderer(si.player.stage().width(), si.player.stage().height());
    renderer.render(si.player.stage().root());
    const rendertest::Rgba onLine = rendertest::pixel(renderer.surface(), static_cast<int>(x), static_cast<int>(std::lround(y)));
    EXPECT_TRUE(rendertest::isRed(onLine)) << rendertest::describe(onLine);
    // Beside the line the sign itself shows.
    const rendertest::Rgba beside = rendertest::pixel(renderer.surface(), static_cast<int>(x), static_cast<int>(std::lround(y)) - 30);
    EXPECT_TRUE(beside.g > beside.r + 60 && beside.g > beside.b + 40) << rendertest::describe(beside);
}

}  // namespace
