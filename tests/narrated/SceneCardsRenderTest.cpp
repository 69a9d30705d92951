// The cards of the scene exercises drawn: every word stays on its card, on one piece, never broken
// across a line with part of it hanging below the card.
#include <gtest/gtest.h>

#include <algorithm>

#include "../render/RenderTestSupport.h"
#include "NarratedFixture.h"
#include "render/Renderer.h"

namespace {

using narrated_test::LessonPart;

// The box of everything the element draws, alone on a white stage.
rt::Box inkBox(const rt::Element& e) {
    render::Renderer renderer(1024, 768);
    renderer.render(e);
    rt::Box box;
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x)
            if (!rendertest::isWhite(rendertest::pixel(renderer.surface(), x, y))) box.add(rt::Box::of(x, y, 1, 1));
    return box;
}

// The card's face: the largest shape inside it.
rt::Box faceOf(const rt::Clip& card) {
    rt::Box face{};
    for (const rt::ElementPtr& child : card.children())
        if (child->kind() == rt::ElementKind::Shape && child->bounds().width() * child->bounds().height() > face.width() * face.height())
            face = child->bounds();
    return face;
}

void expectOnItsCard(const rt::Clip& card) {
    const rt::Box face = faceOf(card), ink = inkBox(card);
    ASSERT_GT(face.width(), 0);
    EXPECT_GE(ink.minX, face.minX - 1);
    EXPECT_GE(ink.minY, face.minY - 1);
    EXPECT_LE(ink.maxX, face.maxX + 1);
    EXPECT_LE(ink.maxY, face.maxY + 1);
}

TEST(SceneCards, EveryWordStaysOnItsCard) {
    struct Case {
        int lesson;
        int scenes;  // quiz or activity scenes to look at, from the first on
        const char* prefix;
        int count;
    };
    const Case cases[] = {
        {14, 3, "c", 4}, {21, 3, "c", 4},                  // drag scenes
        {13, 1, "mc", 2}, {18, 1, "mc", 3}, {23, 1, "mc", 4}, {28, 1, "mc", 4},  // pairing
        {25, 1, "h", 16}, {26, 1, "h", 12}, {29, 1, "h", 12}, {27, 1, "g", 12},  // bins, arranging
    };
    for (const Case& c : cases) {
        LessonPart si(c.lesson, "si");
        si.player.click("_xia");
        for (int scene = 0; scene < c.scenes; ++scene) {
            if (scene > 0) si.player.click("_next_btn");
            for (int k = 1; k <= c.count; ++k) {
                const std::string name = c.prefix + std::to_string(k);
                SCOPED_TRACE("lesson " + std::to_string(c.lesson) + " " + si.screen()->currentScene() + " " + name);
                const rt::ClipPtr card = si.clip(name);
                ASSERT_TRUE(card);
                expectOnItsCard(*card);
            }
        }
    }
}

}  // namespace
