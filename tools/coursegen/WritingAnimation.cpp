/*
 * Lays out a text being written stroke by stroke, as placements on the caller's timeline. Grid,
 * hollow letters and guides show for the whole span, while each solid stroke is placed from its
 * own frame to the end, so the strokes add up to the full text. The start points of the strokes
 * also become the pencil's positions, and the pencil is placed last to lie on top.
 */
#include "WritingAnimation.h"

#include <algorithm>

namespace coursegen::writingart {

int writeOut(ScreenBuilder& b, Timeline& t, const WriteOut& w) {
    const double width = writtenWidth(w.pinyin, w.at.unit);
    if (w.grid)
        t.place(b.shape(w.name + "Grid", fourLineGrid(w.at.x - 0.3 * w.at.unit, w.at.baseline, width + 0.6 * w.at.unit, w.at.unit)),
                Place{.from = w.from, .to = w.to});
    t.place(b.shape(w.name + "Hollow", hollowLetters(w.pinyin, w.at)), Place{.from = w.from, .to = w.to});
    if (w.guides) {
        for (const Content& c : strokeGuides(b, w.name + "Guide", w.pinyin, w.at)) {
            Place p = c.place;
            p.from = w.from;
            p.to = w.to;
            t.place(c.symbol, p);
        }
    }
    const auto paths = strokePaths(w.pinyin, w.at);
    const auto starts = strokeStarts(w.pinyin, w.at);
    int frame = w.firstStroke ? w.firstStroke : w.from;
    std::vector<std::pair<int, Pose>> keys;
    // Strokes that would start after `to` are dropped. With firstStroke 4, strokeFrames 10 and two
    // strokes, they appear at 4 and 14, and 24 is returned.
    for (std::size_t i = 0; i < paths.size() && frame <= w.to; ++i) {
        t.place(b.shape(w.name + "Stroke" + std::to_string(i + 1), solidStroke(paths[i], w.ink, 0.16 * w.at.unit)),
                Place{.from = frame, .to = w.to});
        if (i < starts.size()) keys.push_back({frame, {.x = starts[i].first.x, .y = starts[i].first.y}});
        frame += w.strokeFrames;
    }
    if (w.pencil && !keys.empty()) {
        Shape body;
        // The tip sits at the origin, so a pose puts it on the start of a stroke.
        body.polygon({{4, -10}, {52, -58}, {64, -46}, {16, 2}}, {.fill = "#ffd23f", .stroke = "#8a6d1f", .strokeWidth = 1.5});
        body.polygon({{0, 0}, {4, -10}, {16, 2}}, {.fill = "#f4d6a0", .stroke = "#8a6d1f", .strokeWidth = 1});
        body.polygon({{0, 0}, {1.6, -4}, {4, 0.8}}, {.fill = w.ink.hex()});
        const Pose first = keys.front().second;
        // The first start is already the pencil's opening pose, so it needs no key; the keys that
        // stay all lie after `from`.
        keys.erase(keys.begin());
        keys.erase(std::remove_if(keys.begin(), keys.end(), [&](const auto& k) { return k.first <= w.from; }), keys.end());
        t.place(b.shape(w.name + "Pencil", body), Place{.pose = first, .from = w.from, .to = w.to, .keys = keys});
    }
    return frame;
}

}  // namespace coursegen::writingart
