// Where the generated pairing, chain, choice, drag-and-pair and drawing pages put what the child
// clicks: clear of the start screen's badge and window buttons, which lie above every screen, and
// clear of each other, so that a click lands on the item it aims at; and their static texts
// where nothing covers them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LessonPage.h"
#include "boards/DrawingCanvas.h"
#include "course/CourseTable.h"
#include "host/Host.h"
#include "pages/CanvasPages.h"
#include "pages/ChainPage.h"
#include "pages/ChoicePages.h"
#include "pages/DragPairPages.h"
#include "pages/PairingPages.h"

namespace {

struct PageItems {
    std::string className;
    std::vector<std::string> items;  // what the child clicks, besides the back button and the tabs
};

struct PageAt {
    int lesson;
    int page;
};

// Every lesson page bound by the class: each lesson writes its own file, with its own content.
std::vector<PageAt> pagesOf(std::string_view className) {
    std::vector<PageAt> out;
    for (const course::Lesson& l : course::lessons())
        for (const course::ScreenEntry& s : l.screens)
            if (s.className == className) out.push_back({l.number, std::stoi(std::string(s.name.substr(2)))});
    return out;
}

std::vector<std::string> numbered(const std::string& prefix, int count) {
    std::vector<std::string> out;
    for (int k = 1; k <= count; ++k) out.push_back(prefix + std::to_string(k));
    return out;
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<PageItems> pagesOfTheseKinds() {
    std::vector<PageItems> out;
    for (const auto& r : pages::pairingPages())
        out.push_back({std::string(r.className), numbered("mc", r.pairs) + numbered("nc", r.pairs)});
    for (const auto& r : pages::chainPages())
        out.push_back({std::string(r.className), numbered("mc", 3) + numbered("nc", 3) + numbered("sc", 3)});
    for (const auto& r : pages::choicePages())
        out.push_back({std::string(r.className), numbered(r.items.prefix, r.items.count)});
    for (const auto& r : pages::dragPairPages())
        out.push_back({std::string(r.className), numbered("a", r.items()) + numbered("mc", r.pairs) + numbered("nc", r.pairs)});
    for (const auto& r : pages::canvasPages())
        out.push_back({std::string(r.className), {boards::DrawingCanvas::kUndo, boards::DrawingCanvas::kClearAll}});
    return out;
}

// Boxes that share more than their edges.
bool overlap(const rt::Box& a, const rt::Box& b) {
    return a.valid && b.valid && a.minX < b.maxX - 1 && b.minX < a.maxX - 1 && a.minY < b.maxY - 1 && b.minY < a.maxY - 1;
}

}  // namespace

TEST(PageLayout, WhatTheChildClicksLiesClearOfTheCornersAndOfEachOther) {
    for (const PageItems& p : pagesOfTheseKinds()) {
        EXPECT_FALSE(pagesOf(p.className).empty()) << p.className;
        for (const PageAt at : pagesOf(p.className)) {
            SCOPED_TRACE("lesson " + std::to_string(at.lesson) + " jy" + std::to_string(at.page));
            fixture::LessonPage l(at.lesson, at.page);
            ASSERT_TRUE(l.shown());
            std::vector<std::pair<std::string, rt::Box>> corners;
            for (const char* name : {host::Host::kJiaobiao, host::Host::kNormal, host::Host::kFull, host::Host::kExit}) {
                const rt::ElementPtr e = l.player.find(name);
                ASSERT_TRUE(e) << name;
                corners.emplace_back(name, e->bounds());
            }
            std::vector<std::pair<std::string, rt::Box>> items;
            std::vector<std::string> names = p.items;
            names.push_back("_back");
            for (const auto& child : l.page().children())
                if (child->name().size() >= 2 && child->name()[0] == 'g' && std::isdigit(static_cast<unsigned char>(child->name()[1])))
                    names.push_back(child->name());
            for (const std::string& name : names) {
                const auto e = l.get(name);
                ASSERT_TRUE(e) << name;
                const rt::Box box = e->bounds();
                for (const auto& [corner, cornerBox] : corners) EXPECT_FALSE(overlap(box, cornerBox)) << name << " lies under " << corner;
                for (const auto& [other, otherBox] : items) EXPECT_FALSE(overlap(box, otherBox)) << name << " overlaps " << other;
                items.emplace_back(name, box);
            }
            // The page's static texts stay readable: clear of the corners and of the idle sign.
            const auto sign = l.get("duicuo");
            if (sign) corners.emplace_back("duicuo", sign->bounds());
            for (const auto& child : l.page().children()) {
                if (child->kind() != rt::ElementKind::Text) continue;
                for (const auto& [corner, cornerBox] : corners)
                    EXPECT_FALSE(overlap(child->bounds(), cornerBox)) << "a static text lies under " << corner;
            }
        }
    }
}

namespace {

// Every picture and text inside an element, with its box on the stage.
void leaves(const rt::Element& e, std::vector<const rt::Element*>& out) {
    if (const auto* c = dynamic_cast<const rt::Container*>(&e)) {
        for (const auto& child : c->children()) leaves(*child, out);
        return;
    }
    out.push_back(&e);
}

}  // namespace

TEST(PageLayout, ACompanionsWordStandsClearOfItsPicture) {
    for (const auto& row : pages::choicePages()) {
        if (row.options.revealClip != boards::RevealClip::Yes) continue;
        for (const PageAt at : pagesOf(row.className)) {
            SCOPED_TRACE("lesson " + std::to_string(at.lesson) + " jy" + std::to_string(at.page));
            fixture::LessonPage l(at.lesson, at.page);
            ASSERT_TRUE(l.shown());
            for (int k = 1; k <= row.items.count; ++k) {
                if (!row.options.rightItems.contains(k)) continue;
                l.click("a" + std::to_string(k));
                l.player.advanceMs(2000);  // the companion has grown and stopped on its last frame
                const auto companion = l.get("mc" + std::to_string(k));
                ASSERT_TRUE(companion);
                std::vector<const rt::Element*> parts;
                leaves(*companion, parts);
                for (const rt::Element* text : parts) {
                    if (text->kind() != rt::ElementKind::Text) continue;
                    for (const rt::Element* picture : parts) {
                        if (picture->kind() == rt::ElementKind::Text) continue;
                        EXPECT_FALSE(overlap(text->bounds(), picture->bounds())) << "mc" << k << "'s word lies on its picture";
                    }
                }
            }
        }
    }
}
