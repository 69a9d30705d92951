// Click-to-choose pages: cards or buttons in a row or grid. A clip item that can be marked shows a
// tick on its frame 2; a companion is empty on frame 1 and, from frame 2, grows into its word and
// stops there. The page's static texts are exactly as many as its row counts.
#include <stdexcept>
#include <vector>

#include "ActivityPageArt.h"
#include "ActivityPageWriters.h"
#include "LessonContent.h"
#include "pages/ChoicePages.h"

namespace coursegen {

namespace {

using boards::ItemKind;
using boards::MarkRight;
using boards::RevealClip;

struct Contents {
    std::vector<std::string> items;       // by item number from 1
    std::vector<std::string> companions;  // by item number from 1, "" where none
    std::vector<std::string> texts;       // the page's static texts
    std::string prompt;                   // a text inside an idle clip, on pages without texts of their own
    int perRow = 6;
};

// The choice page that lesson 1 has and lessons 3 to 21 show with their own syllables: two wrong
// items, then four right ones.
Contents findTheRightSyllables(const course::Lesson& lesson) {
    struct Six {
        int lesson;
        std::vector<std::string> items;
    };
    static const std::vector<Six> kSix = {
        {1, {"a", "o", "ā", "á", "ǎ", "à"}},          {3, {"dà", "gē", "bā", "pó", "mǎ", "fó"}},
        {5, {"bā", "hé", "dà", "tǔ", "nǚ", "lù"}},     {6, {"mǎ", "dì", "gē", "kě", "hé", "hǔ"}},
        {7, {"lǜ", "nǚ", "jú", "qù", "xū", "qī"}},     {14, {"bái", "fēi", "hǎo", "dōu", "liú", "māo"}},
        {18, {"mén", "lín", "chūn", "lún", "qún", "yún"}}, {21, {"fāng", "fēng", "xīng", "hóng", "dōng", "tíng"}},
    };
    const LessonContent& c = lessonContent(lesson.number);
    Contents out;
    for (const Six& s : kSix)
        if (s.lesson == lesson.number) out.items = s.items;
    if (out.items.empty()) throw std::logic_error("no choice items for lesson " + std::to_string(lesson.number));
    out.texts = {"ˉ", "ˊ", "ˇ", "ˋ"};
    for (std::size_t k = 0; k < 3; ++k) out.texts.push_back(nth(c.units, k));
    for (std::size_t k = 0; k < 3; ++k) out.texts.push_back(nth(c.syllables, k));
    return out;
}

Contents contentsOf(const pages::ChoiceRow& row, const course::Lesson& lesson) {
    const std::string_view cls = row.className;
    if (cls == "jy2/1") return findTheRightSyllables(lesson);
    if (cls == "jy5/19")
        return {{"chūn", "fāng", "tiān", "xīng", "yún", "hǎo", "dōu", "lín"}, {}, {"bān", "mén", "xīn", "qún"}, {}, 4};
    if (cls == "jy7/19")
        return {{"春天", "云朵", "春天", "云朵", "大门", "森林"}, {}, {"1", "2", "3", "chūn tiān", "yún duǒ", "sēn lín", "xuǎn yi xuǎn"}, {}, 2};
    if (cls == "jy1/22")
        return {{"zhi", "chi", "shi", "ri", "zh", "ch"}, {"知 zhī", "吃 chī", "狮 shī", "日 rì"}, {}, "整体认读  zhěng tǐ rèn dú", 6};
    if (cls == "jy1/25")
        return {{"mā", "bā", "má", "mǎ", "mà", "bá", "bǎ", "bà", "ná", "nǎ", "nà"}, {"妈 mā", "八 bā"}, {}, "第一声  dì yī shēng", 6};
    if (cls == "jy2/26")
        return {{"b + ā", "p + à", "m + ǎ", "f + ú", "d + à", "t + ù", "n + á", "b + ǐ"}, {"八 bā", "怕 pà"}, {}, "bā    pà", 4};
    if (cls == "jy1/28") {
        Contents out;
        out.perRow = 4;
        if (lesson.number == 30) {
            out.items = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p"};
            out.texts = {"zì", "mǔ", "pīn", "yīn", "xué", "xí", "hǎo", "A"};
        } else {
            out.items = {"xué", "xiào", "péng", "you", "lǎo", "shī", "tóng", "shū",
                         "bāo", "běn", "zì", "huà", "qiān", "bǐ", "kè", "zhuō"};
            out.texts = {"wǒ", "men", "de", "xué", "xiào", "hěn", "měi", "A"};
        }
        // The right cell is a10: below a6, right of a9.
        out.texts.push_back("它在 " + out.items[5] + " 的下面，" + out.items[8] + " 的右边。");
        return out;
    }
    throw std::logic_error("no choice contents for " + std::string(cls));
}

std::string tickSymbol(ScreenBuilder& b) {
    if (b.has("TickOnItem")) return "TickOnItem";
    Shape s;
    s.circle(0, 0, 20, {.fill = palette::green.hex(), .stroke = "#ffffff", .strokeWidth = 3});
    s.path("M -10 0 L -3 8 L 11 -8", {.stroke = "#ffffff", .strokeWidth = 5});
    return b.shape("TickOnItem", s);
}

// A card clip; with a mark, frame 2 shows a tick in its corner and the clip rests on frame 1.
std::string itemClip(ScreenBuilder& b, const std::string& name, const std::string& text, double w, double h, bool markable) {
    Timeline t(markable ? 2 : 1);
    t.place(b.shape(name + "Card", card(w, h, palette::white)), 0, 0);
    const Content c = centredText(b, name + "Text", text, 0, 0, w - 8, {.size = 30, .bold = true, .color = palette::ink.hex()});
    t.place(c.symbol, c.place);
    if (markable) {
        t.place(b.shape(name + "Ring", Shape().rect(-w / 2 - 4, -h / 2 - 4, w + 8, h + 8,
                                                     {.stroke = palette::green.hex(), .strokeWidth = 5}, 16)),
                Place{.from = 2, .to = 2});
        t.place(tickSymbol(b), Place{.pose = {.x = w / 2 - 6, .y = -h / 2 + 6}, .from = 2, .to = 2});
        t.command(1, Command::Stop);
    }
    return b.clip(name, t);
}

// Empty on frame 1, where it stops; from frame 2 a star with the word under it grows to its size and stops
// on the last frame.
std::string companionClip(ScreenBuilder& b, const std::string& name, const std::string& word) {
    constexpr int frames = 10;
    Shape burst;
    star(burst, 0, 0, 56, 26, {.fill = palette::sun.hex(), .stroke = palette::orange.hex(), .strokeWidth = 3});
    Timeline inner;
    inner.place(b.shape(name + "Star", burst), 0, 0);
    const Content c = centredText(b, name + "Word", word, 0, 74, 150, {.size = 24, .bold = true, .color = palette::navy.hex()});
    inner.place(c.symbol, c.place);
    const std::string grown = b.clip(name + "Look", inner);
    Timeline t(frames);
    t.place(grown, Place{.pose = {.scaleX = 0.2, .scaleY = 0.2}, .from = 2, .to = frames, .keys = {{7, {}}}});
    t.command(1, Command::Stop).command(frames, Command::Stop);
    return b.clip(name, t);
}

}  // namespace

std::optional<ScreenBuilder> choicePage(const course::Lesson& lesson, const course::ScreenEntry& entry) {
    const pages::ChoiceRow* row = pages::choicePage(entry.className);
    if (!row) return std::nullopt;
    const Contents c = contentsOf(*row, lesson);
    const int n = row->items.count;
    if (static_cast<int>(c.items.size()) != n || static_cast<int>(c.texts.size()) != row->editorTexts)
        throw std::logic_error("choice page " + std::string(row->className) + ": contents do not match its row");
    ScreenBuilder b = activityPageStart(lesson, entry);
    Timeline& t = b.timeline();

    // The texts: one row under the header, or the sentence under a row of syllables.
    const int texts = static_cast<int>(c.texts.size());
    const bool sentence = row->className == "jy1/28";
    const int inRow = sentence ? texts - 1 : texts;
    // Narrow enough that the row ends before the idle sign in the top right.
    const double textDx = inRow > 8 ? 84 : inRow > 6 ? 100 : 120;
    // Equal columns, unless a text is too long for its share: then each column is as wide as its
    // text, so numbers beside words leave the words room.
    std::vector<double> columns(static_cast<std::size_t>(inRow), textDx);
    double natural = 0;
    bool tooLong = false;
    for (int k = 0; k < inRow; ++k) {
        const double w = textWidth(c.texts[static_cast<std::size_t>(k)], 28, true);
        tooLong = tooLong || w > textDx - 6;
        natural += w + 12;
    }
    if (tooLong)
        for (int k = 0; k < inRow; ++k)
            columns[static_cast<std::size_t>(k)] =
                (textWidth(c.texts[static_cast<std::size_t>(k)], 28, true) + 12) * inRow * textDx / natural;
    double left = 512 - inRow * textDx / 2;
    for (int k = 0; k < inRow; ++k) {
        const double w = columns[static_cast<std::size_t>(k)];
        pageText(b, c.texts[static_cast<std::size_t>(k)], left + w / 2, 150, w - 6, 28, palette::navy);
        left += w;
    }
    if (sentence) pageText(b, c.texts.back(), 512, 205, 800, 26, palette::ink);
    if (!c.prompt.empty()) t.place(textClip(b, "PromptClip", c.prompt, 500, 30, palette::navy), 512, 150);

    const bool buttons = row->items.kind == ItemKind::Button;
    const bool marks = row->options.markRight == MarkRight::Yes;
    const double w = n > 8 ? 110 : 130, h = n > 8 ? 72 : 90;
    const double top = sentence ? 300 : 280;
    const int perRow = c.perRow;
    const int rows = (n + perRow - 1) / perRow;
    const double dy = rows > 2 ? 100 : 130;
    const auto places = grid(n, perRow, 512, top + (rows - 1) * dy / 2, w + 30, dy);
    for (int k = 1; k <= n; ++k) {
        const std::string id = std::to_string(k);
        const std::string& text = c.items[static_cast<std::size_t>(k - 1)];
        const auto [x, y] = places[static_cast<std::size_t>(k - 1)];
        std::string symbol;
        if (buttons) {
            const Content label = centredText(b, "ItemText" + id, text, 0, 0, w - 8, {.size = 28, .bold = true, .color = "#ffffff"});
            symbol = pushButton(b, "ItemButton" + id, {.width = w, .height = h, .radius = 18, .colour = palette::blue}, {label});
        } else {
            symbol = itemClip(b, "Item" + id, text, w, h, marks && row->options.rightItems.contains(k));
        }
        t.place(symbol, x, y, "a" + id);
    }
    if (row->options.revealClip == RevealClip::Yes) {
        // Each right item's companion stands below it.
        for (int k = 1; k <= n; ++k) {
            if (!row->options.rightItems.contains(k)) continue;
            const std::string id = std::to_string(k);
            const auto [x, y] = places[static_cast<std::size_t>(k - 1)];
            const std::string& word = c.companions.at(static_cast<std::size_t>(k - 1));
            t.place(companionClip(b, "Companion" + id, word), x, std::min(600.0, y + dy * rows + 40), "mc" + id);
        }
    }
    placeIdleClip(b);
    placeFrame(b, lesson, row->frame);
    placeFeedbackClips(b);
    return b;
}

}  // namespace coursegen
