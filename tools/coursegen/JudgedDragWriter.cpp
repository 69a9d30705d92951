// Judged dragging pages: pinyin cards below a row or two of drop places. Each place is a hidden
// slot over a bracketed blank with its label above, or, where the page has no texts of its own,
// over a card that carries the label. On category pages every item and slot is an instance of
// r1..r4, and items of one category share one look: the token of their category.
#include <algorithm>

#include "ActivityPageArt.h"
#include "ActivityPageWriters.h"
#include "LessonContent.h"
#include "pages/JudgedDragPages.h"

namespace coursegen {

namespace {

using boards::AcceptRule;

constexpr double kItemW = 84, kItemH = 60, kSlotW = 96, kSlotH = 76, kSlotDx = 130, kItemDx = 112;

struct Contents {
    std::vector<std::string> items;   // by item number from 1
    std::vector<std::string> labels;  // by slot number from 1
    std::vector<std::string> extras;  // further texts of the page, in the header
};

bool isWholeSyllableLesson(const LessonContent& c) { return c.units.front() == "zhi" || c.units.front() == "yi"; }

// A syllable without its tone mark: "mā" gives "ma".
std::string toneless(const std::string& syllable) {
    static const std::pair<const char*, const char*> marks[] = {
        {"ā", "a"}, {"á", "a"}, {"ǎ", "a"}, {"à", "a"}, {"ō", "o"}, {"ó", "o"}, {"ǒ", "o"}, {"ò", "o"},
        {"ē", "e"}, {"é", "e"}, {"ě", "e"}, {"è", "e"}, {"ī", "i"}, {"í", "i"}, {"ǐ", "i"}, {"ì", "i"},
        {"ū", "u"}, {"ú", "u"}, {"ǔ", "u"}, {"ù", "u"}, {"ǖ", "ü"}, {"ǘ", "ü"}, {"ǚ", "ü"}, {"ǜ", "ü"}};
    std::string out = syllable;
    for (const auto& [marked, plain] : marks)
        for (std::size_t at = out.find(marked); at != std::string::npos; at = out.find(marked))
            out.replace(at, std::string_view(marked).size(), plain);
    return out;
}

// The other lessons whose syllables split into an initial and a final, the nearest first: the
// earlier ones the child has met, then the later ones.
std::vector<int> otherLessons(int lesson) {
    std::vector<int> out;
    auto take = [&out](int l) {
        if (l != 25 && !isWholeSyllableLesson(lessonContent(l))) out.push_back(l);
    };
    for (int l = lesson - 1; l >= 1; --l) take(l);
    for (int l = lesson + 1; l <= 30; ++l) take(l);
    return out;
}

// The card and the place of each pair of a page on which card k belongs on place k. No two cards
// and no two places of a page say the same, so a card can only ever be right where it reads as its
// own syllable: a syllable split into the lesson's part (the card) and the rest (the place), each
// whole syllable onto its word, each toned syllable onto its plain letters and its tone. Where the
// lesson's own syllables run out of new parts, syllables of the other lessons fill the page.
std::vector<std::pair<std::string, std::string>> sameNumberPairs(const LessonContent& c, int lesson, int count) {
    std::vector<std::pair<std::string, std::string>> out;
    auto add = [&](const std::string& item, const std::string& label) {
        if (static_cast<int>(out.size()) >= count || item.empty() || label.empty()) return;
        for (const auto& [i, l] : out)
            if (i == item || l == label) return;
        out.emplace_back(item, label);
    };
    if (isWholeSyllableLesson(c)) {
        for (const Word& w : c.words) add(w.pinyin, w.characters);
        return out;
    }
    if (lesson == 25) {
        for (std::size_t k = 0; k < c.syllables.size(); ++k)
            add(c.syllables[k], toneless(c.syllables[k]) + " " + nth(c.units, k));
        return out;
    }
    // The lesson teaches initials when its first unit begins a syllable of it as its initial.
    const bool initials = std::any_of(c.syllables.begin(), c.syllables.end(),
                                      [&](const std::string& s) { return splitSyllable(s).first == c.units.front(); });
    auto addSyllable = [&](const std::string& s) {
        const auto [initial, final] = splitSyllable(s);
        initials ? add(initial, final) : add(final, initial);
    };
    for (const std::string& s : c.syllables) addSyllable(s);
    for (int other : otherLessons(lesson))
        for (const std::string& s : lessonContent(other).syllables) addSyllable(s);
    return out;
}

// The final of a syllable without its tone, with the ü that j, q, x and y write as u: "yún" gives
// "ün", "chūn" gives "un".
std::string plainFinal(const std::string& syllable) {
    const auto [initial, final] = splitSyllable(syllable);
    std::string plain = toneless(final);
    if (!plain.empty() && plain[0] == 'u' && (initial == "j" || initial == "q" || initial == "x" || initial == "y"))
        plain.replace(0, 1, "ü");
    return plain;
}

// A syllable built on `unit` (its initial or its whole final) that `taken` does not hold yet: from
// the lesson's own syllables, then from the nearest lessons'.
std::string syllableWith(const std::string& unit, int lesson, const std::vector<std::string>& taken) {
    std::vector<int> lessons{lesson};
    for (int other : otherLessons(lesson)) lessons.push_back(other);
    for (int l : lessons)
        for (const std::string& s : lessonContent(l).syllables)
            if ((splitSyllable(s).first == unit || plainFinal(s) == unit) &&
                std::find(taken.begin(), taken.end(), s) == taken.end())
                return s;
    return unit;
}

// The lesson's words, then those of the nearest lessons.
std::vector<const std::vector<Word>*> nearestWords(int lesson) {
    std::vector<const std::vector<Word>*> out{&lessonContent(lesson).words};
    for (int other : otherLessons(lesson)) out.push_back(&lessonContent(other).words);
    return out;
}

// What the cards and places of a page say, by its rule and its lesson.
Contents contents(const pages::JudgedDragRow& row, const course::Lesson& lesson) {
    const LessonContent& c = lessonContent(lesson.number);
    Contents out;
    const auto& rule = row.options.accept.rule;
    if (row.className == "jy1/2") {
        out.items = {"yī", "wū", "yú", "wǔ"};
        out.labels = {"i", "u", "ü", "u"};
        return out;
    }
    if (rule == AcceptRule::SameCategory) {
        for (int cat : row.itemCategories) out.items.push_back(nth(c.units, static_cast<std::size_t>(cat - 1)));
        for (int cat : row.slotCategories)
            out.labels.push_back(syllableWith(nth(c.units, static_cast<std::size_t>(cat - 1)), lesson.number, out.labels));
        if (row.className == "jy3/19") out.extras = {"ch", "ūn", "chūn"};
        return out;
    }
    if (rule == AcceptRule::SameNumber) {
        const int count = std::max(row.items, row.slots);
        for (const auto& [item, label] : sameNumberPairs(c, lesson.number, count)) {
            if (static_cast<int>(out.items.size()) < row.items) out.items.push_back(item);
            if (static_cast<int>(out.labels.size()) < row.slots) out.labels.push_back(label);
        }
        if (row.className == "jy3/4") out.extras = {"✓"};
        return out;
    }
    // Rules by slot or by item number: syllables on the cards, words at the places.
    for (int k = 0; k < row.items; ++k) out.items.push_back(nth(c.syllables, static_cast<std::size_t>(k)));
    // No two places say the same word, so the places a card is right on read unlike the others.
    // Lesson 16's page 3 names its places by words of two syllables; the others by words of one
    // syllable first, so that each keeps to one line on its place's card.
    const bool pairsFirst = row.className == "jy3/16";
    for (const bool twoSyllables : {pairsFirst, !pairsFirst})
        for (const std::vector<Word>* words : nearestWords(lesson.number))
            for (const Word& w : *words)
                if (static_cast<int>(out.labels.size()) < row.slots &&
                    (w.pinyin.find(' ') != std::string::npos) == twoSyllables &&
                    std::find(out.labels.begin(), out.labels.end(), w.pinyin) == out.labels.end())
                    out.labels.push_back(w.pinyin);
    return out;
}

// The one symbol of a category, r<category>: the token of the lesson's sound of that number.
std::string categorySymbol(ScreenBuilder& b, const course::Lesson& lesson, int category) {
    const std::string cls = "r" + std::to_string(category);
    if (b.has(cls)) return cls;
    const Colour colours[] = {palette::orange, palette::teal, palette::pink, palette::purple};
    const std::string& token = nth(lessonContent(lesson.number).units, static_cast<std::size_t>(category - 1));
    return cardClip(b, cls, token, kItemW, kItemH, colours[(category - 1) % 4], 28, palette::white);
}

std::string itemSymbol(ScreenBuilder& b, const course::Lesson& lesson, const pages::JudgedDragRow& row, const Contents& c,
                       int k) {
    const std::size_t at = static_cast<std::size_t>(k - 1);
    if (!row.itemCategories.empty()) return categorySymbol(b, lesson, row.itemCategories[at]);
    return cardClip(b, "Card" + std::to_string(k), c.items[at], kItemW, kItemH, palette::sun, 26);
}

// A slot of a category page is an instance of its category's symbol; the others are drop boxes,
// labelled on the one page whose slots stay visible.
std::string slotSymbol(ScreenBuilder& b, const course::Lesson& lesson, const pages::JudgedDragRow& row, const Contents& c,
                       int k) {
    const std::size_t at = static_cast<std::size_t>(k - 1);
    if (!row.slotCategories.empty()) return categorySymbol(b, lesson, row.slotCategories[at]);
    const bool shown = row.options.slotLook == boards::SlotLook::Shown;
    return cardClip(b, "Place" + std::to_string(k), shown ? c.labels[at] : "", kSlotW, kSlotH,
                    shown ? palette::white : palette::sky, 24, palette::navy);
}

}  // namespace

std::optional<ScreenBuilder> judgedDragPage(const course::Lesson& lesson, const course::ScreenEntry& entry) {
    const pages::JudgedDragRow* row = pages::judgedDragPage(entry.className);
    if (!row) return std::nullopt;
    const Contents c = contents(*row, lesson);
    ScreenBuilder b = activityPageStart(lesson, entry);
    Timeline& t = b.timeline();

    const int slotsPerRow = row->slots <= 7 ? row->slots : (row->slots + 1) / 2;
    const auto slotPlaces = grid(row->slots, slotsPerRow, 512, row->slots <= 7 ? 300 : 330, kSlotDx, 140);
    const int itemsPerRow = row->items <= 7 ? row->items : (row->items + 1) / 2;
    const auto itemPlaces = grid(row->items, itemsPerRow, 512, row->items <= 7 ? 580 : 560, kItemDx, 84);
    const bool shownSlots = row->options.slotLook == boards::SlotLook::Shown;

    // The page's texts: a label and a bracketed blank at each place where the count allows, then
    // the header's texts; labels that find no text of the page go on a card under the place.
    int texts = row->editorTexts;
    const bool blanks = texts >= 2 * row->slots;
    const bool labels = texts >= row->slots;
    for (int k = 1; k <= row->slots; ++k) {
        const auto [x, y] = slotPlaces[static_cast<std::size_t>(k - 1)];
        const std::string& label = c.labels[static_cast<std::size_t>(k - 1)];
        if (labels && !blanks && !shownSlots) {
            // No blank marks the hidden place: an outline under its label shows where the card goes.
            Shape outline;
            outline.rect(-kSlotW / 2, -kSlotH / 2, kSlotW, kSlotH, {.fill = "#ffffff", .fillAlpha = 0.6,
                         .stroke = palette::navy.lighter(0.5).hex(), .strokeWidth = 3}, 14);
            t.place(b.shape("PlaceOutline" + std::to_string(k), outline), x, y);
        }
        if (labels) {
            // A word of two syllables keeps to one line above its place.
            const bool longWord = std::count_if(label.begin(), label.end(), [](char ch) { return (ch & 0xC0) != 0x80; }) > 7;
            pageText(b, label, x, y - 62, kSlotDx - 8, longWord ? 20 : 26, palette::navy);
        } else if (!shownSlots) {
            t.place(cardClip(b, "Picture" + std::to_string(k), label, kSlotW, kSlotH, palette::white, 24, palette::navy), x, y);
        }
        if (blanks) pageText(b, "(      )", x, y, kSlotW, 30, palette::navy.lighter(0.3));
    }
    texts -= labels ? row->slots : 0;
    texts -= blanks ? row->slots : 0;
    std::vector<std::string> extras = c.extras;
    const LessonContent& content = lessonContent(lesson.number);
    for (std::size_t k = 0; static_cast<int>(extras.size()) < texts; ++k) extras.push_back(nth(content.words, k).characters);
    for (int k = 0; k < texts; ++k)
        pageText(b, extras[static_cast<std::size_t>(k)], 512 + (k - (texts - 1) / 2.0) * 110, 140, 104, 26);
    // More texts inside authored clips: a row under the header, or a column on the right where
    // two rows of places fill the middle.
    const bool twoRows = row->slots > 7;
    for (int k = 1; k <= row->textClips; ++k) {
        const Word& w = nth(content.words, static_cast<std::size_t>(k - 1));
        const double x = twoRows ? 900 : 180 + (k - 1) * 220, y = twoRows ? 230 + (k - 1) * 70 : 192;
        t.place(textClip(b, "ExampleClip" + std::to_string(k), w.characters + " " + w.pinyin, 180, 22, palette::navy), x, y);
    }

    for (int k = 1; k <= row->slots; ++k) {
        const auto [x, y] = slotPlaces[static_cast<std::size_t>(k - 1)];
        t.place(slotSymbol(b, lesson, *row, c, k), x, y, "b" + std::to_string(k));
    }
    for (int k = 1; k <= row->items; ++k) {
        const auto [x, y] = itemPlaces[static_cast<std::size_t>(k - 1)];
        t.place(itemSymbol(b, lesson, *row, c, k), x, y, "a" + std::to_string(k));
    }
    placeIdleClip(b);
    placeFrame(b, lesson, row->frame);
    placeFeedbackClips(b);
    return b;
}

}  // namespace coursegen
