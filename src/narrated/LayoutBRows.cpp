/*
 * Holds the frame table of the layout's screens and derives scene names and segment menus from it.
 * Scene numbering ties the parts together: learning scenes count from scene1 and the activity
 * scene takes the next number, so the length of a row's scene list decides its name.
 */
#include "narrated/LayoutBRows.h"

namespace narrated {

namespace {

// The start labels of the four segments of each learning scene, by scene.
constexpr std::array<std::array<std::string_view, 4>, 4> kStartLabels{{
    {"next", "next01", "next02", "next03"},
    {"nexta", "next01a", "next02a", "next03a"},
    {"nexta1", "next01a1", "next02a1", "next03a1"},
    {"xta1", "xt01a1", "xt02a1", "xt03a1"},
}};

// Scene1 is the same on every screen of the layout.
const LearningSceneRow kScene1{1, 228, {127, 156, 190, 224}, 228, "go"};

// First and last frames count along the whole timeline, while segment ends and the halting frame
// count within the scene. On si/26 scene2 spans 229 to 476 and halts at 248, its own last frame.
// The scenes adjoin without gaps and the activity frame follows directly: 718, then 719. Changing
// one scene's length therefore shifts every later start in the row.
const std::vector<LayoutBRow>& rows() {
    using enum LayoutBActivity;
    static const std::vector<LayoutBRow> all = {
        {"si/25",
         {kScene1,
          {229, 473, {132, 168, 205, 241}, 0, "goa"},
          {474, 712, {133, 168, 202, 235}, 0, "gg"},
          {713, 940, {127, 157, 191, 224}, 0, "gt"}},
         941,
         Bins,
         {"t2", "y1", "c3", "y4", "d4", "t4", "d2", "c4", "y3", "d1", "y2", "t3", "c2", "d3", "t1", "c1"}},
        {"si/26",
         {kScene1, {229, 476, {138, 174, 211, 244}, 248, "goa"}, {477, 718, {133, 168, 205, 238}, 0, "gt"}},
         719,
         Bins,
         {"c2", "d1", "t3", "d4", "c4", "t4", "d3", "d2", "c3", "t2", "c1", "t1"}},
        {"si/27",
         {kScene1, {229, 479, {136, 175, 211, 247}, 251, "ga"}, {480, 725, {137, 172, 209, 242}, 0, "gt"}},
         726,
         Arranging},
        {"si/28",
         {kScene1, {229, 468, {133, 166, 203, 236}, 240, "ga"}, {469, 702, {130, 162, 197, 230}, 0, "gt"}},
         703,
         Pairing},
        {"si/29",
         {kScene1, {229, 460, {131, 161, 195, 228}, 232, "ga"}, {461, 699, {133, 168, 202, 235}, 0, "gt"}},
         700,
         Bins,
         {"c2", "d1", "t3", "c4", "d4", "t4", "d3", "t2", "c3", "d2", "c1", "t1"}},
    };
    return all;
}

}  // namespace

std::span<const LayoutBRow> layoutBRows() { return rows(); }

// Gives null for an unknown class name; a found row lives as long as the program.
const LayoutBRow* layoutBRow(std::string_view className) {
    for (const LayoutBRow& row : rows())
        if (row.className == className) return &row;
    return nullptr;
}

std::string learningSceneName(int index) { return "scene" + std::to_string(index + 1); }

// The list's size serves as the index after the last learning scene: si/25 has four, so its
// activity is "scene5"; with three it is "scene4".
std::string activitySceneName(const LayoutBRow& row) {
    return learningSceneName(static_cast<int>(row.learningScenes.size()));
}

// Combines the row's frames with the labels that all screens share for that scene position. Both
// `at` calls throw on a bad index, and the label table has four entries, so a fifth learning scene
// would need its own labels first.
SegmentValues learningSegments(const LayoutBRow& row, int index) {
    const LearningSceneRow& scene = row.learningScenes.at(static_cast<std::size_t>(index));
    const auto& labels = kStartLabels.at(static_cast<std::size_t>(index));
    return {.scene = learningSceneName(index),
            .menuFrame = kLayoutBMenuFrame,
            .startLabels = {std::string(labels[0]), std::string(labels[1]), std::string(labels[2]), std::string(labels[3])},
            .returnLabel = std::string(scene.returnLabel),
            .endFrames = scene.segmentEnds,
            .haltingFrame = scene.haltingFrame};
}

}  // namespace narrated
