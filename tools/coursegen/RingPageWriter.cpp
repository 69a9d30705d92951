// The ring page: a gold ring below six picture cards, each with its word in characters. The words
// that start with the lesson's first initial are the right cards.
#include "ActivityPageArt.h"
#include "ActivityPageWriters.h"
#include "LessonContent.h"
#include "pages/RingPage.h"

namespace coursegen {

namespace {

constexpr double kCardW = 140, kCardH = 180, kCardDx = 160;

const pages::RingPageRow* rowOf(std::string_view className) {
    for (const pages::RingPageRow& row : pages::ringPages())
        if (row.className == className) return &row;
    return nullptr;
}

// A small picture for each card, drawn above its word.
Shape picture(int k) {
    Shape s;
    const Colour colours[] = {palette::red, palette::blue, palette::purple, palette::orange, palette::teal, palette::pink};
    const Colour c = colours[(k - 1) % 6];
    switch ((k - 1) % 3) {
        case 0: s.circle(0, -30, 30, {.fill = c.hex(), .stroke = c.darker(0.3).hex(), .strokeWidth = 3}); break;
        case 1: star(s, 0, -30, 34, 15, {.fill = c.hex(), .stroke = c.darker(0.3).hex(), .strokeWidth = 3}); break;
        default: s.polygon({{0, -64}, {34, -4}, {-34, -4}}, {.fill = c.hex(), .stroke = c.darker(0.3).hex(), .strokeWidth = 3});
    }
    return s;
}

// A card at rest on frame 1, and marked on frame 2 by a green ring round it.
std::string targetCard(ScreenBuilder& b, int k) {
    const std::string n = std::to_string(k);
    // The mark stays inside the card's own gap to its neighbours.
    const double r = kCardW / 2 - 18, top = -kCardH / 2 + 18;
    Shape mark;
    mark.rect(-kCardW / 2 - 4, -kCardH / 2 - 4, kCardW + 8, kCardH + 8, {.stroke = palette::green.hex(), .strokeWidth = 6}, 22);
    mark.circle(r, top, 16, {.fill = palette::green.hex()});
    mark.path("M " + std::to_string(r - 8) + " " + std::to_string(top) + " L " + std::to_string(r - 2) + " " +
                  std::to_string(top + 6) + " L " + std::to_string(r + 8) + " " + std::to_string(top - 6),
              {.stroke = "#ffffff", .strokeWidth = 4});
    Timeline t(2);
    t.place(b.shape("CardFace" + n, card(kCardW, kCardH, palette::white, 20).add(picture(k))), 0, 0);
    t.place(b.shape("CardMark" + n, mark), Place{.from = 2, .to = 2});
    t.command(1, Command::Stop);
    return b.clip("PictureCard" + n, t);
}

std::string ring(ScreenBuilder& b) {
    Shape s;
    // A faint glint inside the band, so the child can take the ring by its middle too.
    s.circle(0, 0, 50, {.fill = palette::gold.hex(), .fillAlpha = 0.12});
    s.circle(0, 0, 50, {.stroke = "#b8860b", .strokeWidth = 16});
    s.circle(0, 0, 50, {.stroke = palette::gold.hex(), .strokeWidth = 11});
    s.path("M -30 -30 Q -12 -46 10 -48", {.stroke = "#fff3b0", .strokeWidth = 4});
    Timeline t;
    t.place(b.shape("RingShape", s), 0, 0);
    return b.clip("GoldRing", t);
}

}  // namespace

std::optional<ScreenBuilder> ringPage(const course::Lesson& lesson, const course::ScreenEntry& entry) {
    const pages::RingPageRow* row = rowOf(entry.className);
    if (!row) return std::nullopt;
    const LessonContent& content = lessonContent(lesson.number);
    ScreenBuilder b = activityPageStart(lesson, entry);
    // One row, close enough that a ring can meet two neighbours at once.
    const auto places = grid(row->targets, row->targets, 512, 330, kCardDx, 0);
    // Right cards show words with the lesson's first initial, the others words with the rest.
    std::vector<Word> right, wrong;
    for (const Word& w : content.words) (w.pinyin.rfind(content.units.front(), 0) == 0 ? right : wrong).push_back(w);
    std::size_t r = 0, w = 0;
    std::vector<Word> words;
    for (int k = 1; k <= row->targets; ++k) {
        const bool isRight = std::find(row->right.begin(), row->right.end(), k) != row->right.end();
        words.push_back(isRight ? nth(right, r++) : nth(wrong, w++));
    }
    for (int k = 1; k <= row->targets; ++k)
        b.timeline().place(targetCard(b, k), places[k - 1].first, places[k - 1].second, "a" + std::to_string(k));
    for (int k = 1; k <= row->editorTexts && k <= row->targets; ++k) {
        const Word& word = words[static_cast<std::size_t>(k - 1)];
        pageText(b, word.characters + "\n" + word.pinyin, places[k - 1].first, places[k - 1].second + 44, kCardW - 10, 24);
    }
    b.timeline().place(ring(b), 512, 580, std::string(row->ring));
    placeIdleClip(b);
    placeFrame(b, lesson, row->frame);
    placeFeedbackClips(b);
    return b;
}

}  // namespace coursegen
