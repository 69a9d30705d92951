/*
 * Renders static texts onto a 400 by 300 surface and judges the result by counting dark pixels
 * inside boxes. In the rendering tests the document names its font files, a text made from it goes
 * under a root layer, and the surface is read after render() has drawn that layer. The last test
 * leaves the renderer out and hands files to registerFont directly, with a log sink that collects
 * what it reports.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "RenderTestSupport.h"
#include "render/Fonts.h"
#include "render/Renderer.h"

using namespace rendertest;

namespace {

const std::filesystem::path kLatinFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const std::filesystem::path kChineseFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// Dark pixels inside a box: the text left ink.
int inkIn(cairo_surface_t* s, int x0, int y0, int x1, int y1) {
    // The box is half open, so x1 and y1 are not counted. Only the red channel is compared, so
    // pure red text would count as no ink.
    int ink = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) ink += pixel(s, x, y).r < 128 ? 1 : 0;
    return ink;
}

// The 380 by 100 box placed at (10, 10) ends at (390, 110), which is the area the first test
// searches for ink.
rt::TextDef textDef(std::string text) {
    rt::TextDef def;
    def.text = std::move(text);
    def.font = "DejaVu Sans";
    def.size = 32;
    def.width = 380;
    def.height = 100;
    return def;
}

class PinyinText : public ::testing::TestWithParam<const char*> {};

// The course's own fonts are named by the screen; tone marks and Chinese characters must show
// with ink, never as boxes.
TEST_P(PinyinText, DrawsWithInkAndNoUnknownGlyphs) {
    TestDocument d;
    d.doc->fonts = {kLatinFont, kChineseFont};
    auto text = d.text("t", textDef(GetParam()));
    text->setPosition({10, 10});
    auto root = rt::Layer::create("root");
    root->addChild(text);
    render::Renderer r(400, 300);
    r.render(*root);
    // Ink alone proves too little here, because the box drawn for an unknown glyph leaves dark
    // pixels too.
    EXPECT_EQ(r.unknownGlyphs(*text), 0);
    EXPECT_GT(inkIn(r.surface(), 10, 10, 390, 110), 30);
    EXPECT_EQ(inkIn(r.surface(), 0, 150, 400, 300), 0) << "nothing below the text";
}

INSTANTIATE_TEST_SUITE_P(Cases, PinyinText,
                         ::testing::Values("ǎ ǚ", "拼音", "ā á ǎ à ē é ě è ī í ǐ ì ō ó ǒ ò ū ú ǔ ù ǖ ǘ ǚ ǜ ü",
                                           "pīn yīn 拼音"));

TEST(TextRender, WrapsAtTheBoxWidthAndAligns) {
    TestDocument d;
    d.doc->fonts = {kLatinFont, kChineseFont};
    rt::TextDef narrow = textDef("ā á ǎ à ē é ě è");
    // Eight letters and seven spaces at 32 px cannot fit in 100 px, so the text has to continue
    // below y 40.
    narrow.width = 100;
    narrow.align = rt::TextAlign::Right;
    auto text = d.text("t", narrow);
    auto root = rt::Layer::create("root");
    root->addChild(text);
    render::Renderer r(400, 300);
    r.render(*root);
    EXPECT_GT(inkIn(r.surface(), 0, 40, 100, 200), 0) << "wrapped onto further lines";
    // Counting starts two pixels past the box edge at 100, so a slightly spilling glyph edge does
    // not fail the test.
    EXPECT_EQ(inkIn(r.surface(), 102, 0, 400, 300), 0) << "nothing past the box";
}

TEST(TextRender, MissingFontFileIsReportedOnceAndTextStillShows) {
    TestDocument d;
    d.doc->fonts = {"/nonexistent/fonts/Gone.ttf"};
    auto text = d.text("t", textDef("pīn yīn"));
    auto root = rt::Layer::create("root");
    root->addChild(text);
    std::vector<std::string> log;
    render::Renderer r(400, 300);
    r.setLog([&](const std::string& line) { log.push_back(line); });
    // The second render must add nothing to the log: a report for each frame would leave two
    // lines.
    r.render(*root);
    r.render(*root);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("Gone.ttf"), std::string::npos) << log[0];
    EXPECT_GT(inkIn(r.surface(), 0, 0, 400, 100), 30);
}

TEST(TextRender, RegisterFontAcceptsFontsAndRefusesOtherFiles) {
    std::vector<std::string> log;
    const render::LogSink sink = [&](const std::string& line) { log.push_back(line); };
    EXPECT_TRUE(render::registerFont(kChineseFont, sink));
    EXPECT_TRUE(render::registerFont(kChineseFont, sink));
    const auto notFont = std::filesystem::temp_directory_path() / "playroom-render-not-a-font.ttf";
    std::FILE* f = std::fopen(notFont.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("not a font", f);
    // Closing flushes the buffered text to disk, so registerFont finds a file that has content but
    // is no font.
    std::fclose(f);
    EXPECT_FALSE(render::registerFont(notFont, sink));
    EXPECT_FALSE(render::registerFont(notFont, sink));
    // Four calls leave one line: both accepted calls are silent, and the second refusal still
    // returns false but is not reported again.
    EXPECT_EQ(log.size(), 1u);
    std::filesystem::remove(notFont);
}

}  // namespace
