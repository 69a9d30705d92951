// Every judged dragging page of the course, with its answer key written out as the course gives it:
// every item dropped alone on every slot, on every lesson's file of each page.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <cstring>
#include <sstream>

#include "PagePlayer.h"
#include "runtime/Container.h"
#include "runtime/Leaves.h"

namespace {

// "1: a1, a2; 2: a3..a5" gives the category of each numbered piece.
std::map<int, int> categories(const std::string& table) {
    std::map<int, int> out;
    std::stringstream groups(table);
    std::string group;
    while (std::getline(groups, group, ';')) {
        const auto colon = group.find(':');
        const int category = std::stoi(group.substr(0, colon));
        std::stringstream names(group.substr(colon + 1));
        std::string name;
        while (std::getline(names, name, ',')) {
            const auto dots = name.find("..");
            const int first = std::stoi(name.substr(name.find_first_of("0123456789")));
            const int last = dots == std::string::npos ? first : std::stoi(name.substr(dots + 3));
            for (int k = first; k <= last; ++k) out[k] = category;
        }
    }
    return out;
}

using Rule = std::function<bool(int item, int slot)>;

Rule sameNumber() {
    return [](int item, int slot) { return item == slot; };
}
Rule slotIn(std::vector<int> set) {
    return [set](int, int slot) { return std::find(set.begin(), set.end(), slot) != set.end(); };
}
Rule slotBut(int except) {
    return [except](int, int slot) { return slot != except; };
}
Rule sameCategory(const std::string& items, const std::string& slots) {
    return [a = categories(items), b = categories(slots)](int item, int slot) { return a.at(item) == b.at(slot); };
}

struct Key {
    const char* className;
    std::vector<int> lessons;
    int page, items, slots;
    Rule right;
    bool returnHome;  // a wrong drop sends the item home; otherwise it rests where it was dropped
    bool hand;        // the pointer shows a hand while an item is held
};

const std::vector<Key>& keys() {
    static const std::vector<Key> all = {
        {"jy1/2", {2}, 1, 4, 4,
         [](int item, int slot) {
             const std::map<int, std::vector<int>> lists = {{1, {1}}, {2, {2, 4}}, {3, {3}}, {4, {2, 4}}};
             const auto& l = lists.at(slot);
             return std::find(l.begin(), l.end(), item) != l.end();
         },
         false, true},
        {"jy2/4", {4}, 2, 6, 6, sameCategory("1: a1, a2, a3; 2: a4, a5, a6", "1: b3, b4, b6; 2: b1, b2, b5"), false, true},
        {"jy3/4", {4}, 3, 3, 3, sameNumber(), false, true},
        {"jy2/9", {9, 10, 13, 15, 20, 22, 25}, 2, 6, 6, sameNumber(), false, true},
        {"jy2/16", {16}, 2, 6, 6, sameNumber(), false, true},
        {"jy3/16", {16}, 3, 6, 6, slotIn({1, 2, 3}), true, false},
        {"jy4/16", {16}, 4, 8, 8, slotBut(8), true, false},
        {"jy5/16", {16}, 5, 14, 12,
         sameCategory("1: a1..a6; 2: a7, a13, a14; 3: a8, a9, a10; 4: a11, a12",
                      "1: b1, b2, b4, b6, b7; 2: b8, b11, b12; 3: b3, b5, b9; 4: b10"),
         true, false},
        {"jy1/17", {17}, 1, 4, 4, sameNumber(), false, true},
        {"jy3/19", {19}, 3, 6, 6, sameCategory("1: a1; 2: a2; 3: a3; 4: a4, a5, a6", "1: b3; 2: b1; 3: b5; 4: b2, b4, b6"),
         false, false},
        {"jy3/24", {24}, 3, 8, 8, sameNumber(), false, true},
        {"jy5/24", {24}, 5, 4, 4, sameNumber(), false, true},
        {"jy1/26", {26}, 1, 5, 7, slotIn({1, 2, 3, 4}), true, false},
        {"jy1/27", {27}, 1, 4, 4, slotBut(4), true, true},
    };
    return all;
}

// What a child sees of an element: the texts drawn inside it, and the symbol it is an instance of
// where it carries no text.
std::string texts(const rt::Element& e) {
    if (const auto* text = dynamic_cast<const rt::StaticText*>(&e)) return text->def().text + "|";
    std::string out;
    if (const auto* box = dynamic_cast<const rt::Container*>(&e))
        for (const rt::ElementPtr& child : box->children()) out += texts(*child);
    return out;
}
std::string look(const rt::Element& e) {
    const std::string drawn = texts(e);
    return drawn.empty() ? e.className() : drawn;
}

// What a place says: its own texts where it is shown, the page's text just above it, or the texts
// of a card lying under it.
std::string label(fixture::PagePlayer& p, const rt::Element& slot) {
    const rt::Point at = p.stagePoint(slot);
    std::string out = slot.visible() ? texts(slot) : "";
    for (const rt::ElementPtr& e : p.screen()->children()) {
        const std::string said = texts(*e);
        if (e.get() == &slot || said.empty() || said.find('(') != std::string::npos) continue;
        if (e->name().size() > 1 && (e->name()[0] == 'a' || e->name()[0] == 'b') && std::isdigit(e->name()[1])) continue;
        const rt::Box box = e->bounds();
        const bool under = box.contains(at);
        const bool above = dynamic_cast<const rt::StaticText*>(e.get()) && box.minX <= at.x && at.x <= box.maxX &&
                           box.maxY <= at.y && at.y - box.maxY < 60;
        if (under || above) out += said;
    }
    return out;
}

std::string a(int k) { return "a" + std::to_string(k); }
std::string b(int k) { return "b" + std::to_string(k); }

}  // namespace

