// The drag scenes of layout A: four syllable cards c1..c4 to drop onto the five pictures d1..d5,
// card k naming picture k and d5 named by none. Each scene shows its own set and puts the cards'
// homes in another order. The pictures stand so close that a card can lie across two of them;
// a card put on a picture's place meets only that one, and no home meets a picture.
#include <array>
#include <stdexcept>

#include "NarratedArt.h"
#include "SceneDrawings.h"
#include "SceneWriting.h"
#include "narrated/DragScene.h"

namespace coursegen {

namespace art = narrated_art;

namespace {

struct Named {
    const char* syllable;
    const char* picture;
};
struct DragSet {
    std::array<Named, 4> cards;  // card k names picture k
    const char* fifth;           // the picture d5, which no card names
};
struct DragContent {
    int lesson;
    std::array<DragSet, 3> sets;  // one per drag scene
};

const DragContent kContent[] = {
    {14,
     {DragSet{{Named{"māo", "cat"}, {"qiú", "ball"}, {"lóu", "building"}, {"cǎo", "grass"}}, "star"},
      DragSet{{Named{"niǎo", "bird"}, {"táo", "peach"}, {"zhōu", "boat"}, {"liǔ", "tree"}}, "moon"},
      DragSet{{Named{"gǒu", "dog"}, {"qiú", "ball"}, {"niǎo", "bird"}, {"cǎo", "grass"}}, "flower"}}},
    {21,
     {DragSet{{Named{"xīng", "star"}, {"líng", "bell"}, {"sōng", "tree"}, {"zhōng", "clock"}}, "fish"},
      DragSet{{Named{"qíng", "sun"}, {"yīng", "bird"}, {"tǒng", "bucket"}, {"hóng", "rainbow"}}, "house"},
      DragSet{{Named{"zhōng", "clock"}, {"xīng", "star"}, {"tǒng", "bucket"}, {"líng", "bell"}}, "leaf"}}},
};

constexpr double kSlotSize = 150, kSlotStep = 170, kSlotY = 300;  // 20 px between neighbours
constexpr double kCardW = 140, kCardH = 70, kHomeY = 560;         // far below the pictures
// Where each card's home stands, per scene: away from the middle, where the feedback clips play.
constexpr std::array<std::array<double, 4>, 3> kHomeX{{{150, 330, 700, 880}, {880, 150, 330, 700}, {330, 880, 150, 700}}};

const DragSet& dragSet(const course::Lesson& lesson, int index) {
    for (const DragContent& c : kContent)
        if (c.lesson == lesson.number) return c.sets[static_cast<std::size_t>(index) % c.sets.size()];
    throw std::logic_error("no drag scene content for lesson " + std::to_string(lesson.number));
}

}  // namespace

void dragQuizScene(const QuizSceneSpot& spot) {
    ScreenBuilder& b = spot.b;
    Timeline& t = spot.t;
    const course::Lesson& lesson = spot.lesson;
    const narrated::LayoutARow& layout = spot.layout;
    const int index = spot.index;
    const Colour colour = spot.colour;
    const narrated::DragSceneRow* row = narrated::dragSceneRow(layout.className);
    if (!row) throw std::logic_error("no drag scene row for " + std::string(layout.className));
    const DragSet& set = dragSet(lesson, index);
    const std::string id = std::to_string(index + 2);
    auto at = [&](double x, double y, std::string name = {}) { return spot.at(x, y, std::move(name)); };
    for (int i = 1; i <= row->slots; ++i) {
        const std::string k = id + "_" + std::to_string(i);
        const char* picture = i <= 4 ? set.cards[static_cast<std::size_t>(i - 1)].picture : set.fifth;
        Timeline slot;
        slot.place(art::cardShape(b, "DragSlotCard" + k, kSlotSize, kSlotSize, colour.lighter(0.3)), 0, 0);
        slot.place(b.shape("DragSlotPicture" + k, drawing(picture, kSlotSize * 0.7)), 0, 0);
        t.place(b.clip("DragSlot" + k, slot), at(512 + (i - 3) * kSlotStep, kSlotY, narrated::DragScene::kSlotPrefix + std::to_string(i)));
    }
    for (int c = 1; c <= row->items; ++c) {
        const std::string k = id + "_" + std::to_string(c);
        Timeline card;
        card.place(art::cardShape(b, "DragCardFace" + k, kCardW, kCardH, colour), 0, 0);
        for (const Content& text : art::cardContent(b, "DragCardText" + k, set.cards[static_cast<std::size_t>(c - 1)].syllable,
                                                    kCardW, kCardH, colour.darker(0.3)))
            card.place(text.symbol, text.place);
        const double x = kHomeX[static_cast<std::size_t>(index) % kHomeX.size()][static_cast<std::size_t>(c - 1)];
        t.place(b.clip("DragCard" + k, card), at(x, kHomeY, narrated::DragScene::kItemPrefix + std::to_string(c)));
    }
}

}  // namespace coursegen
