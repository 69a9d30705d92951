// Screen classes and clip classes are bound apart: a clip gets code only from a clip class bound
// within screens of its screen's class.
#include "runtime/Registry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/Stage.h"

namespace rt {
namespace {

struct Case {
    const char* screen;  // tests/fixtures/runtime/<screen>.json
    std::vector<std::string> bound;
};

// classes.json (class "page") and classes-other.json (class "other") both place a library clip
// of class "menu" as `m`, a clip of class "tile" as `t`, and a clip holding another tile as `box`.
TEST(Registry, ClipsGetOnlyTheClipCodeBoundForTheirScreensClass) {
    const Case cases[] = {
        {"classes", {"page screen", "tile t in page", "tile inner in page"}},
        {"classes-other", {"other screen"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        std::vector<std::string> bound;
        const auto record = [&bound](std::string what) -> Binder {
            return [&bound, what](Clip& clip) {
                bound.push_back(what + (clip.isScreen() ? "" : " " + clip.name() + " in " + clip.document()->className));
                return nullptr;
            };
        };
        Registry registry;
        registry.addScreen("menu", record("menu screen"));
        registry.addScreen("page", record("page screen"));
        registry.addScreen("other", record("other screen"));
        registry.addClip("page", "tile", record("tile"));
        registry.addClip("menu", "tile", record("tile of the menu screen"));
        DebugLog log;
        RecordingWindow window;
        SimulatedSoundSystem sound;
        Stage stage{StageOptions{std::string(PLAYROOM_FIXTURES) + "/runtime", &sound, &window, &log, &registry}};
        ASSERT_TRUE(stage.start(c.screen));
        std::vector<std::string> expected = c.bound;
        std::sort(expected.begin(), expected.end());
        std::sort(bound.begin(), bound.end());
        EXPECT_EQ(bound, expected);
    }
}

}  // namespace
}  // namespace rt