TEST(JudgedDragPages, EveryItemOnEverySlotMeetsItsAnswerKey) {
    fixture::PagePlayer p;
    ASSERT_TRUE(p.started);
    for (const Key& key : keys()) {
        for (int lesson : key.lessons) {
            for (int item = 1; item <= key.items; ++item) {
                SCOPED_TRACE(std::string(key.className) + " in lesson " + std::to_string(lesson) + ", item " + a(item));
                ASSERT_TRUE(p.open(lesson, key.page));
                ASSERT_EQ(p.screen()->className(), key.className);
                const rt::Point home = p.stagePoint(*p.get(a(item)));
                for (int slot = 1; slot <= key.slots; ++slot) {
                    p.player.clearTrace();
                    const rt::Point on = p.stagePoint(*p.get(b(slot)));
                    p.dropOn(a(item), b(slot));
                    const bool right = key.right(item, slot);
                    EXPECT_EQ(p.rights(), right ? 1 : 0) << "on " << b(slot);
                    EXPECT_EQ(p.wrongs(), right ? 0 : 1) << "on " << b(slot);
                    const rt::Point end = !right && key.returnHome ? home : on;
                    EXPECT_EQ(p.stagePoint(*p.get(a(item))), end) << "on " << b(slot);
                }
            }
        }
    }
}

TEST(JudgedDragPages, SlotsAreHiddenOrShownAndNoHomeMeetsASlot) {
    fixture::PagePlayer p;
    for (const Key& key : keys()) {
        for (int lesson : key.lessons) {
            SCOPED_TRACE(std::string(key.className) + " in lesson " + std::to_string(lesson));
            ASSERT_TRUE(p.open(lesson, key.page));
            const bool shown = std::string(key.className) == "jy1/26";
            for (int slot = 1; slot <= key.slots; ++slot) EXPECT_EQ(p.get(b(slot))->visible(), shown) << b(slot);
            // A press and release where each item lies at entry is a drop there: it meets no slot.
            for (int item = 1; item <= key.items; ++item) {
                const rt::Point home = p.stagePoint(*p.get(a(item)));
                p.player.drag(home, home, 1);
                EXPECT_EQ(p.stagePoint(*p.get(a(item))), home) << a(item);
            }
            EXPECT_EQ(p.rights() + p.wrongs(), 0);
        }
    }
}

TEST(JudgedDragPages, PointerShapeByPage) {
    fixture::PagePlayer p;
    for (const Key& key : keys()) {
        SCOPED_TRACE(key.className);
        ASSERT_TRUE(p.open(key.lessons.front(), key.page));
        p.player.stage().setPointerShape(rt::PointerShape::Auto);
        const rt::Point at = p.stagePoint(*p.get("a1"));
        p.player.move(at);
        p.player.press(at);
        EXPECT_EQ(p.player.stage().pointerShape(), key.hand ? rt::PointerShape::Hand : rt::PointerShape::Auto);
        EXPECT_EQ(p.screen()->handMode(), key.hand);
        p.player.move({at.x + 5, at.y + 5});
        p.player.release({at.x + 5, at.y + 5});
        EXPECT_EQ(p.player.stage().pointerShape(), key.hand ? rt::PointerShape::Arrow : rt::PointerShape::Auto);
        EXPECT_FALSE(p.screen()->handMode());
    }
}

