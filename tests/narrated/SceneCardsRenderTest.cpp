// The cards of the scene exercises drawn: every word stays on its card, on one piece, never broken
// across a line with part of it hanging below the card, and every picture inside its frame.
#include <gtest/gtest.h>

#include <algorithm>

#include "../render/RenderTestSupport.h"
#include "NarratedFixture.h"
#include "narrated/LayoutBRows.h"
#include "render/Renderer.h"

namespace {

using narrated_test::LessonPart;

// The box of everything the element draws, alone on a white stage, looked for within `near`
// pixels of the box it should stay in.
rt::Box inkBox(const rt::Element& e, const rt::Box& within, int near = 80) {
    render::Renderer renderer(1024, 768);
    renderer.render(e);
    rt::Box box;
    const int x0 = std::max(0, int(within.minX) - near), x1 = std::min(1024, int(within.maxX) + near);
    const int y0 = std::max(0, int(within.minY) - near), y1 = std::min(768, int(within.maxY) + near);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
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
    const rt::Box face = faceOf(card), ink = inkBox(card, face);
    ASSERT_GT(face.width(), 0);
    EXPECT_GE(ink.minX, face.minX - 1);
    EXPECT_GE(ink.minY, face.minY - 1);
    EXPECT_LE(ink.maxX, face.maxX + 1);
    EXPECT_LE(ink.maxY, face.maxY + 1);
}

TEST(SceneCards, EveryWordAndPictureStaysOnItsCard) {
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
        // The pictures stay in their frames too.
        {14, 3, "d", 5}, {21, 3, "d", 5}, {13, 1, "nc", 2}, {18, 1, "nc", 3}, {23, 1, "nc", 4}, {28, 1, "nc", 4},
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

namespace {

// Every clip on the screen that is a card: a face and a text on it.
std::vector<rt::ClipPtr> cardsOn(const rt::Clip& screen) {
    std::vector<rt::ClipPtr> cards;
    for (const rt::ElementPtr& e : screen.children()) {
        auto clip = std::dynamic_pointer_cast<rt::Clip>(e);
        if (!clip || !clip->visible()) continue;
        const auto& in = clip->children();
        const bool text = std::any_of(in.begin(), in.end(), [](const rt::ElementPtr& c) { return c->kind() == rt::ElementKind::Text; });
        const bool face = std::any_of(in.begin(), in.end(), [](const rt::ElementPtr& c) { return c->kind() == rt::ElementKind::Shape; });
        if (text && face) cards.push_back(clip);
    }
    return cards;
}

// The heading, the intro's cards and each segment's card of every learning scene of layout B.
TEST(SceneCards, EveryLearningSceneCardOfLayoutBHoldsItsWords) {
    for (int lesson : {25, 26, 27, 28, 29}) {
        const narrated::LayoutBRow& row = *narrated::layoutBRow(course::lesson(lesson)->screen("si")->className);
        for (int s = 0; s < static_cast<int>(row.learningScenes.size()); ++s) {
            LessonPart si(lesson, "si");
            for (int i = 0; i < s; ++i) ASSERT_TRUE(si.player.click("_next_btn"));
            ASSERT_TRUE(si.runUntilStopped(narrated::kLayoutBMenuFrame + 5));
            for (int k = 0; k <= 4; ++k) {
                if (k > 0) {
                    ASSERT_TRUE(si.player.click("a" + std::to_string(k)));
                    si.player.ticks(10);  // the segment's card has popped up
                }
                for (const rt::ClipPtr& card : cardsOn(*si.screen())) {
                    SCOPED_TRACE("lesson " + std::to_string(lesson) + " " + si.screen()->currentScene() + " segment " +
                                 std::to_string(k) + " card " + card->className());
                    expectOnItsCard(*card);
                }
            }
        }
    }
}

}  // namespace
