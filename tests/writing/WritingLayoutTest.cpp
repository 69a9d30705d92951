// What a child can read on each writing page: every text on the lines it was written in and
// inside its own box, every item and button on the stage and clear of the corner badge and
// the window buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "WritingFixture.h"
#include "course/CourseTable.h"
#include "host/Host.h"
#include "render/Renderer.h"
#include "render/TextCache.h"
#include "runtime/Button.h"
#include "runtime/Container.h"
#include "runtime/Leaves.h"

namespace writingtest {
namespace {

struct Screen {
    int lesson;
    std::string name;
};

std::vector<Screen> writingScreens() {
    std::vector<Screen> out;
    for (const course::Lesson& l : course::lessons())
        for (const course::ScreenEntry& s : l.screens)
            if (s.kind == course::ScreenKind::WritingEntry || s.kind == course::ScreenKind::WritingPage)
                out.push_back({l.number, std::string(s.name)});
    return out;
}

// Calls `f` on every element that is drawn, with the names leading to it.
void eachShown(const rt::Element& e, const std::string& path, const std::function<void(const rt::Element&, const std::string&)>& f) {
    if (!e.visible()) return;
    f(e, path);
    if (const auto* b = dynamic_cast<const rt::Button*>(&e))
        if (const rt::Element* look = b->shownLook()) eachShown(*look, path + "/look", f);
    if (const auto* c = dynamic_cast<const rt::Container*>(&e))
        for (const rt::ElementPtr& child : c->children())
            eachShown(*child, path + "/" + (child->name().empty() ? "-" : child->name()), f);
}

// The boxes of what stays over every screen: the corner badge and the window buttons.
std::vector<std::pair<std::string, rt::Box>> overEveryScreen(const rt::Element& e) {
    std::vector<std::pair<std::string, rt::Box>> out;
    for (const char* name : {host::Host::kJiaobiao, host::Host::kNormal, host::Host::kFull, host::Host::kExit})
        if (e.name() == name) out.emplace_back(name, e.bounds());
    if (const auto* c = dynamic_cast<const rt::Container*>(&e))
        for (const rt::ElementPtr& child : c->children())
            for (auto& found : overEveryScreen(*child)) out.push_back(std::move(found));
    return out;
}

bool overlap(const rt::Box& a, const rt::Box& b) {
    return a.minX < b.maxX && b.minX < a.maxX && a.minY < b.maxY && b.minY < a.maxY;
}

TEST(WritingLayout, EveryTextFitsItsLinesAndEveryNamedElementStandsOnTheStageInTheOpen) {
    for (const Screen& s : writingScreens()) {
        SCOPED_TRACE("lesson " + std::to_string(s.lesson) + " " + s.name);
        Writing w;
        ASSERT_TRUE(w.open(s.lesson, s.name));
        // Rendering once registers the screen's fonts.
        render::Renderer r(w.stage().width(), w.stage().height());
        r.render(w.stage().root());
        render::TextCache texts;
        const rt::Box stage = rt::Box::of(0, 0, w.stage().width(), w.stage().height());
        const rt::ClipPtr page = w.page();
        ASSERT_TRUE(page);
        const auto keepOut = overEveryScreen(w.stage().root());
        ASSERT_EQ(keepOut.size(), 4u);
        eachShown(*page, "", [&](const rt::Element& e, const std::string& path) {
            if (const auto* t = dynamic_cast<const rt::StaticText*>(&e)) {
                const rt::TextDef& def = t->def();
                const int written = 1 + static_cast<int>(std::count(def.text.begin(), def.text.end(), '\n'));
                PangoLayout* layout = texts.layoutFor(*t, 0);
                EXPECT_EQ(pango_layout_get_line_count(layout), written) << path << " \"" << def.text << "\"";
            }
        });
        for (const rt::ElementPtr& child : page->children()) {
            // The pen and brush follow the pointer wherever it is.
            if (child->name().empty() || child->name() == "penmc" || child->name() == "maomc") continue;
            const rt::Box b = child->bounds();
            EXPECT_TRUE(b.minX >= stage.minX && b.maxX <= stage.maxX && b.minY >= stage.minY && b.maxY <= stage.maxY)
                << child->name() << " at " << b.minX << "," << b.minY << " to " << b.maxX << "," << b.maxY;
            for (const auto& [name, box] : keepOut) EXPECT_FALSE(overlap(b, box)) << child->name() << " lies under " << name;
        }
    }
}

}  // namespace
}  // namespace writingtest
