// Two-column pairing pages: cards on the left joined to cards on the right, dot to dot. The right
// column stands in another order than the left, so no pair lies straight across.
#include <vector>

#include "ActivityPageArt.h"
#include "ActivityPageWriters.h"
#include "LessonContent.h"
#include "PairingArt.h"
#include "pages/PairingPages.h"

namespace coursegen {

namespace {

constexpr double kCardW = 210, kCardH = 80, kLeftDotX = 372, kRightDotX = 652;

struct Pair {
    std::string left;
    std::string right;
};

// Each lesson's pairs: a word in pinyin with its characters, then syllables with their spelling.
std::vector<Pair> pairsOf(const course::Lesson& lesson, int n) {
    const LessonContent& c = lessonContent(lesson.number);
    std::vector<Pair> out;
    for (const Word& w : c.words) {
        if (static_cast<int>(out.size()) == n) return out;
        out.push_back({w.pinyin, w.characters});
    }
    for (const std::string& s : c.syllables) {
        if (static_cast<int>(out.size()) == n) break;
        bool used = false;
        for (const Pair& p : out) used = used || p.left.find(s) != std::string::npos;
        if (used) continue;
        const auto [initial, final] = splitSyllable(s);
        out.push_back({s, initial.empty() ? final : initial + " + " + final});
    }
    return out;
}

}  // namespace

// The row of a right item: pair k's right card stands at row rightRow(n, k).
int rightRow(int n, int k) {
    static const std::vector<std::vector<int>> rows = {{}, {1}, {2, 1}, {3, 1, 2}, {2, 4, 1, 3}, {3, 5, 1, 4, 2}};
    return rows[static_cast<std::size_t>(n)][static_cast<std::size_t>(k - 1)];
}

double pairRowY(int n, int row) {
    const double gap = n >= 5 ? 104 : 124;
    return 400 + (row - (n + 1) / 2.0) * gap;
}

std::optional<ScreenBuilder> pairingPage(const course::Lesson& lesson, const course::ScreenEntry& entry) {
    const pages::PairingRow* row = pages::pairingPage(entry.className);
    if (!row) return std::nullopt;
    ScreenBuilder b = activityPageStart(lesson, entry);
    Timeline& t = b.timeline();
    pageText(b, "连一连  lián yi lián", 512, 130, 600, 30, palette::navy);
    const int n = row->pairs;
    if (lesson.number == 10) {
        // zh, ch, sh with pictures of what starts with them.
        const Shape pictures[] = {spiderPicture(), eatingPicture(), lionPicture()};
        const char* captions[] = {"蜘蛛 zhī zhū", "吃 chī", "狮子 shī zi"};
        const char* initials[] = {"zh", "ch", "sh"};
        // The picture cards are taller than a row of the other pages: rows farther apart.
        const auto rowY = [](int r) { return 400 + (r - 2) * 150.0; };
        for (int k = 1; k <= n; ++k) {
            const std::string id = std::to_string(k);
            const auto at = static_cast<std::size_t>(k - 1);
            t.place(joinItem(b, "Left" + id, initials[at], kCardW, kCardH + 20, palette::sun, 40, DotSide::Right), kLeftDotX,
                    rowY(k), "mc" + id);
            t.place(joinPicture(b, "Right" + id, pictures[at], captions[at], kCardW, 130, DotSide::Left), kRightDotX,
                    rowY(rightRow(n, k)), "nc" + id);
        }
    } else {
        const std::vector<Pair> pairs = pairsOf(lesson, n);
        for (int k = 1; k <= n; ++k) {
            const std::string id = std::to_string(k);
            const Pair& p = pairs[static_cast<std::size_t>(k - 1)];
            t.place(joinItem(b, "Left" + id, p.left, kCardW, kCardH, palette::sun, 28, DotSide::Right), kLeftDotX,
                    pairRowY(n, k), "mc" + id);
            t.place(joinItem(b, "Right" + id, p.right, kCardW, kCardH, palette::white, 30, DotSide::Left), kRightDotX,
                    pairRowY(n, rightRow(n, k)), "nc" + id);
        }
    }
    placeIdleClip(b);
    placeFrame(b, lesson, row->frame);
    placeFeedbackClips(b);
    return b;
}

}  // namespace coursegen
