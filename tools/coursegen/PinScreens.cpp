// The narrated animation of a lesson: each of its syllables pops up and is spoken on the frame it
// appears, the animation stops at its row's stop frame, and a short coda plays on if the child
// presses play there, before the timeline wraps to frame 1.
#include <algorithm>
#include <stdexcept>

#include "NarratedArt.h"
#include "NarratedScreens.h"
#include "Speech.h"
#include "narrated/PlayerControls.h"

namespace coursegen {

namespace art = narrated_art;

namespace {

constexpr int kCodaFrames = 2 * art::kFps;

const narrated::PinRow& pinRow(std::string_view className) {
    for (const narrated::PinRow& row : narrated::pinRows())
        if (row.className == className) return row;
    throw std::logic_error("no narrated animation row for " + std::string(className));
}

// A little star that circles the stage for ever, as the screen file's own decoration.
std::string twinkle(ScreenBuilder& b) {
    Shape s;
    star(s, 0, 0, 22, 9, {.fill = palette::sun.hex(), .stroke = palette::orange.hex(), .strokeWidth = 2});
    Timeline t(72);
    t.place(b.shape("TwinkleStar", s), Place{.keys = {{36, {.y = -20, .rotation = 180}}, {72, {.rotation = 360}}}});
    return b.clip("Twinkle", t);
}

}  // namespace

std::vector<std::string> narrationOf(const course::Lesson& lesson) {
    std::vector<std::string> out;
    for (std::string_view sample : lesson.samples) {
        const auto arrow = sample.find("→");
        if (arrow != std::string_view::npos) sample = sample.substr(arrow + std::string_view("→").size());
        while (!sample.empty() && sample.front() == ' ') sample.remove_prefix(1);
        out.emplace_back(sample);
    }
    return out;
}

ScreenBuilder narratedAnimation(const course::Lesson& lesson, const course::ScreenEntry& entry) {
    const narrated::PinRow& row = pinRow(entry.className);
    ScreenBuilder b(std::string(entry.className));
    const int frames = row.stopFrame + kCodaFrames;
    Timeline& t = b.timeline();
    t = Timeline(frames);
    const Colour colour = art::lessonColour(lesson.number);
    t.place(art::background(b, "PinBackground", colour), 0, 0);
    art::titleBanner(b, t, lesson, colour);
    // Down by the controls, clear of the cards.
    t.place(twinkle(b), Place{.name = "zmbg_mc", .pose = {.x = 860, .y = 700}});

    // The pieces come one after another between the first second and the last second before the
    // stop frame, in up to four rows of cards.
    const std::vector<std::string> pieces = narrationOf(lesson);
    const int n = static_cast<int>(pieces.size());
    const int first = art::kFps, last = row.stopFrame - art::kFps;
    const int perRow = std::min(n, n > 8 ? 6 : 4);
    const double cardW = perRow > 4 ? 140 : 200, cardH = 110;
    for (int i = 0; i < n; ++i) {
        const int at = first + (last - first) * i / std::max(1, n);
        const std::string id = std::to_string(i + 1);
        Timeline card;
        card.place(art::cardShape(b, "PieceCard" + id, cardW, cardH, colour), 0, 0);
        for (const Content& c : art::cardContent(b, "PieceText" + id, pieces[static_cast<std::size_t>(i)], cardW, cardH, colour.darker(0.3)))
            card.place(c.symbol, c.place);
        const int line = i / perRow;
        const double x = art::centredInRow(i, n, perRow, cardW + 20);
        const double y = 180 + line * (cardH + 22);
        t.place(b.clip("Piece" + id, card), art::popIn(x, y, at, frames));
        t.sound(at, b.sound("Say" + id, speechFile(pieces[static_cast<std::size_t>(i)])));
    }

    // The coda: a big star rises over the cards and bows out.
    Shape bow;
    star(bow, 0, 0, 70, 30, {.fill = palette::sun.hex(), .stroke = palette::orange.hex(), .strokeWidth = 4});
    t.place(b.shape("CodaStar", bow),
            Place{.pose = {.x = 512, .y = 700, .scaleX = 0.2, .scaleY = 0.2},
                  .from = row.stopFrame + 1,
                  .to = frames,
                  .keys = {{frames, {.x = 512, .y = 380, .rotation = 144}}}});

    const art::Glyph glyphs[] = {art::Glyph::Play, art::Glyph::Pause, art::Glyph::Repeat};
    const char* names[] = {"_play", "_pause", "_repeat"};
    const Colour colours[] = {palette::green, palette::orange, palette::blue};
    for (int k = 0; k < 3; ++k) {
        t.place(art::controlButton(b, std::string("Control") + names[k], glyphs[k], colours[k]),
                Place{.name = names[k], .pose = {.x = 412.0 + 100 * k, .y = 700}});
    }
    t.place(art::controlButton(b, "BackControl", art::Glyph::Back, palette::red), Place{.name = "_back", .pose = {.x = 60, .y = 46}});
    return b;
}

}  // namespace coursegen
