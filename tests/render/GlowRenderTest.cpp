#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "render/Renderer.h"

using namespace rendertest;

namespace {

bool reddish(Rgba p) { return p.r > 240 && p.g < 200 && p.b < 200; }

rt::Glow redGlow() {
    rt::Glow g;
    g.color = 0xFF0000;
    g.alpha = 1;
    g.blurX = g.blurY = 10;
    g.strength = 2;
    return g;
}

struct Scene {
    TestDocument doc;
    std::shared_ptr<rt::Layer> root = rt::Layer::create("root");
    std::shared_ptr<rt::Layer> item = rt::Layer::create("item");
    Scene() {
        item->addChild(doc.rect("box", 0, 0, 40, 40, 0x0000FF));
        item->setPosition({80, 80});
        root->addChild(item);
    }
};

TEST(GlowRender, GlowShowsRedAroundTheElementAndNotOnIt) {
    Scene s;
    s.item->setGlow(redGlow());
    render::Renderer r(200, 200);
    r.render(*s.root);
    for (const auto& [x, y] : {std::pair{76, 100}, {124, 100}, {100, 76}, {100, 124}}) {
        EXPECT_TRUE(reddish(pixel(r.surface(), x, y))) << x << "," << y << " " << describe(pixel(r.surface(), x, y));
    }
    EXPECT_TRUE(isBlue(pixel(r.surface(), 100, 100))) << "the element lies on top of its glow";
    EXPECT_TRUE(isBlue(pixel(r.surface(), 81, 81)));
    EXPECT_TRUE(isWhite(pixel(r.surface(), 30, 30))) << "the glow fades out";
}

TEST(GlowRender, NoGlowWithoutFilterOrAfterClearing) {
    Scene s;
    render::Renderer r(200, 200);
    r.render(*s.root);
    EXPECT_TRUE(isWhite(pixel(r.surface(), 76, 100)));

    s.item->setGlow(redGlow());
    r.render(*s.root);
    ASSERT_TRUE(reddish(pixel(r.surface(), 76, 100)));
    s.item->clearFilters();
    r.render(*s.root);
    EXPECT_TRUE(isWhite(pixel(r.surface(), 76, 100))) << describe(pixel(r.surface(), 76, 100));
}

// Glow is an element's only filter: a second one takes the place of the first.
TEST(GlowRender, ASecondGlowReplacesTheFirst) {
    Scene s;
    render::Renderer r(200, 200);
    s.item->setGlow(redGlow());
    rt::Glow green = redGlow();
    green.color = 0x00FF00;
    s.item->setGlow(green);
    r.render(*s.root);
    const Rgba p = pixel(r.surface(), 76, 100);
    EXPECT_FALSE(reddish(p)) << describe(p);
    EXPECT_GT(p.g, p.r) << describe(p);
}

// Inner glows and knockouts are not used by the program; such an element is drawn plainly.
TEST(GlowRender, InnerGlowDrawsTheElementPlainly) {
    Scene s;
    rt::Glow g = redGlow();
    g.inner = true;
    s.item->setGlow(g);
    render::Renderer r(200, 200);
    r.render(*s.root);
    EXPECT_TRUE(isWhite(pixel(r.surface(), 76, 100)));
    EXPECT_TRUE(isBlue(pixel(r.surface(), 100, 100)));
}

// Blurring is slow: a glowing element that only moves keeps its glow, one that changes its look
// gets a new one.
TEST(GlowRender, GlowIsKeptWhileTheLookStaysAndRedoneWhenItChanges) {
    Scene s;
    s.item->setGlow(redGlow());
    render::Renderer r(200, 200);
    r.render(*s.root);
    r.render(*s.root);
    EXPECT_EQ(r.glows().blurs(), 1u);

    s.item->setPosition({30, 40});
    r.render(*s.root);
    EXPECT_EQ(r.glows().blurs(), 1u);
    EXPECT_TRUE(reddish(pixel(r.surface(), 26, 60))) << "the glow moved with the element";
    EXPECT_TRUE(isWhite(pixel(r.surface(), 76, 100)));

    // A child of the glowing element grows: the glow must follow its shape.
    s.item->children()[0]->setScale(2, 1);
    r.render(*s.root);
    EXPECT_EQ(r.glows().blurs(), 2u);
    EXPECT_TRUE(isBlue(pixel(r.surface(), 100, 60)));
    EXPECT_TRUE(reddish(pixel(r.surface(), 114, 60))) << describe(pixel(r.surface(), 114, 60));
}

}  // namespace
