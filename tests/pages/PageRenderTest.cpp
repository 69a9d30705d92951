// What the child sees of hidden slots and of a painted tile, drawn by the real renderer.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstring>
#include <vector>

#include "../render/RenderTestSupport.h"
#include "PagePlayer.h"
#include "render/Renderer.h"

namespace {

// Returns a copy of the whole surface, stride times height bytes, so that one picture can be kept
// while the same renderer draws the next. Cairo requires the flush before its image data is read
// directly.
std::vector<unsigned char> pixels(render::Renderer& r, const rt::Element& root) {
    r.render(root);
    cairo_surface_t* s = r.surface();
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    return {data, data + static_cast<std::ptrdiff_t>(cairo_image_surface_get_stride(s)) * r.height()};
}

}  // namespace

TEST(PageRender, HiddenSlotsLeaveThePagesPixelsUnchanged) {
    fixture::PagePlayer p;
    ASSERT_TRUE(p.open(9, 2));
    render::Renderer r(1024, 768);
    const auto withSlots = pixels(r, p.player.stage().root());
    rt::Clip& page = *p.screen();
    // The slots go only after the first picture is taken, so any pixel one of them drew would make
    // the two buffers differ.
    for (int k = 1; k <= 6; ++k) page.removeChild(*page.child("b" + std::to_string(k)));
    EXPECT_TRUE(withSlots == pixels(r, p.player.stage().root()));
}

TEST(PageRender, APaintedTileShowsItsColour) {
    fixture::PagePlayer p;
    ASSERT_TRUE(p.open(12, 4));
    render::Renderer r(1024, 768);
    const rt::Point tile = p.stagePoint(*p.get("b3"));
    // Samples 50 left of and 40 above the tile's registration point: a tile at (300, 200) is read
    // at (250, 160), before and after painting.
    const int x = static_cast<int>(tile.x - 50), y = static_cast<int>(tile.y - 40);
    pixels(r, p.player.stage().root());
    EXPECT_TRUE(rendertest::isWhite(rendertest::pixel(r.surface(), x, y)));
    p.player.click("a1");
    p.player.click("b3");
    pixels(r, p.player.stage().root());
    const rendertest::Rgba painted = rendertest::pixel(r.surface(), x, y);
    // Red must lead by a margin: (200, 139, 159) passes both checks, while a green of 140 fails
    // the first.
    EXPECT_GT(painted.r, painted.g + 60) << rendertest::describe(painted);
    EXPECT_GT(painted.r, painted.b + 40) << rendertest::describe(painted);
}
