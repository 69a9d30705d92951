// The scene screens of layout B, lessons 25 to 29: learning scenes each with its intro, segment
// menu and four spoken segments, then an activity scene with bins, free arranging or pairing.
// Written from the rows the screen class is bound with.
#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "NarratedArt.h"
#include "NarratedScreens.h"
#include "SceneWriting.h"
#include "Speech.h"
#include "Tones.h"
#include "narrated/BackgroundTune.h"
#include "narrated/LayoutBDragScene.h"

namespace coursegen {

namespace art = narrated_art;

namespace {

// What a learning scene teaches: a heading and the four segments' texts.
struct SceneContent {
    // The views in these structs point at the string literals in contents(), which last as long as
    // the program. Text built at run time would need an owner elsewhere.
    std::string_view heading;
    std::array<std::string_view, 4> segments;
};

struct ItemText {
    std::string_view symbolClass;  // as the answer key gives it: its number is the item's tone
    std::string_view text;
};

struct LessonContent {
    int lesson;
    std::vector<SceneContent> scenes;
    // Left empty for lessons 27 and 28. Only placeBins reads it, and it throws for a class it
    // cannot find here.
    std::vector<ItemText> items{};  // bins: what each class shows
};

// The table is built on the first call and kept until the program ends, so references into it,
// such as the one contentOf returns, stay valid.
const std::vector<LessonContent>& contents() {
    static const std::vector<LessonContent> all = {
        {25,
         {{"ā á ǎ à", {"ā", "á", "ǎ", "à"}},
          {"mā má mǎ mà", {"mā", "má", "mǎ", "mà"}},
          {"yī yí yǐ yì", {"yī", "yí", "yǐ", "yì"}},
          {"bā bá bǎ bà", {"bā", "bá", "bǎ", "bà"}}},
         {{"c1", "cū"}, {"c2", "cí"}, {"c3", "cǎo"}, {"c4", "cài"}, {"d1", "dā"}, {"d2", "dá"}, {"d3", "dǎ"}, {"d4", "dà"},
          {"t1", "tiān"}, {"t2", "tóu"}, {"t3", "tǔ"}, {"t4", "tù"}, {"y1", "yī"}, {"y2", "yí"}, {"y3", "yǐ"}, {"y4", "yì"}}},
        {26,
         {{"b p m f", {"b-ā → bā", "p-ō → pō", "m-ǎ → mǎ", "f-ó → fó"}},
          {"d t n l", {"d-à → dà", "t-ǔ → tǔ", "n-ǚ → nǚ", "l-ù → lù"}},
          {"g k h j", {"g-ē → gē", "k-ě → kě", "h-é → hé", "j-ī → jī"}}},
         {{"c1", "bā"}, {"c2", "pó"}, {"c3", "mǎ"}, {"c4", "fù"}, {"d1", "dū"}, {"d2", "tí"}, {"d3", "nǚ"}, {"d4", "lù"},
          {"t1", "gē"}, {"t2", "hé"}, {"t3", "kě"}, {"t4", "hù"}}},
        {27,
         {{"g-u-ā", {"g-u-ā → guā", "h-u-ā → huā", "x-i-ā → xiā", "j-i-ā → jiā"}},
          {"k-u-ā", {"k-u-ā → kuā", "sh-u-ā → shuā", "q-i-ā → qiā", "d-u-ō → duō"}},
          {"g-u-ō", {"g-u-ō → guō", "h-u-ǒ → huǒ", "x-i-ǎo → xiǎo", "j-i-ǎo → jiǎo"}}}},
        {28,
         {{"xué xiào", {"xué xiào", "péng you", "tài yáng", "huā duǒ"}},
          {"xiǎo niǎo", {"xiǎo niǎo", "bái yún", "dà shù", "hóng huā"}},
          {"mā ma", {"mā ma", "bà ba", "lǎo shī", "tóng xué"}}}},
        {29,
         {{"wǒ ài xué xí", {"wǒ ài xué xí", "nǐ hǎo", "wǒ men shàng xué", "tài yáng chū lái le"}},
          {"xiǎo niǎo fēi", {"xiǎo niǎo fēi", "huā er kāi le", "wǒ ài mā ma", "bà ba hǎo"}},
          {"wǒ huì dú", {"wǒ huì dú", "tiān hěn lán", "yú zài yóu", "wǒ men chàng gē"}}},
         {{"c1", "tiān"}, {"c2", "xué"}, {"c3", "wǒ"}, {"c4", "ài"}, {"d1", "chī"}, {"d2", "xí"}, {"d3", "hǎo"}, {"d4", "qù"},
          {"t1", "shū"}, {"t2", "lái"}, {"t3", "nǐ"}, {"t4", "shì"}}},
    };
    return all;
}

const LessonContent& contentOf(int lesson) {
    for (const LessonContent& c : contents())
        if (c.lesson == lesson) return c;
    // A lesson without an entry fails here, before layoutBScreen has built anything.
    throw std::logic_error("no layout B content for lesson " + std::to_string(lesson));
}

// A spelling is said as the syllable it makes.
std::string spoken(std::string_view text) {
    // "b-ā → bā" is cut after the arrow and then loses its leading space, which leaves "bā". The
    // arrow takes several bytes in UTF-8, so its full size is skipped and not one character. Text
    // without an arrow, such as "mā ma", is said as it stands.
    const auto arrow = text.find("→");
    if (arrow != std::string_view::npos) text = text.substr(arrow + std::string_view("→").size());
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    return std::string(text);
}

// The words of a card, as large as they fit on it. The fit leaves room for wide letters (the m
// of "mā ma" is far wider than an average letter), so a word never breaks onto a line below.
std::vector<Content> cardWords(ScreenBuilder& b, const std::string& name, std::string_view text, double w, double h, Colour ink) {
    // The words are fitted to a narrower width than the box they are then set in. On a card 200
    // wide the fit gets 184 * 0.88, about 162, while the box below has 192.
    const FittedText fitted = fitText(text, (w - 16) * 0.88, h - 12, 64, true, 2);
    // Draws the text that fitText gives back, not the one passed in, because the size was worked
    // out for that result.
    return {centredText(b, name, fitted.text, 0, 0, w - 8, {.size = fitted.size, .bold = true, .color = ink.hex()})};
}

// Wraps the card and its words in one clip with 0,0 in the middle, so callers can place, name or
// pop in both as a single thing.
std::string card(ScreenBuilder& b, const std::string& name, std::string_view text, double w, double h, Colour colour) {
    Timeline t;
    t.place(art::cardShape(b, name + "Card", w, h, colour), 0, 0);
    for (const Content& c : cardWords(b, name + "Text", text, w, h, colour.darker(0.3))) t.place(c.symbol, c.place);
    return b.clip(name, t);
}

// Where a control stands in every scene that shows it.
constexpr double kControlsY = 712;

// Writes one learning scene into its own stretch of the shared timeline. index counts from 0.
// Instance names such as a1 and _back come again in each scene, so the scenes' frame ranges must
// not overlap.
void placeLearningScene(ScreenBuilder& b, Timeline& t, const course::Lesson& lesson, const narrated::LayoutBRow& row,
                        int index, const SceneContent& content, Colour colour) {
    const narrated::LearningSceneRow& scene = row.learningScenes[static_cast<std::size_t>(index)];
    const int first = scene.firstFrame, last = scene.lastFrame;
    // Turns a frame counted within the scene, from 1, into a frame of the timeline. In a scene
    // that starts on frame 101, at(1) is 101 and at(61) is 161.
    auto at = [first](int sceneFrame) { return first + sceneFrame - 1; };
    // Places something for the full length of the scene. Parts that come in later or leave earlier
    // set their own range with at().
    auto span = [&](double x, double y, std::string name = {}) {
        return Place{.name = std::move(name), .pose = {.x = x, .y = y}, .from = first, .to = last};
    };
    // Symbols whose text differs from scene to scene carry this number in their name. The control
    // buttons go without it, for they are drawn the same way each time.
    const std::string id = std::to_string(index + 1);
    art::titleBanner(b, t, lesson, colour, first, last);
    t.place(card(b, "Heading" + id, content.heading, 420, 80, colour), span(512, 140));

    // The intro: the four things the scene teaches pop up under the heading, one after another.
    for (int k = 0; k < 4; ++k) {
        const std::string kn = id + "_" + std::to_string(k + 1);
        // The four cards come in on scene frames 2, 24, 46 and 68 and then stay to the end of the
        // scene.
        const int from = at(2 + k * 22);
        t.place(card(b, "Intro" + kn, content.segments[static_cast<std::size_t>(k)], 200, 80, colour),
                art::popIn(512 + (k - 1.5) * 230, 250, from, last));
    }
    // The heading is spoken on the frame where the first of the four cards comes in.
    t.sound(at(2), b.sound("HeadingSay" + id, speechFile(spoken(content.heading))));

    // The segment menu, on view from frame 1 and awake from the menu frame.
    const narrated::SegmentValues segments = narrated::learningSegments(row, index);
    for (int k = 1; k <= 4; ++k) {
        const std::string n = std::to_string(k), kn = id + "_" + n;
        const std::string_view text = content.segments[static_cast<std::size_t>(k - 1)];
        // Gives the same four places as the intro cards above, 167, 397, 627 and 857. That loop
        // counts k from 0 and this one from 1, hence 2.5 here and 1.5 there.
        const double x = 512 + (k - 2.5) * 230;
        t.place(pushButton(b, "SegmentCard" + kn, {.width = 200, .height = 80, .radius = 20, .colour = colour},
                           cardWords(b, "SegmentLabel" + kn, text, 200, 80, palette::white)),
                span(x, 390, "a" + n));
        t.place(art::controlButton(b, "SegmentPlay" + kn, art::Glyph::Speaker, colour.darker(0.2), 56), span(x, 475, "b" + n));
        // The segments follow each other without a gap: the first starts right after the menu
        // frame, each later one right after the end of the one before. If the first ends on scene
        // frame 60, the second starts on 61. The index is k - 2 because segmentEnds counts from 0
        // and the previous end is wanted.
        const int from = at(k == 1 ? narrated::kLayoutBMenuFrame + 1 : scene.segmentEnds[static_cast<std::size_t>(k - 2)] + 1);
        const int to = at(scene.segmentEnds[static_cast<std::size_t>(k - 1)]);
        // The label, the card and the voice share this frame, so a jump to the label shows and
        // speaks the segment from its beginning.
        t.label(segments.startLabels[static_cast<std::size_t>(k - 1)], from);
        // The four segment cards use the same spot under the menu. Each ends with its segment, so
        // it has left when the next one comes in.
        t.place(card(b, "Segment" + kn, text, 340, 110, colour), art::popIn(512, 600, from, to));
        t.sound(from, b.sound("SegmentSay" + kn, speechFile(spoken(text))));
    }
    // Marks the menu frame, the one just before the first segment, so that a finished segment has
    // a place to return to.
    t.label(segments.returnLabel, at(narrated::kLayoutBMenuFrame));

    t.place(art::controlButton(b, "BackControl", art::Glyph::Back, palette::red), span(60, 46, "_back"));
    t.place(art::controlButton(b, "ToActivity", art::Glyph::Down, palette::orange, 80), span(940, 700, "_xia"));
    // The first scene has no previous button and the last no next button, so paging stays within
    // the learning scenes.
    if (index > 0) t.place(art::controlButton(b, "PrevScene", art::Glyph::Prev, palette::green, 72), span(400, kControlsY, "_prev_btn"));
    if (index + 1 < static_cast<int>(row.learningScenes.size()))
        t.place(art::controlButton(b, "NextScene", art::Glyph::Next, palette::green, 72), span(624, kControlsY, "_next_btn"));
}

// Bins: four bins in a row, near enough that an item between two meets both, far enough that an
// item on a bin meets that bin alone; the items' homes lie above them, clear of every bin.
void placeBins(ScreenBuilder& b, Timeline& t, const narrated::LayoutBRow& row, const LessonContent& content, Place here,
               Colour colour) {
    // Bins stand 240 apart, at 152, 392, 632 and 872. An item is 96 wide, more than the gap
    // between two bins but less than half of one bin's 200, which gives the two cases described
    // above.
    constexpr double binW = 200, binGap = 40, binY = 560;
    // The order is the order of the tones, so bin k is labelled with tone k. The loop below
    // indexes this list by bin, so it needs an entry for each of the kBins bins.
    constexpr std::array<std::string_view, 4> tones{"ā", "á", "ǎ", "à"};
    for (int k = 1; k <= narrated::LayoutBDragScene::kBins; ++k) {
        const std::string n = std::to_string(k);
        Shape basket;
        basket.path("M -100 -60 L 100 -60 L 84 75 L -84 75 Z", {.fill = colour.lighter(0.5).hex(), .stroke = colour.darker(0.3).hex(), .strokeWidth = 5});
        // The rim reaches from y -75 to -53 and so covers the basket's upper edge at -60. It is
        // also 4 wider on each side.
        basket.rect(-104, -75, 208, 22, {.fill = colour.darker(0.1).hex(), .stroke = colour.darker(0.3).hex(), .strokeWidth = 4}, 10);
        Timeline bin;
        bin.place(b.shape("BinShape" + n, basket), 0, 0);
        const Content label = centredText(b, "BinTone" + n, std::string(tones[static_cast<std::size_t>(k - 1)]), 0, 12, binW - 20,
                                          {.size = 64, .bold = true, .color = colour.darker(0.4).hex()});
        bin.place(label.symbol, label.place);
        // Copying here brings the activity's frame range along, so only the name and the pose are
        // left to set.
        Place p = here;
        p.name = "mc" + n;
        p.pose = {.x = 512 + (k - 2.5) * (binW + binGap), .y = binY};
        t.place(b.clip("e" + n, bin), p);
    }
    const int count = static_cast<int>(row.itemClasses.size());
    // Rounds up so the items always fit on two lines: 16 make 8 and 8, and 13 would make 7 and 6.
    const int perRow = (count + 1) / 2;
    for (int k = 1; k <= count; ++k) {
        const std::string_view symbolClass = row.itemClasses[static_cast<std::size_t>(k - 1)];
        const auto text = std::find_if(content.items.begin(), content.items.end(), [&](const ItemText& i) { return i.symbolClass == symbolClass; });
        // Ties the row's item classes to the texts above. A class added to the row without a text
        // fails here instead of giving a blank card.
        if (text == content.items.end()) throw std::logic_error("no text for item class " + std::string(symbolClass));
        const int col = (k - 1) % perRow, line = (k - 1) / perRow;
        Place p = here;
        p.name = "h" + std::to_string(k);
        // With 16 items the columns run from x 99 to 925. The lines stand at y 170 and 280, so the
        // lower cards end at 316, well above the bin rims at 485.
        p.pose = {.x = 512 + (col - (perRow - 1) / 2.0) * 118, .y = 170.0 + line * 110};
        // The symbol takes the item's class as its name, as the answer key gives it, while the
        // instance is only numbered h1, h2 and so on.
        t.place(card(b, std::string(symbolClass), text->text, 96, 72, colour), p);
    }
}

// Free arranging: twelve letter cards the child can lay out into the four syllables below.
void placeArranging(ScreenBuilder& b, Timeline& t, Place here, Colour colour) {
    // Each three letters in turn spell one of the words below: g, u, ā for "guā", and so on to j,
    // i, ā for "jiā".
    constexpr std::array<std::string_view, 12> letters{"g", "u", "ā", "h", "u", "ā", "x", "i", "ā", "j", "i", "ā"};
    constexpr std::array<std::string_view, 4> words{"guā", "huā", "xiā", "jiā"};
    for (int w = 0; w < 4; ++w) {
        Shape tray;
        tray.rect(-100, -45, 200, 90, {.fill = "#ffffff", .fillAlpha = 0.5, .stroke = colour.hex(), .strokeWidth = 3}, 20);
        Place p = here;
        p.pose = {.x = 512 + (w - 1.5) * 230, .y = 540};
        t.place(b.shape("Tray" + std::to_string(w + 1), tray), p);
        const Content hint = centredText(b, "TrayWord" + std::to_string(w + 1), std::string(words[static_cast<std::size_t>(w)]),
                                         512 + (w - 1.5) * 230, 620, 200, {.size = 30, .bold = true, .color = colour.darker(0.3).hex()});
        Place h = here;
        // Only the position is taken from the hint. Its frames come from here, or the word would
        // not be limited to the activity frame.
        h.pose = hint.place.pose;
        t.place(hint.symbol, h);
    }
    // Goes by the scene class's own count, which must not exceed the twelve letters listed above.
    for (int k = 1; k <= narrated::LayoutBDragScene::kArrangedItems; ++k) {
        const int col = (k - 1) % 6, line = (k - 1) / 6;
        Place p = here;
        p.name = "g" + std::to_string(k);
        p.pose = {.x = 512 + (col - 2.5) * 120, .y = 220.0 + line * 120};
        // The symbols are numbered because letters come more than once: u stands on two cards and
        // ā on four, and a name made from the letter would clash.
        t.place(card(b, "Letter" + std::to_string(k), letters[static_cast<std::size_t>(k - 1)], 84, 84, colour), p);
    }
}

// The pictures of lesson 28's first four words, drawn round 0,0 about 120 across.
Shape wordPicture(int k) {
    // The numbers follow the order of the first scene's segments in lesson 28. Reordering those
    // texts means reordering these cases too, or the pairs no longer match.
    Shape s;
    switch (k) {
        case 1:  // xué xiào: a school with a flag
            s.rect(-55, -20, 110, 60, {.fill = "#f4d35e", .stroke = "#8a5a00", .strokeWidth = 3});
            s.polygon({{-65, -20}, {0, -55}, {65, -20}}, {.fill = "#ef476f", .stroke = "#8a1c3a", .strokeWidth = 3});
            s.rect(-12, 10, 24, 30, {.fill = "#6b3e26"});
            s.rect(-45, -5, 20, 16, {.fill = "#8fd3ff"}).rect(25, -5, 20, 16, {.fill = "#8fd3ff"});
            s.path("M 0 -55 L 0 -80", {.stroke = "#333333", .strokeWidth = 3});
            s.polygon({{0, -80}, {22, -73}, {0, -66}}, {.fill = "#e63946"});
            break;
        case 2:  // péng you: two friends side by side
            for (double x : {-28.0, 28.0}) {
                s.circle(x, -30, 16, {.fill = "#ffd6a5", .stroke = "#7a4e2d", .strokeWidth = 2});
                s.rect(x - 18, -12, 36, 44, {.fill = x < 0 ? "#3a86ff" : "#ff70a6"}, 10);
            }
            // The bodies end at x -10 and 10, so this line closes the gap between them like joined
            // hands.
            s.path("M -10 0 L 10 0", {.stroke = "#ffd6a5", .strokeWidth = 8});
            break;
        case 3:  // tài yáng: the sun
            for (int r = 0; r < 12; ++r) {
                const double a = r * 3.14159265 / 6;
                // Twelve rays stand 30 degrees apart, from radius 38 to 56, so they begin just
                // outside the disc of radius 32.
                s.path("M " + std::to_string(38 * std::cos(a)) + " " + std::to_string(38 * std::sin(a)) + " L " +
                           std::to_string(56 * std::cos(a)) + " " + std::to_string(56 * std::sin(a)),
                       {.stroke = "#ff8c42", .strokeWidth = 6});
            }
            s.circle(0, 0, 32, {.fill = "#ffd23f", .stroke = "#ff8c42", .strokeWidth = 4});
            break;
        default:  // huā duǒ: a flower
            s.path("M 0 10 Q 6 40 0 60", {.stroke = "#3bb273", .strokeWidth = 6});
            for (int p = 0; p < 6; ++p) {
                const double a = p * 3.14159265 / 3;
                // Six petals stand 60 degrees apart on a ring of radius 22 round 0,-14, where the
                // middle of the flower is then drawn.
                s.circle(22 * std::cos(a), -14 + 22 * std::sin(a), 15, {.fill = "#ff70a6", .stroke = "#b8336a", .strokeWidth = 2});
            }
            s.circle(0, -14, 13, {.fill = "#ffd23f"});
            break;
    }
    return s;
}

// Pairing: the words on the left, their pictures on the right in another order.
void placePairing(ScreenBuilder& b, Timeline& t, const LessonContent& content, Place here, Colour colour) {
    // Must hold each of 0 to 3 once, or two pictures would share a place. It also keeps every
    // picture off its own word's line: picture 1 stands on the third line at y 450, picture 2 on
    // the first at 200, picture 3 on the fourth at 575 and picture 4 on the second at 325.
    constexpr std::array<int, 4> pictureRow{2, 0, 3, 1};  // where nc<k> stands, top to bottom
    for (int k = 1; k <= 4; ++k) {
        const std::string n = std::to_string(k);
        Place word = here;
        word.name = "mc" + n;
        word.pose = {.x = 280, .y = 200.0 + (k - 1) * 125};
        // The words come from the lesson's first learning scene, so the child pairs what that
        // scene taught. mc<k> and nc<k> belong together by their number.
        t.place(card(b, "Word" + n, content.scenes[0].segments[static_cast<std::size_t>(k - 1)], 220, 90, colour), word);
        Timeline picture;
        picture.place(art::cardShape(b, "PictureFrame" + n, 150, 110, colour), 0, 0);
        Place drawing;
        // The pictures reach from y -80 (the school's flag) to 60 (the flower's stem): a little
        // lower and smaller, they stand inside the frame.
        drawing.pose = {.y = 8, .scaleX = 0.65, .scaleY = 0.65};
        // With this pose the flag's top at -80 lands at -44 and the stem's end at 60 lands at 47,
        // both inside the frame's 55 above and below the middle.
        picture.place(b.shape("Picture" + n, wordPicture(k)), drawing);
        Place p = here;
        p.name = "nc" + n;
        p.pose = {.x = 744, .y = 200.0 + pictureRow[static_cast<std::size_t>(k - 1)] * 125};
        t.place(b.clip("PictureCard" + n, picture), p);
    }
}

void placeActivityScene(ScreenBuilder& b, Timeline& t, const course::Lesson& lesson, const narrated::LayoutBRow& row,
                        const LessonContent& content, Colour colour) {
    const int frame = row.activityFrame;
    // The activity lives on a single frame. Everything placed for it starts from this range, which
    // keeps it out of the learning scenes.
    const Place here{.from = frame, .to = frame};
    auto at = [&](double x, double y, std::string name) {
        Place p = here;
        p.name = std::move(name);
        p.pose = {.x = x, .y = y};
        return p;
    };
    art::titleBanner(b, t, lesson, colour, frame, frame);
    switch (row.activity) {
        case narrated::LayoutBActivity::Bins: placeBins(b, t, row, content, here, colour); break;
        case narrated::LayoutBActivity::Arranging: placeArranging(b, t, here, colour); break;
        case narrated::LayoutBActivity::Pairing: placePairing(b, t, content, here, colour); break;
    }
    // Arranging has no right or wrong answer, so it gets no feedback clips. The other two
    // activities have both clips waiting on the same spot.
    if (row.activity != narrated::LayoutBActivity::Arranging) {
        t.place(feedbackClip(b, true), at(512, 400, "duimc"));
        t.place(feedbackClip(b, false), at(512, 400, "cuomc"));
    }
    t.place(art::controlButton(b, "BackControl", art::Glyph::Back, palette::red), at(60, 46, "_back"));
    t.place(art::controlButton(b, "ToLearning", art::Glyph::Up, palette::orange, 72), at(200, kControlsY, "_shang"));
    t.place(art::controlButton(b, "Repeat", art::Glyph::Repeat, palette::blue, 72), at(824, kControlsY, "_repeat"));
}

}  // namespace

ScreenBuilder layoutBScreen(const course::Lesson& lesson, const course::ScreenEntry& entry, const narrated::LayoutBRow& row) {
    const LessonContent& content = contentOf(lesson.number);
    // The placing loop below reads content.scenes with the row's index, so a difference in count
    // has to be caught before it starts.
    if (content.scenes.size() != row.learningScenes.size())
        throw std::logic_error("layout B content of lesson " + std::to_string(lesson.number) + " does not match its scenes");
    ScreenBuilder b(std::string(entry.className));
    Timeline& t = b.timeline();
    // The activity frame is the last one, so it also gives the timeline its length. As the
    // timeline is replaced here, scenes and placements can only follow.
    t = Timeline(row.activityFrame);
    for (std::size_t i = 0; i < row.learningScenes.size(); ++i) {
        const narrated::LearningSceneRow& s = row.learningScenes[i];
        // Both ends count, hence the + 1: a scene from frame 101 to 200 has 100 frames. Scenes are
        // given by length alone, so they must be declared in the order they stand on the timeline,
        // with the activity last.
        t.scene(narrated::learningSceneName(static_cast<int>(i)), s.lastFrame - s.firstFrame + 1);
    }
    t.scene(narrated::activitySceneName(row), 1);
    const Colour colour = art::lessonColour(lesson.number);
    t.place(art::background(b, "SceneBackground", colour), 0, 0);
    for (std::size_t i = 0; i < row.learningScenes.size(); ++i)
        placeLearningScene(b, t, lesson, row, static_cast<int>(i), content.scenes[i], colour);
    placeActivityScene(b, t, lesson, row, content, colour);
    // The tune is only added to the screen under the name BackgroundTune gives it. It is not
    // placed on a frame, so reaching a frame does not start it.
    b.sound(narrated::BackgroundTune::kSound, toneFile("tune" + std::to_string(lesson.number)));
    return b;
}

}  // namespace coursegen
