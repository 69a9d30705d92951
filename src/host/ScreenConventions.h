#pragma once
// The few rules every screen follows towards the Host and its own elements: finding its named
// elements, the instance number, the back button and the tab bar of the activity pages.
#include <functional>
#include <string>
#include <string_view>

#include "runtime/ScreenNeeds.h"
#include "runtime/Stage.h"

namespace host {

class Host;

// The number after an instance name's letter prefix: one letter ("a17" gives 17), two for
// "mc", "nc", "sc" and "se" ("mc3" gives 3). A rest that is empty or not a number gives 0. The same
// rule reads a section from a label ("f2") and a category from a class name ("r3").
int instanceNumber(std::string_view name);

// The element under a path of instance names inside a screen or any other clip: "penmc" is a
// child of the clip, "penmc/color_mc" a child of that child, and so on. Each name is looked up
// among the direct children only, so a section clip's own "_prev" is "as1/_prev", never the
// page's "_prev". Null with a line in the debug log when the clip lacks it.
rt::ElementPtr find(rt::Clip& clip, std::string_view path);
// The same for an element that may be absent: null without a log line.
rt::ElementPtr findQuiet(rt::Clip& clip, std::string_view path);
// Runs `use` with the element under that path when the clip has it; a missing one is logged and
// skipped.
void named(rt::Clip& clip, std::string_view path, const std::function<void(rt::Element&)>& use);
// Attaches a click handler under a stable name; attaching it again changes nothing.
void onClick(rt::Element& e, std::string handler, std::function<void()> fn);
// The same, for a handler that needs to know which element was clicked.
void onClickOf(rt::Element& e, std::string handler, std::function<void(rt::Element&)> fn);

// The Host call a screen's back button makes, fixed by the kind of screen and of its lesson.
enum class BackTarget {
    LessonList,  // ldF: the lesson menu, and every page of an activity-only lesson
    LessonMenu,  // caidanLoader: every other screen of an ordinary lesson
};
inline constexpr const char* kBack = "_back";
// Wires `_back` to `backF`. Call it first in the frame action that wires a screen's controls.
void wireBack(rt::Clip& screen, BackTarget target);

// The tab buttons of one activity page: page 1 has g1 and g2; page k has g(k-1), g(k) and, where
// the lesson has a page k+1, g(k+1).
struct TabWindow {
    int first = 1;
    int last = 2;
};
TabWindow tabWindow(int page, int sectionLength);

// The tab bar of an activity page. A click on g<k> writes youxiID and loads page k.
class TabBar {
public:
    static constexpr const char* kTabPrefix = "g";
    // The tab buttons a page of that number places, as `wire` finds them.
    static void declare(rt::ScreenNeeds& needs, int pageNumber, int sectionLength);

    // Wires the page's tab buttons g<first>..g<last> in number order; right after the back button.
    // A page's window is fixed with its class, so pages pass the window of their row.
    void wire(rt::Clip& page, TabWindow window);
    // The same, with the window worked out from the page's place in its section.
    void wire(rt::Clip& page, int pageNumber, int sectionLength);
    int youxiID = 0;  // the page's own copy of the value it last wrote

private:
    void gFun(rt::Clip& page, rt::Element& tab);
};

}  // namespace host
