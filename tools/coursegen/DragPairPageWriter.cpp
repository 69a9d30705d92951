// Pages that drag and pair at once. On the left, labelled places with hidden slots over them and
// the tokens to drop below; on the right, two columns to join. Items and slots of one category are
// instances of one symbol r<category>: the token of that category.
#include <stdexcept>
#include <vector>

#include "ActivityPageArt.h"
#include "ActivityPageWriters.h"
#include "PairingArt.h"
#include "pages/DragPairPages.h"

namespace coursegen {

namespace {

constexpr double kTokenW = 70, kTokenH = 56, kPlaceW = 86, kPlaceH = 70;

struct Contents {
    std::vector<std::string> tokens;               // by category from 1
    std::vector<std::vector<std::string>> labels;  // by category: what its places say, in turn
    std::vector<std::pair<std::string, std::string>> pairs;
};

Contents contentsOf(const course::Lesson& lesson) {
    if (lesson.number == 12)
        return {{"z", "c", "s", "zh"},
                {{"zì", "zǎo", "zuò"}, {"cí", "cǎo", "cā"}, {"sì", "sān", "sè"}, {"zhǐ", "zhū", "zhè"}},
                {{"zhǐ", "纸"}, {"chǐ", "尺"}, {"shù yè", "树叶"}, {"zì", "字"}}};
    if (lesson.number == 30)
        return {{"a", "b", "d", "g"},
                {{"A", "ā", "ài"}, {"B", "bā", "bù"}, {"D", "dà", "dì"}, {"G", "gē", "gǔ"}},
                {{"A", "a"}, {"B", "b"}, {"D", "d"}, {"G", "g"}, {"H", "h"}}};
    throw std::logic_error("no drag-and-pair contents for lesson " + std::to_string(lesson.number));
}

}  // namespace

std::optional<ScreenBuilder> dragPairPage(const course::Lesson& lesson, const course::ScreenEntry& entry) {
    const pages::DragPairRow* row = pages::dragPairPage(entry.className);
    if (!row) return std::nullopt;
    const Contents c = contentsOf(lesson);
    ScreenBuilder b = activityPageStart(lesson, entry);
    Timeline& t = b.timeline();
    const int n = row->items();
    const Colour colours[] = {palette::orange, palette::teal, palette::pink, palette::purple};
    auto token = [&](int category) {
        const std::string cls = "r" + std::to_string(category);
        if (b.has(cls)) return cls;
        const auto at = static_cast<std::size_t>(category - 1);
        return cardClip(b, cls, c.tokens.at(at), kTokenW, kTokenH, colours[at % 4], 28, palette::white);
    };

    // The places: two rows, far enough apart that a token dropped on one meets it alone.
    const int perRow = (n + 1) / 2;
    const auto places = grid(n, perRow, 260, 270, 104, 130);
    std::vector<std::size_t> used(c.labels.size(), 0);
    for (int k = 1; k <= n; ++k) {
        const std::string id = std::to_string(k);
        const auto [x, y] = places[static_cast<std::size_t>(k - 1)];
        const int category = row->slotCategories[static_cast<std::size_t>(k - 1)];
        const auto at = static_cast<std::size_t>(category - 1);
        const std::string& label = c.labels.at(at)[used[at]++ % c.labels.at(at).size()];
        t.place(cardClip(b, "Place" + id, label, kPlaceW, kPlaceH, palette::white, 26, palette::navy), x, y);
        t.place(token(category), x, y, "b" + id);
    }
    const auto homes = grid(n, perRow, 260, 560, 96, 84);
    for (int k = 1; k <= n; ++k) {
        const auto [x, y] = homes[static_cast<std::size_t>(k - 1)];
        t.place(token(row->itemCategories[static_cast<std::size_t>(k - 1)]), x, y, "a" + std::to_string(k));
    }

    const int p = row->pairs;
    for (int k = 1; k <= p; ++k) {
        const std::string id = std::to_string(k);
        const auto& pair = c.pairs.at(static_cast<std::size_t>(k - 1));
        t.place(joinItem(b, "Left" + id, pair.first, 130, 70, palette::sun, 28, DotSide::Right), 700, pairRowY(p, k), "mc" + id);
        t.place(joinItem(b, "Right" + id, pair.second, 100, 70, palette::white, 30, DotSide::Left), 800,
                pairRowY(p, rightRow(p, k)), "nc" + id);
    }
    placeIdleClip(b);
    placeFrame(b, lesson, row->frame);
    placeFeedbackClips(b);
    return b;
}

}  // namespace coursegen
