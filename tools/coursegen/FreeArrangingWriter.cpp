// Free-arranging pages: round pinyin tokens in rows below the page's words and syllables, to be
// put anywhere the child likes.
#include "ActivityPageArt.h"
#include "ActivityPageWriters.h"
#include "LessonContent.h"
#include "pages/FreeArrangingPages.h"

namespace coursegen {

namespace {

// Gives null for a class that is not a free-arranging page, which freeArrangingPage() turns into
// an empty result.
const pages::FreeArrangingRow* rowOf(std::string_view className) {
    for (const pages::FreeArrangingRow& row : pages::freeArrangingPages())
        if (row.className == className) return &row;
    return nullptr;
}

// k counts from 1 and is part of every symbol name, so two tokens with the same text still get
// symbols of their own.
std::string token(ScreenBuilder& b, int k, const std::string& text) {
    const Colour colours[] = {palette::orange, palette::teal, palette::pink, palette::purple, palette::blue, palette::green};
    // Colours repeat after six: token 7 is orange again, like token 1.
    const Colour c = colours[(k - 1) % 6];
    const std::string n = std::to_string(k);
    Shape s;
    s.circle(2, 3, 38, {.fill = "#000000", .fillAlpha = 0.15});
    s.circle(0, 0, 38, {.fill = c.hex(), .stroke = c.darker(0.3).hex(), .strokeWidth = 3});
    s.circle(0, 0, 30, {.fill = "#ffffff", .fillAlpha = 0.9});
    Timeline t;
    t.place(b.shape("TokenFace" + n, s), 0, 0);
    // size() counts bytes, and a vowel with a tone mark takes two in UTF-8. So "shān" counts as 5
    // and gets the smaller type, while "shā" counts as 4 and keeps the larger.
    const Content label = centredText(b, "TokenText" + n, text, 0, 0, 58, {.size = text.size() > 4 ? 20.0 : 26.0, .bold = true,
                                                                           .color = c.darker(0.4).hex()});
    t.place(label.symbol, label.place);
    return b.clip("Token" + n, t);
}

}  // namespace

std::optional<ScreenBuilder> freeArrangingPage(const course::Lesson& lesson, const course::ScreenEntry& entry) {
    const pages::FreeArrangingRow* row = rowOf(entry.className);
    if (!row) return std::nullopt;
    const LessonContent& content = lessonContent(lesson.number);
    ScreenBuilder b = activityPageStart(lesson, entry);

    // The words and syllables the tokens can be laid beside.
    const auto textPlaces = grid(row->editorTexts, 4, 512, 250, 210, 100);
    for (int k = 0; k < row->editorTexts; ++k) {
        const Word& w = nth(content.words, static_cast<std::size_t>(k));
        pageText(b, w.characters + "  " + w.pinyin, textPlaces[k].first, textPlaces[k].second, 200, 26);
    }
    for (int k = 1; k <= row->textClips; ++k) {
        // Continues in the word list where the texts above stopped: after 8 texts, the first clip
        // takes the ninth word.
        const Word& w = nth(content.words, static_cast<std::size_t>(row->editorTexts + k - 1));
        b.timeline().place(textClip(b, "WordClip" + std::to_string(k), w.pinyin, 200, 26, palette::navy),
                           312 + (k - 1) * 400, 150);
    }
    // Nine tokens to a row at a spacing of 100; a token is 76 across, so neighbours start 24
    // apart.
    const auto itemPlaces = grid(row->items, 9, 512, 520, 100, 100);
    for (int k = 1; k <= row->items; ++k) {
        // Tokens show the sounds the lesson teaches, then its syllables.
        const std::size_t at = static_cast<std::size_t>(k - 1);
        // With 4 units, tokens 1 to 4 show them and token 5 shows the first syllable.
        const std::string& text =
            at < content.units.size() ? content.units[at] : nth(content.syllables, at - content.units.size());
        b.timeline().place(token(b, k, text), itemPlaces[at].first, itemPlaces[at].second, "a" + std::to_string(k));
    }
    // These three calls come after all the page's own content, in the same order as on the other
    // dragging pages.
    placeIdleClip(b);
    placeFrame(b, lesson, row->frame);
    placeFeedbackClips(b);
    return b;
}

}  // namespace coursegen
