/*
 * Builds the clips that write out pinyin step by step: a player that runs through several
 * sections, and the single cards of a chain. The row passed in supplies the frame numbers, while
 * the tables here supply the syllables, looked up by the row's clip class. Both builders add their
 * pieces to the shared ScreenBuilder under a prefix made from that class, lay them on a local
 * Timeline, and register it last under the class name itself. A new row therefore needs a matching
 * table entry, and each class can be built only once per screen.
 */
#include "SectionClips.h"

#include <algorithm>
#include <map>
#include <vector>

#include "Art.h"
#include "PinyinLetters.h"
#include "Tones.h"
#include "WritingAnimation.h"

namespace coursegen::writingart {

namespace {

constexpr double kCardW = 760, kCardH = 470;  // the section player's card, centred on its place

// What each section of a player shows: parts that slide together (or a tone), then the syllable.
struct SectionContent {
    std::vector<std::string> parts;  // "b", "ā"; empty for a tone section
    std::string syllable;
    // 0 marks a section made of parts; 1 to 4 select a contour and a pitch sound.
    int tone = 0;  // a tone section opens with its pitch contour
};

// Throws std::out_of_range for a class that is not listed. Each list needs at least as many
// entries as its row has sections, because sectionPlayer pairs them by index.
const std::vector<SectionContent>& contentOf(std::string_view clipClass) {
    static const std::map<std::string_view, std::vector<SectionContent>> all = {
        {"SectionPlayer/25", {{{}, "mā", 1}, {{}, "má", 2}, {{}, "mǎ", 3}, {{}, "mà", 4}}},
        {"SectionPlayer/26", {{{"b", "ā"}, "bā", 0}, {{"p", "ó"}, "pó", 0}, {{"m", "ǎ"}, "mǎ", 0}}},
        {"SectionPlayer/27", {{{"g", "u", "ā"}, "guā", 0}, {{"h", "u", "ā"}, "huā", 0}, {{"x", "i", "ā"}, "xiā", 0}}},
    };
    return all.at(clipClass);
}

// The pitch contour of a tone on the five-level scale, drawn in a box of w by h.
Shape contour(int tone, double w, double h) {
    // Each point is a fraction of the width and a level from 1 (low) to 5 (high), with the tones
    // in order from 1.
    static const std::vector<std::pair<double, double>> levels[] = {
        {{0, 5}, {1, 5}}, {{0, 3}, {1, 5}}, {{0, 2}, {0.5, 1}, {1, 4}}, {{0, 5}, {1, 1}}};
    Shape s;
    for (int l = 1; l <= 5; ++l) {
        // Level 5 lies at y 0 and level 1 at y h, as y grows downwards; with h 120, level 3 is at
        // 120 - 2 * 30 = 60.
        const double y = h - (l - 1) * h / 4;
        s.path("M 0 " + std::to_string(y) + " L " + std::to_string(w) + " " + std::to_string(y),
               {.stroke = "#c9d6ea", .strokeWidth = 1.5});
    }
    // In the 220 by 120 box, tone 2 runs from (0, 60) to (220, 0).
    std::string d;
    for (const auto& [x, level] : levels[tone - 1])
        d += (d.empty() ? "M " : " L ") + std::to_string(x * w) + " " + std::to_string(h - (level - 1) * h / 4);
    s.path(d, {.stroke = palette::orange.hex(), .strokeWidth = 10});
    return s;
}

std::string stepButton(ScreenBuilder& b, const std::string& name, bool forward) {
    Shape arrow = arrowLeftGlyph(34, palette::white);
    // Both directions use the same glyph; a scaleX of -1 mirrors it for the forward button.
    const Content a{b.shape(name + "Arrow", arrow), Place{.pose = {.scaleX = forward ? -1.0 : 1.0}}};
    return pushButton(b, name, {.width = 84, .height = 60, .radius = 20, .colour = palette::blue}, {a});
}

}  // namespace

std::string sectionPlayer(ScreenBuilder& b, const writing::SectionPlayerRow& row) {
    // "SectionPlayer/25" gives the id 25 and the prefix Player25, which keeps the symbols of
    // several players on one screen apart.
    const std::string id = std::string(row.clipClass.substr(row.clipClass.find('/') + 1));
    const std::string prefix = "Player" + id;
    const auto& content = contentOf(row.clipClass);
    Timeline t(row.frames);
    Shape card;
    card.rect(-kCardW / 2, -kCardH / 2, kCardW, kCardH, {.fill = "#ffffff", .stroke = "#b9c6d9", .strokeWidth = 3}, 28);
    t.place(b.shape(prefix + "Card", card), Place{.to = row.frames});

    const int sections = static_cast<int>(row.sections.size());
    for (int k = 1; k <= sections; ++k) {
        const writing::Section& s = row.sections[static_cast<std::size_t>(k - 1)];
        // A section's span starts right after the previous stop, so the spans meet without gap or
        // overlap: a stop at 60 makes the next section start at 61.
        const int from = k == 1 ? 1 : row.sections[static_cast<std::size_t>(k - 2)].stopFrame + 1;
        const int to = s.stopFrame;
        const SectionContent& c = content[static_cast<std::size_t>(k - 1)];
        // The label sits on the action frame, which need not be the first frame of the span.
        t.label("f" + std::to_string(k), s.actionFrame);
        const std::string name = prefix + "S" + std::to_string(k);
        int writeFrom = s.actionFrame + 12;
        if (c.tone) {
            t.place(b.shape(name + "Contour", contour(c.tone, 220, 120)), Place{.pose = {.x = -110, .y = -200}, .from = from, .to = to});
            t.sound(s.actionFrame, b.sound(name + "Pitch", toneFile("pitch" + std::to_string(c.tone))));
            writeFrom = s.actionFrame + 30;
        } else {
            // The parts slide together, then the syllable they make is written under them.
            const double gap = 110, left = -gap * (static_cast<double>(c.parts.size()) - 1) / 2;
            for (std::size_t i = 0; i < c.parts.size(); ++i) {
                const Content part = centredText(b, name + "Part" + std::to_string(i + 1), c.parts[i], 0, 0, 100,
                                                 {.size = 54, .bold = true, .color = palette::blue.hex()});
                // With three parts `left` is -110, so they start at x -200, -50 and 100 and end at
                // -105, -50 and 5. The spacing shrinks from 150 to 55 around a middle part that
                // stays still; the -50 is half the text width of 100.
                const double x0 = left + gap * static_cast<double>(i) - 50 + (static_cast<double>(i) - 1) * 40;
                const double x1 = left * 0.5 + gap * 0.5 * static_cast<double>(i) - 50;
                // The single key makes the slide: the pose moves linearly from the first frame of
                // the span and arrives ten frames before the writing starts.
                t.place(part.symbol, Place{.pose = {.x = x0, .y = -200}, .from = from, .to = to,
                                           .keys = {{s.actionFrame + 30, {.x = x1, .y = -200}}}});
            }
            writeFrom = s.actionFrame + 40;
        }
        const double unit = 62, width = writtenWidth(c.syllable, unit);
        // Starting at minus half the measured width centres the syllable on the card.
        writeOut(b, t, {.name = name, .pinyin = c.syllable, .at = {.x = -width / 2, .baseline = 60, .unit = unit},
                        .from = from, .to = to, .firstStroke = writeFrom, .strokeFrames = 14});
    }
    if (row.frames > row.sections.back().stopFrame) {
        // After the last wired section: all syllables together, stopped by its own authored stop.
        const int from = row.sections.back().stopFrame + 1;
        // The recap takes the next label number, so a player with four sections gets f5 here.
        t.label("f" + std::to_string(sections + 1), from);
        std::string all;
        // The recap text joins the whole content list; for player 25 it is "mā má mǎ mà".
        for (const SectionContent& c : content) all += (all.empty() ? "" : " ") + c.syllable;
        const double unit = 52, width = writtenWidth(all, unit);
        writeOut(b, t, {.name = prefix + "Recap", .pinyin = all, .at = {.x = -width / 2, .baseline = 40, .unit = unit},
                        .from = from, .to = row.frames, .strokeFrames = 10});
        t.command(row.frames, Command::Stop);
    }
    // `_next` over every section that has a following one, `_prev` over every one after the first.
    const int lastNext = sections >= 2 ? row.sections[static_cast<std::size_t>(sections - 1)].stopFrame : 0;
    // With stops at 50 and 100, `_next` lasts to 100 if a recap follows and to 50 if none does,
    // since the last section then has nothing after it.
    const int nextTo = row.frames > row.sections.back().stopFrame ? lastNext : row.sections[static_cast<std::size_t>(sections - 2)].stopFrame;
    t.place(stepButton(b, prefix + "Next", true), Place{.name = "_next", .pose = {.x = 320, .y = 190}, .from = 1, .to = nextTo});
    // `_prev` appears at the second section's action frame, not at the start of its span, and
    // stays through the recap. Reading sections[1] means a row must have at least two sections.
    t.place(stepButton(b, prefix + "Prev", false),
            Place{.name = "_prev", .pose = {.x = -320, .y = 190}, .from = row.sections[1].actionFrame, .to = row.frames});
    return b.clip(std::string(row.clipClass), t);
}

std::string sectionChainClip(ScreenBuilder& b, const writing::SectionChainRow& row) {
    static const std::map<std::string_view, std::string> words = {
        {"as1/28", "xué xiào"}, {"as2/28", "péng you"}, {"as3/28", "lǎo shī"},
        {"as1/29", "wǒ"},       {"as2/29", "ài"},       {"as3/29", "xué xí"},
    };
    const std::string id(row.clipClass);
    std::string prefix = "Chain" + id;
    // "as1/28" becomes the prefix Chainas1_28. The class must contain a slash, as the result of
    // find is used as an index unchecked.
    prefix[prefix.find('/')] = '_';
    Timeline t(row.stopFrame);
    constexpr double w = 300, h = 420;
    Shape dim;
    dim.rect(-w / 2, -h / 2, w, h, {.fill = "#e6ebf2", .stroke = "#b9c6d9", .strokeWidth = 3}, 24);
    // Frame 1 is the resting state, a dim card with its position number; everything placed from
    // frame 2 on belongs to the lit state.
    t.place(b.shape(prefix + "Rest", dim), Place{.from = 1, .to = 1});
    const Content number = centredText(b, prefix + "Number", std::to_string(row.position), 0, 0, 120,
                                       {.size = 96, .bold = true, .color = "#b9c6d9"});
    t.place(number.symbol, Place{.pose = number.place.pose, .from = 1, .to = 1});
    Shape lit;
    lit.rect(-w / 2, -h / 2, w, h, {.fill = "#ffffff", .stroke = palette::orange.hex(), .strokeWidth = 4}, 24);
    t.place(b.shape(prefix + "Card", lit), Place{.from = 2, .to = row.stopFrame});
    // A class without an entry in the table throws std::out_of_range here.
    const std::string& text = words.at(row.clipClass);
    // The width at unit 1 gives the largest unit that fits 230 pixels, capped at 40. A text 10
    // wide gets unit 23, one 5 wide would get 46 and is held to 40. This relies on the width
    // growing in proportion to the unit.
    const double unit = std::min(40.0, (w - 70) / writtenWidth(text, 1)), width = writtenWidth(text, unit);
    writeOut(b, t, {.name = prefix, .pinyin = text, .at = {.x = -width / 2, .baseline = 10, .unit = unit}, .from = 2,
                    .to = row.stopFrame, .firstStroke = 12, .strokeFrames = 12});
    // A chain has three positions: the first card gets only `_next`, the last only `_prev`, the
    // middle one both. Neither exists on frame 1, so a resting card offers no buttons.
    if (row.position < 3)
        t.place(stepButton(b, prefix + "Next", true), Place{.name = "_next", .pose = {.x = 80, .y = 160}, .from = 2, .to = row.stopFrame});
    if (row.position > 1)
        t.place(stepButton(b, prefix + "Prev", false), Place{.name = "_prev", .pose = {.x = -80, .y = 160}, .from = 2, .to = row.stopFrame});
    return b.clip(id, t);
}

}  // namespace coursegen::writingart