// Two cards that look the same must be judged the same on every slot, and two places that say the
// same must take the same cards: otherwise a child who puts the right card in the right place may
// hear the wrong clip because it took the card's twin, or the place's.
TEST(JudgedDragPages, CardsOrPlacesThatLookAlikeAreJudgedAlike) {
    fixture::PagePlayer p;
    for (const Key& key : keys()) {
        for (int lesson : key.lessons) {
            SCOPED_TRACE(std::string(key.className) + " in lesson " + std::to_string(lesson));
            ASSERT_TRUE(p.open(lesson, key.page));
            for (int i = 1; i <= key.items; ++i) {
                for (int j = i + 1; j <= key.items; ++j) {
                    if (look(*p.get(a(i))) != look(*p.get(a(j)))) continue;
                    for (int slot = 1; slot <= key.slots; ++slot)
                        EXPECT_EQ(key.right(i, slot), key.right(j, slot))
                            << a(i) << " and " << a(j) << " both show " << look(*p.get(a(i))) << ", on " << b(slot);
                }
            }
            // The same for two places that say the same.
            for (int i = 1; i <= key.slots; ++i) {
                const std::string said = label(p, *p.get(b(i)));
                for (int j = i + 1; j <= key.slots && !said.empty(); ++j) {
                    if (label(p, *p.get(b(j))) != said) continue;
                    for (int item = 1; item <= key.items; ++item)
                        EXPECT_EQ(key.right(item, i), key.right(item, j))
                            << b(i) << " and " << b(j) << " both say " << said << ", for " << a(item);
                }
            }
        }
    }
}

// Pinyin as it is read without tone marks, with the ü that j, q, x and y write as u.
std::string plainPinyin(std::string s) {
    static const std::pair<const char*, const char*> marks[] = {
        {"ā", "a"}, {"á", "a"}, {"ǎ", "a"}, {"à", "a"}, {"ō", "o"}, {"ó", "o"}, {"ǒ", "o"}, {"ò", "o"},
        {"ē", "e"}, {"é", "e"}, {"ě", "e"}, {"è", "e"}, {"ī", "i"}, {"í", "i"}, {"ǐ", "i"}, {"ì", "i"},
        {"ū", "u"}, {"ú", "u"}, {"ǔ", "u"}, {"ù", "u"}, {"|", ""}};
    for (const auto& [marked, plain] : marks)
        for (auto at = s.find(marked); at != std::string::npos; at = s.find(marked)) s.replace(at, std::strlen(marked), plain);
    if (s.size() > 1 && s[1] == 'u' && std::string("jqxy").find(s[0]) != std::string::npos) s.replace(1, 1, "ü");
    return s;
}

// On the category pages a card shows its category's sound, and a place reads as a syllable that
// holds the sound of the cards that are right there.
TEST(JudgedDragPages, ACategoryPlaceHoldsTheSoundOfItsCards) {
    fixture::PagePlayer p;
    for (const char* className : {"jy2/4", "jy5/16", "jy3/19"}) {
        const Key& key = *std::find_if(keys().begin(), keys().end(), [&](const Key& k) { return k.className == std::string(className); });
        SCOPED_TRACE(className);
        ASSERT_TRUE(p.open(key.lessons.front(), key.page));
        for (int slot = 1; slot <= key.slots; ++slot) {
            const std::string said = plainPinyin(label(p, *p.get(b(slot))));
            for (int item = 1; item <= key.items; ++item) {
                if (!key.right(item, slot)) continue;
                EXPECT_NE(said.find(plainPinyin(texts(*p.get(a(item))))), std::string::npos)
                    << b(slot) << " says " << said << ", " << a(item) << " shows " << texts(*p.get(a(item)));
            }
        }
    }
}

// A hidden place still shows the child where it is: a blank, a card or an outline is drawn where
// the slot lies, not only a word some way above it that a dropped card would miss.
TEST(JudgedDragPages, EveryPlaceIsMarkedWhereItsSlotLies) {
    fixture::PagePlayer p;
    for (const Key& key : keys()) {
        for (int lesson : key.lessons) {
            SCOPED_TRACE(std::string(key.className) + " in lesson " + std::to_string(lesson));
            ASSERT_TRUE(p.open(lesson, key.page));
            for (int slot = 1; slot <= key.slots; ++slot) {
                const rt::ElementPtr s = p.get(b(slot));
                const rt::Point at = p.stagePoint(*s);
                bool marked = s->visible() && s->alpha() > 0;
                for (const rt::ElementPtr& e : p.screen()->children()) {
                    const bool piece = e->name().size() > 1 && (e->name()[0] == 'a' || e->name()[0] == 'b') &&
                                       std::isdigit(static_cast<unsigned char>(e->name()[1]));
                    if (piece || !e->visible()) continue;
                    const rt::Box box = e->bounds();
                    // The page's background covers everything; a mark is about the size of a place.
                    if (box.contains(at) && box.maxX - box.minX < 300) marked = true;
                }
                EXPECT_TRUE(marked) << b(slot);
            }
        }
    }
}
