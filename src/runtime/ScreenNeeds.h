#pragma once
// What a screen class needs of its screen file, declared once beside the class's code. The class
// finds its elements by these names, the sample course generator writes its files from them, and
// the conformance test checks every generated file against them.
#include <string>
#include <utility>
#include <vector>

namespace rt {

enum class NeedKind { Clip, Button, ClipOrButton };

// Where on the timeline an element stands. No scene and no frames: on every frame of the timeline.
// A scene alone: on the whole scene. Frames count within the scene when one is named, over the
// whole timeline otherwise; `to` 0 means up to the end (of the scene or timeline). For a path of
// names the span is on the timeline of the clip that holds the last name.
struct Span {
    std::string scene{};
    int from = 0;
    int to = 0;
};

struct ElementNeed {
    std::string path{};  // instance name, or a path of names inside clips: "penmc/color_mc"
    NeedKind kind = NeedKind::ClipOrButton;
    Span span{};
    int minFrames = 0;           // a clip's timeline has at least this many frames
    bool restsAtFrame1 = false;  // a clip stops itself on frame 1 by an authored stop
    std::string symbolClass{};   // the library symbol it is made from must be of this class ("r3")
    bool optional = false;       // the class copes quietly without it
    bool notOnFrame1 = false;    // absent on frame 1 of its timeline: it comes with what starts on frame 2
};

struct SceneNeed {
    std::string name{};  // "scene2"
    int firstFrame = 1;  // its first screen frame
    int minFrames = 1;
};

struct LabelNeed {
    std::string name{};
    int frame = 1;         // within `scene` when one is named, over the whole timeline otherwise
    std::string scene{};
    std::string clip{};    // a path of names when the label is on a clip's own timeline, else empty
};

struct ScreenNeeds {
    std::vector<ElementNeed> elements{};
    std::vector<SceneNeed> scenes{};
    std::vector<LabelNeed> labels{};
    std::vector<std::string> sounds{};  // library sounds by class name ("sond", "wrong")
    int minFrames = 1;                // of the screen's own timeline
    int maxFrames = 0;                // 0: no limit; 1: a single-frame screen

    ScreenNeeds& element(ElementNeed need) {
        elements.push_back(std::move(need));
        return *this;
    }
    // Instance names prefix1..prefixN, all alike.
    ScreenNeeds& numbered(const std::string& prefix, int first, int last, ElementNeed like = {}) {
        for (int k = first; k <= last; ++k) {
            like.path = prefix + std::to_string(k);
            elements.push_back(like);
        }
        return *this;
    }
    ScreenNeeds& scene(std::string name, int firstFrame, int frames = 1) {
        scenes.push_back({std::move(name), firstFrame, frames});
        return *this;
    }
    ScreenNeeds& label(LabelNeed need) {
        labels.push_back(std::move(need));
        return *this;
    }
    ScreenNeeds& sound(std::string className) {
        sounds.push_back(std::move(className));
        return *this;
    }
    // The element declared under this path, or null.
    const ElementNeed* find(const std::string& path) const {
        for (const auto& e : elements)
            if (e.path == path) return &e;
        return nullptr;
    }
};

}  // namespace rt
