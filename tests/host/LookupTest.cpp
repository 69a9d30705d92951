#include <gtest/gtest.h>

#include "../runtime/Harness.h"
#include "host/ScreenConventions.h"

using fixture::Harness;

namespace {
// The lookup fixture places every named element at its own x, so a result tells where it came from.
constexpr double kAbsent = -1;
double xOf(const rt::ElementPtr& e) { return e ? e->x() : kAbsent; }
}  // namespace

TEST(Lookup, PathsWalkDirectChildrenFromTheClipTheyStartAt) {
    Harness h("lookup");
    ASSERT_TRUE(h.started);
    rt::Clip& page = h.screen();
    auto as1 = h.get<rt::Clip>("as1");
    ASSERT_TRUE(as1);
    struct Case {
        rt::Clip* from;
        const char* path;
        double x;
    };
    const Case cases[] = {
        {&page, "penmc/color_mc", 5},
        {&page, "_prev", 900},     // the page's own, not the section clip's
        {&page, "as1/_prev", 20},  // the section clip's own
        {as1.get(), "_prev", 20},  // looked up from the section clip itself
        {as1.get(), "_next", 60},
        {&page, "dup", 0},  // of two of a name, the lower in display order, as plain names always did
        {&page, "color_mc", kAbsent},  // not a child of the page itself
        {&page, "penmc/nothing", kAbsent},
        {&page, "_prev/x", kAbsent},  // a button holds no elements
        {as1.get(), "_back", kAbsent},
        {&page, "", kAbsent},
        {&page, "penmc/", kAbsent},
        {&page, "/penmc", kAbsent},
    };
    for (const auto& c : cases) {
        h.log.clear();
        EXPECT_EQ(xOf(host::findQuiet(*c.from, c.path)), c.x) << c.path;
        EXPECT_TRUE(h.log.lines().empty()) << c.path;
        EXPECT_EQ(xOf(host::find(*c.from, c.path)), c.x) << c.path;
        // A required element that is missing leaves one line; a present one none.
        EXPECT_EQ(h.log.lines().size(), c.x == kAbsent ? 1u : 0u) << c.path;
    }
}

TEST(Lookup, AMissingElementIsLoggedWithTheClipAndScreenThatLackIt) {
    Harness h("lookup");
    rt::Clip& page = h.screen();
    int used = 0;
    host::named(page, "penmc/nothing", [&](rt::Element&) { ++used; });
    EXPECT_TRUE(h.log.contains("page: no element \"penmc/nothing\" on frame 1 (\"penmc\" has no \"nothing\")"));
    host::named(*h.get<rt::Clip>("as1"), "_back", [&](rt::Element&) { ++used; });
    EXPECT_TRUE(h.log.contains("page clip \"as1\" (Section): no element \"_back\" on frame 1"));
    host::named(page, "as1/_next", [&](rt::Element& e) { used += e.x() == 60 ? 10 : 100; });
    EXPECT_EQ(used, 10);
}
