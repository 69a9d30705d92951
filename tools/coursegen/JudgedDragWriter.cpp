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
        for (int k = 0; k < row.slots; ++k) out.labels.push_back(nth(c.syllables, static_cast<std::size_t>(k)));
        if (row.className == "jy3/19") out.extras = {"ch", "ūn", "chūn"};
        return out;
    }
    if (rule == AcceptRule::SameNumber) {
        // Syllables with an initial, so that each splits into the card and the label.
        std::vector<std::string> syllables;
        for (const auto& s : c.syllables)
            if (!splitSyllable(s).first.empty() || lesson.number == 25) syllables.push_back(s);
        for (int k = 0; k < std::max(row.items, row.slots); ++k) {
            const std::string& s = nth(syllables, static_cast<std::size_t>(k));
            const auto [initial, final] = splitSyllable(s);
            std::string item, label;
            if (lesson.number == 25) {  // each syllable onto the tone mark it carries
                item = s;
                label = nth(c.units, static_cast<std::size_t>(k));
            } else if (isWholeSyllableLesson(c)) {  // each whole syllable onto the word it names
                item = s;
                label = nth(c.words, static_cast<std::size_t>(k)).characters;
            } else if (std::find(c.units.begin(), c.units.end(), initial) != c.units.end()) {
                item = initial;
                label = final;
            } else {
                item = final;
                label = initial;
            }
            if (k < row.items) out.items.push_back(item);
            if (k < row.slots) out.labels.push_back(label);
        }
        if (row.className == "jy3/4") out.extras = {"✓"};
        return out;
    }
    // Rules by slot or by item number: syllables on the cards, words at the places.
    for (int k = 0; k < row.items; ++k) out.items.push_back(nth(c.syllables, static_cast<std::size_t>(k)));
    for (int k = 0; k < row.slots; ++k) out.labels.push_back(nth(c.words, static_cast<std::size_t>(k)).pinyin);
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
        if (labels) {
            pageText(b, label, x, y - 62, kSlotDx - 8, 26, palette::navy);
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
