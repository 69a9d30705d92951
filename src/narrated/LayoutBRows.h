#pragma once
// The scene screens of layout B, lessons 25 to 29: three learning scenes (lesson 25: four) that
// the child walks forward and back, each with its own intro, segment menu and labels, and after
// them one activity scene. One row per screen class; the screen kind, the sample course and the
// tests all read these rows.
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "narrated/SegmentMenu.h"

namespace narrated {

enum class LayoutBActivity {
    Bins,       // items h1..hN dragged into the bins mc1..mc4, judged by category
    Arranging,  // items g1..g12 dragged anywhere, nothing judged
    Pairing,    // the pairing board, mc1..mc4 to nc1..nc4
};

struct LearningSceneRow {
    int firstFrame;                  // screen frame of the scene's frame 1
    int lastFrame;                   // screen frame of its last frame
    std::array<int, 4> segmentEnds;  // frames within the scene
    int haltingFrame;                // within the scene; 0: none
    std::string_view returnLabel;
};

struct LayoutBRow {
    std::string_view className;  // "si/25"
    std::vector<LearningSceneRow> learningScenes;
    int activityFrame;  // screen frame of the activity scene's frame 1
    LayoutBActivity activity;
    // Bins: the symbol class of each item, h1 first; its number is the item's category.
    std::vector<std::string_view> itemClasses{};
};

inline constexpr int kLayoutBMenuFrame = 101;  // of every learning scene

std::span<const LayoutBRow> layoutBRows();
const LayoutBRow* layoutBRow(std::string_view className);

// "scene1", "scene2", ... for learning scene i (from 0); the activity scene follows the last.
std::string learningSceneName(int index);
std::string activitySceneName(const LayoutBRow& row);
// The segment menu of learning scene i: its start labels, return label and frames.
SegmentValues learningSegments(const LayoutBRow& row, int index);

}  // namespace narrated
