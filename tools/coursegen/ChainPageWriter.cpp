// The chain page: a picture on the left, a sentence in pinyin in the middle, the sentence in
// characters on the right. The middle and right columns stand in other orders than the left.
#include "ActivityPageArt.h"
#include "ActivityPageWriters.h"
#include "PairingArt.h"
#include "Tones.h"
#include "boards/ChainBoard.h"
#include "pages/ChainPage.h"

namespace coursegen {

namespace {

struct Chain {
    Shape (*picture)();
    const char* caption;
    const char* pinyin;
    const char* characters;
};

const Chain kChains[] = {
    {bookPicture, "书 shū", "wǒ kàn shū", "我看书"},
    {heartPicture, "爱 ài", "wǒ ài mā ma", "我爱妈妈"},
    {birdPicture, "鸟 niǎo", "xiǎo niǎo fēi", "小鸟飞"},
};

constexpr int kMiddleRow[] = {2, 3, 1}, kRightRow[] = {3, 1, 2};

double rowY(int row) { return 260 + (row - 1) * 170; }

}  // namespace

std::optional<ScreenBuilder> chainPage(const course::Lesson& lesson, const course::ScreenEntry& entry) {
    const auto rows = pages::chainPages();
    const pages::ChainRow* row = nullptr;
    for (const auto& r : rows)
        if (r.className == entry.className) row = &r;
    if (!row) return std::nullopt;
    ScreenBuilder b = activityPageStart(lesson, entry);
    Timeline& t = b.timeline();
    if (!b.has(boards::ChainBoard::kWrongSound)) b.sound(boards::ChainBoard::kWrongSound, toneFile("wrong"));
    pageText(b, "连一连  lián yi lián", 512, 120, 600, 30, palette::navy);
    // An idle arrow beside the title, from the left column to the right.
    Shape arrow;
    arrow.rect(-60, -6, 96, 12, {.fill = palette::orange.hex()}, 4);
    arrow.polygon({{36, -18}, {64, 0}, {36, 18}}, {.fill = palette::orange.hex()});
    Timeline idle;
    idle.place(b.shape("ArrowLook", arrow), 0, 0);
    t.place(b.clip("ArrowClip", idle), 820, 120, "jiantou");

    for (int k = 1; k <= boards::ChainBoard::kChains; ++k) {
        const std::string id = std::to_string(k);
        const Chain& c = kChains[k - 1];
        t.place(joinPicture(b, "Picture" + id, c.picture(), c.caption, 180, 130, DotSide::Right), 270, rowY(k), "mc" + id);
        t.place(joinItem(b, "Sentence" + id, c.pinyin, 230, 70, palette::sun, 26, DotSide::Below), 512,
                rowY(kMiddleRow[k - 1]) + 40, "nc" + id);
        t.place(joinItem(b, "Characters" + id, c.characters, 180, 80, palette::white, 32, DotSide::Left), 754,
                rowY(kRightRow[k - 1]), "sc" + id);
    }
    placeIdleClip(b);
    placeFrame(b, lesson, row->frame);
    placeFeedbackClips(b);
    return b;
}

}  // namespace coursegen
