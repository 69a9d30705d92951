// What the child sees of the narrated and scene screens: nothing that takes no click shows the
// speaker that the controls use for "hear it" (drawn by the real renderer), rows of cards sit in
// the middle of the stage, and the decoration covers no card.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <cstdlib>
#include <map>

#include "../render/RenderTestSupport.h"
#include "NarratedFixture.h"
#include "render/Renderer.h"

namespace {

using narrated_test::LessonPart;

bool near(rendertest::Rgba a, rendertest::Rgba b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// The first element of the screen made from a library symbol whose name starts with `prefix`.
rt::ElementPtr madeFrom(rt::Clip& screen, std::string_view prefix) {
    for (const rt::ElementPtr& e : screen.children())
        if (e->className().starts_with(prefix)) return e;
    return nullptr;
}

TEST(NarratedRender, ASyllableClipAtRestIsAnEmptyPlace) {
    // The boards of every kind: seven syllables, three, with reveals, two pages.
    for (int lesson : {25, 26, 28, 29}) {
        SCOPED_TRACE(lesson);
        LessonPart kuai(lesson, "kuai");
        kuai.runUntilStopped(20);
        render::Renderer r(1024, 768);
        r.render(kuai.player.stage().root());
        for (const char* name : {"b1", "b2", "b3"}) {
            SCOPED_TRACE(name);
            const rt::ClipPtr clip = kuai.clip(name);
            ASSERT_TRUE(clip);
            ASSERT_EQ(clip->currentFrame(), 1);
            const rt::Box box = clip->bounds();
            const rendertest::Rgba inside = rendertest::pixel(r.surface(), int(box.minX + 12), int(box.minY + 12));
            int drawn = 0;
            for (int y = int(box.minY + 12); y < int(box.maxY - 12); y += 3)
                for (int x = int(box.minX + 12); x < int(box.maxX - 12); x += 3)
                    drawn += !near(rendertest::pixel(r.surface(), x, y), inside, 6);
            EXPECT_EQ(drawn, 0) << "something is drawn inside the resting clip";
        }
    }
}

TEST(NarratedRender, TheQuestionOfAQuizSceneShowsNoSpeaker) {
    for (int lesson : {1, 6, 11}) {
        SCOPED_TRACE(lesson);
        LessonPart si(lesson, "si");
        si.player.click("_xia");
        ASSERT_EQ(si.screen()->currentScene(), "scene2");
        const rt::ElementPtr bubble = madeFrom(*si.screen(), "QuestionBubble");
        ASSERT_TRUE(bubble);
        render::Renderer r(1024, 768);
        r.render(si.player.stage().root());
        const rt::Box box = bubble->bounds();
        const double cx = (box.minX + box.maxX) / 2;
        // The outline is drawn in the colour of the lesson's controls, the speaker glyph's colour.
        const rendertest::Rgba outline = rendertest::pixel(r.surface(), int(cx), int(box.minY + 2));
        ASSERT_FALSE(rendertest::isWhite(outline)) << rendertest::describe(outline);
        int inOutlineColour = 0;
        for (int y = int(box.minY + 20); y < int(box.minY + 80); y += 2)
            for (int x = int(cx - 90); x < int(cx + 90); x += 2) inOutlineColour += near(rendertest::pixel(r.surface(), x, y), outline, 40);
        EXPECT_EQ(inOutlineColour, 0);
        // Lesson 6's sound button, which does say the question again, keeps its speaker.
        if (lesson == 6) {
            EXPECT_TRUE(si.screen()->child("sond_btn"));
        }
    }
}

TEST(NarratedLayout, EveryRowOfCardsIsCentredAndTheDecorationCoversNone) {
    struct Case {
        int lesson;
        const char* screen;
        const char* cards;  // the symbols of the cards, by the start of their names
        int ticks;          // until every card is shown at full size
    };
    // Rows of 4 and of 6 with a short last row, two full rows of 6, rows of 8 with a short last row,
    // a single row, and the alphabet in rows of 9.
    const Case cases[] = {
        {7, "pin", "Piece", 460},         {2, "pin", "Piece", 440},  {1, "pin", "Piece", 440},
        {1, "kuai", "IntroSyllable", 90}, {7, "kuai", "IntroSyllable", 90}, {30, "si", "Letter", 330},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lesson) + " " + c.screen);
        LessonPart part(c.lesson, c.screen);
        part.player.ticks(c.ticks);
        std::map<long, rt::Box> rows;  // by the cards' middle height
        std::vector<rt::Box> cards;
        for (const rt::ElementPtr& e : part.screen()->children()) {
            if (!e->className().starts_with(c.cards)) continue;
            const rt::Box box = e->bounds();
            cards.push_back(box);
            rows[std::lround((box.minY + box.maxY) / 2)].add(box);
        }
        ASSERT_FALSE(rows.empty());
        for (const auto& [y, row] : rows) EXPECT_NEAR((row.minX + row.maxX) / 2, 512, 1) << "the row at " << y;
        if (const rt::ElementPtr decoration = part.screen()->child("zmbg_mc")) {
            const rt::Box d = decoration->bounds();
            for (const rt::Box& card : cards)
                EXPECT_FALSE(d.minX < card.maxX && card.minX < d.maxX && d.minY < card.maxY && card.minY < d.maxY)
                    << "the decoration lies on the card at " << card.minX << "," << card.minY;
        }
    }
}

}  // namespace
