// The pairing scenes of layout A: syllable cards mc1..mcN on the left, the pictures they name
// nc1..ncN on the right in another order, and the `_repeat` button.
#include <array>
#include <stdexcept>
#include <vector>

#include "NarratedArt.h"
#include "SceneDrawings.h"
#include "SceneWriting.h"
#include "narrated/PairingScene.h"

namespace coursegen {

namespace art = narrated_art;

namespace {

// One board's pairs. The two lists run in parallel, entry k-1 of each making pair k, so they must
// have the same length.
struct PairingContent {
    int lesson;
    std::vector<const char*> syllables;  // mc<k>
    std::vector<const char*> pictures;   // nc<k>, the picture syllable k names
};

const PairingContent kContent[] = {
    {13, {"ai", "ei"}, {"sea", "plane"}},  // hǎi, fēi
    {18, {"chūn", "yún", "lún"}, {"flower", "cloud", "wheel"}},
    {23, {"yī", "wū", "yú", "yè"}, {"shirt", "house", "fish", "leaf"}},
};

// The row each picture stands on, so that no pair lies straight across.
int pictureRow(int k, int pairs) {
    // Indexed by the number of pairs, then by picture; the empty first entry lets the count serve
    // as the index. With three pairs, {2, 3, 1} puts picture 1 on row 2, picture 2 on row 3 and
    // picture 3 on row 1.
    static const std::array<std::vector<int>, 5> orders{{{}, {1}, {2, 1}, {2, 3, 1}, {3, 1, 4, 2}}};
    return orders[static_cast<std::size_t>(pairs)][static_cast<std::size_t>(k - 1)];
}

const PairingContent& pairingContent(const course::Lesson& lesson, int pairs) {
    // The pair count must match as well as the lesson, so the loop over n below never reads past
    // the syllables.
    for (const PairingContent& c : kContent)
        if (c.lesson == lesson.number && static_cast<int>(c.syllables.size()) == pairs) return c;
    throw std::logic_error("no pairing content for lesson " + std::to_string(lesson.number));
}

}  // namespace

void pairingQuizScene(const QuizSceneSpot& spot) {
    ScreenBuilder& b = spot.b;
    Timeline& t = spot.t;
    const course::Lesson& lesson = spot.lesson;
    const narrated::LayoutARow& layout = spot.layout;
    const int index = spot.index;
    const Colour colour = spot.colour;
    const narrated::PairingSceneRow* row = narrated::pairingSceneRow(layout.className);
    if (!row) throw std::logic_error("no pairing scene row for " + std::string(layout.className));
    const int n = row->pairs;
    const PairingContent& content = pairingContent(lesson, n);
    const std::string id = std::to_string(index + 2);
    auto at = [&](double x, double y, std::string name = {}) { return spot.at(x, y, std::move(name)); };
    // The rows share the 400 px from y 150 to 550, centred on 350, where kQuizWriters puts this
    // kind's verdicts. Four pairs give a step of 100, cards 84 high and centres at 200, 300, 400
    // and 500; two give a step of 200, with the height capped at 110.
    const double step = 400.0 / n;
    const double height = std::min(110.0, step - 16);
    auto rowY = [&](int r) { return 150 + step * (r - 0.5); };
    for (int k = 1; k <= n; ++k) {
        const std::string kn = id + "_" + std::to_string(k);
        Timeline left;
        left.place(art::cardShape(b, "PairSyllableCard" + kn, 170, height, colour), 0, 0);
        for (const Content& c : art::cardContent(b, "PairSyllableText" + kn, content.syllables[static_cast<std::size_t>(k - 1)], 170,
                                                 height, colour.darker(0.3)))
            left.place(c.symbol, c.place);
        t.place(b.clip("PairSyllable" + kn, left), at(290, rowY(k), "mc" + std::to_string(k)));
        Timeline right;
        right.place(art::cardShape(b, "PairPictureCard" + kn, 150, height, colour.lighter(0.3)), 0, 0);
        right.place(b.shape("PairPicture" + kn, drawing(content.pictures[static_cast<std::size_t>(k - 1)], height * 0.8)), 0, 0);
        // The instance number follows the pair, not the row: mc2 and nc2 belong together wherever
        // pictureRow puts the picture.
        t.place(b.clip("PairPictureItem" + kn, right), at(734, rowY(pictureRow(k, n)), "nc" + std::to_string(k)));
    }
    // On the line of the scene buttons from quizControls, right of the last one at x 624.
    t.place(art::controlButton(b, "RepeatPairs" + id, art::Glyph::Repeat, palette::purple, 72),
            at(848, 700, narrated::PairingScene::kRepeat));
}

}  // namespace coursegen
