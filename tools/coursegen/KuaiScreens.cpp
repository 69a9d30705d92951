// The syllable screens: the intro with its start button, the syllable boards and the two-clip
// switch, each written from the row its class is bound with and the lesson's own syllables.
#include <algorithm>
#include <stdexcept>

#include "NarratedArt.h"
#include "NarratedScreens.h"
#include "Speech.h"
#include "narrated/ClipSwitch.h"
#include "narrated/SyllableBoard.h"
#include "narrated/SyllableIntro.h"

namespace coursegen {

namespace art = narrated_art;

namespace {

// Counts the frames one syllable holds the stage in the start animation. It sets both the length
// of that clip and where each syllable starts, so changing it keeps the two in step.
constexpr int kFramesPerSyllable = 24;

// Finds the first row bound to the class name. The pointer leads into the table behind the span,
// so it outlives the span passed in but not the table itself.
template <typename Row>
const Row* rowOf(std::span<const Row> rows, std::string_view className) {
    for (const Row& row : rows)
        if (row.className == className) return &row;
    // Null is an ordinary answer here: syllableScreen takes it as the sign to try the next table.
    return nullptr;
}

void placeBackAndRepeat(ScreenBuilder& b, Timeline& t, int to = 0) {
    t.place(art::controlButton(b, "BackControl", art::Glyph::Back, palette::red), Place{.name = "_back", .pose = {.x = 60, .y = 46}, .to = to});
    t.place(art::controlButton(b, "RepeatControl", art::Glyph::Repeat, palette::blue),
            Place{.name = "_repeat", .pose = {.x = 960, .y = 700}, .to = to});
}

// A clip that rests on frame 1 showing `rest`, then shows `text` big from frame 2, says `spoken`
// there, and holds its last frame.
std::string sayingClip(ScreenBuilder& b, const std::string& name, const std::string& text, const std::string& spoken,
                       double w, double h, Colour c) {
    // The rest place takes frame 1, which leaves frames 2 to 30 for the card and its words.
    constexpr int frames = 30;
    Timeline t(frames);
    // At rest an empty place where the syllable will show: no speaker, for the clip takes no click
    // and its button above is what the child presses.
    Shape rest;
    // Drawn round 0,0 and as large as the card, so the place outlined at rest is the one the card
    // fills. A 120 by 120 clip reaches from -60 to 60 both ways.
    rest.rect(-w / 2, -h / 2, w, h, {.fill = "#ffffff", .fillAlpha = 0.5, .stroke = c.hex(), .strokeWidth = 2, .strokeAlpha = 0.5}, 18);
    // Ends on frame 1, so the empty place is gone when the card pops in on frame 2.
    t.place(b.shape(name + "Rest", rest), Place{.to = 1});
    // The card and the words below get the same popIn arguments, so they grow together as one
    // piece. Change one and the other must follow.
    t.place(art::cardShape(b, name + "Card", w, h, c), art::popIn(0, 0, 2, frames));
    Timeline words;
    for (const Content& content : art::cardContent(b, name + "Text", text, w, h, c.darker(0.3))) words.place(content.symbol, content.place);
    t.place(b.clip(name + "Words", words), art::popIn(0, 0, 2, frames));
    // Without the stop on frame 1 the clip would run straight into frame 2 and speak before its
    // button is pressed. The stop on the last frame keeps the syllable on view.
    t.command(1, Command::Stop).command(frames, Command::Stop);
    // The voice sits on the frame where the card appears, so playing from frame 2 gives both. The
    // file follows the spoken text, which may differ from the shown one.
    t.sound(2, b.sound(name + "Voice", speechFile(spoken)));
    return b.clip(name, t);
}

std::string syllableButton(ScreenBuilder& b, const std::string& name, const std::string& text, double w, double h, Colour c) {
    return pushButton(b, name, {.width = w, .height = h, .radius = 20, .colour = c},
                      art::cardContent(b, name + "Label", text, w, h, palette::white));
}

// ---- intro ---------------------------------------------------------------------------------

ScreenBuilder intro(const course::Lesson& lesson, const course::ScreenEntry& entry) {
    // Used as the length of the main timeline, so whatever ends on this frame stays on view where
    // the intro comes to rest.
    constexpr int wait = narrated::SyllableIntro::kWaitFrame;
    ScreenBuilder b(std::string(entry.className));
    Timeline& t = b.timeline();
    // t refers to the builder's own timeline, so this assignment replaces it. It has to come
    // before the first place call, or what was placed earlier would be lost.
    t = Timeline(wait);
    const Colour colour = art::lessonColour(lesson.number);
    t.place(art::background(b, "IntroBackground", colour), 0, 0);
    art::titleBanner(b, t, lesson, colour);

    // The intro: the lesson's syllables come in one after another.
    const std::vector<std::string> syllables = narrationOf(lesson);
    const int n = static_cast<int>(syllables.size());
    // A lesson with fewer than eight syllables gets one row of just that many. With no syllables
    // this is 0, but the loop that divides by it then never runs.
    const int perRow = std::min(n, 8);
    for (int i = 0; i < n; ++i) {
        const std::string id = std::to_string(i + 1);
        // Spreads the starts evenly and multiplies before the integer division to keep precision.
        // The last 30 frames are left out of the spread, so the last card still has time to pop in
        // before the wait frame. With four syllables the third starts at 1 + (wait - 30) / 2.
        const int at = 1 + (wait - 30) * i / std::max(1, n);
        Timeline card;
        card.place(art::cardShape(b, "IntroCard" + id, 100, 70, colour), 0, 0);
        for (const Content& c : art::cardContent(b, "IntroText" + id, syllables[static_cast<std::size_t>(i)], 100, 70, colour.darker(0.3)))
            card.place(c.symbol, c.place);
        // Cards are 100 by 70, so steps of 114 and 82 leave gaps of 14 across and 12 down. The
        // ninth syllable (i = 8) opens the second row at y 222.
        t.place(b.clip("IntroSyllable" + id, card),
                art::popIn(art::centredInRow(i, n, perRow, 114), 140 + (i / perRow) * 82, at, wait));
    }

    // The start button's animation: every syllable big in the middle, one after another, spoken.
    Timeline play(1 + n * kFramesPerSyllable + 1);
    Shape stage;
    // The stage is 460 by 220 and the text area 420 by 190, which leaves a margin of 20 at the
    // sides and 15 above and below.
    stage.rect(-230, -110, 460, 220, {.fill = "#ffffff", .fillAlpha = 0.7, .stroke = colour.hex(), .strokeWidth = 4}, 30);
    play.place(b.shape("AnimationStage", stage), 0, 0);
    for (int i = 0; i < n; ++i) {
        const std::string id = std::to_string(i + 1);
        // Frame 1 holds the bare stage, so the first syllable starts on frame 2. With three
        // syllables the starts are 2, 26 and 50.
        const int from = 2 + i * kFramesPerSyllable;
        // Each syllable leaves one frame before the next comes in. The last one runs to the end of
        // the clip instead, so it is still there at the final stop: three syllables give 2 to 25,
        // 26 to 49 and 50 to 74.
        const int to = i + 1 == n ? play.frames() : from + kFramesPerSyllable - 1;
        Timeline big;
        for (const Content& c : art::cardContent(b, "BigText" + id, syllables[static_cast<std::size_t>(i)], 420, 190, colour.darker(0.2)))
            big.place(c.symbol, c.place);
        play.place(b.clip("BigSyllable" + id, big), art::popIn(0, 0, from, std::max(to, from + 6)));
        play.sound(from, b.sound("Say" + id, speechFile(syllables[static_cast<std::size_t>(i)])));
    }
    // The first stop keeps the animation on its empty stage until something plays it, and the
    // second holds the last syllable on view.
    play.command(1, Command::Stop).command(play.frames(), Command::Stop);
    t.place(b.clip("StartAnimation", play), Place{.name = "aaa", .pose = {.x = 512, .y = 420}, .from = 2, .to = wait});

    // The big start button comes in near the end of the intro, so a replay places it anew.
    const Content sign{b.shape("StartSign", art::glyph(art::Glyph::Play, 40, palette::white)), Place{.pose = {.x = 100}}};
    // The word is centred 30 left of the middle in a box 160 wide, so it ends at x 50 and leaves
    // room for the play sign at x 100 on the 300 wide button.
    const Content word = centredText(b, "StartWord", "开始", -30, 0, 160, {.size = 44, .bold = true, .color = "#ffffff"});
    t.place(pushButton(b, "StartButton", {.width = 300, .height = 100, .radius = 40, .colour = palette::orange}, {word, sign}),
            Place{.name = "btna", .pose = {.x = 512, .y = 650}, .from = wait - 16, .to = wait});
    placeBackAndRepeat(b, t);
    return b;
}

// ---- boards --------------------------------------------------------------------------------

struct BoardCard {
    std::string text;    // what the button and the clip show
    std::string spoken;  // what the clip says
};

// Gives one inner list for each page. board reads row.syllables cards from every page without a
// check, so each list written out here needs at least as many cards as the lesson's row counts.
std::vector<std::vector<BoardCard>> boardCards(const course::Lesson& lesson, const narrated::SyllableBoardRow& row) {
    switch (lesson.number) {
        case 25: return {{{"mā", "mā"}, {"má", "má"}, {"mǎ", "mǎ"}, {"mà", "mà"}, {"wū", "wū"}, {"wú", "wú"}, {"wǔ", "wǔ"}}};
        // A spelling is shown with hyphens but said with the names of its letters: "b-ā bā" on the
        // card is spoken as "bō ā bā".
        case 26: return {{{"b-ā bā", "bō ā bā"}, {"m-ǎ mǎ", "mō ǎ mǎ"}, {"d-à dà", "dē à dà"}}};
        case 27: return {{{"g-u-ā guā", "gē ū ā guā"}, {"h-u-ā huā", "hē ū ā huā"}, {"x-i-ā xiā", "xī ī ā xiā"}}};
        case 28: return {{{"xué xiào", "xué xiào"}, {"péng you", "péng you"}, {"tài yáng", "tài yáng"}}};
        case 29:
            // Two inner lists make two pages. board gives them separate frames only when the row's
            // extras is TwoPages, so the two have to agree.
            return {{{"wǒ ài xué xí", "wǒ ài xué xí"}, {"wǒ ài mā ma", "wǒ ài mā ma"}, {"wǒ ài bà ba", "wǒ ài bà ba"}},
                    {{"huā hěn hóng", "huā hěn hóng"}, {"tiān hěn lán", "tiān hěn lán"}, {"niǎo zài fēi", "niǎo zài fēi"}}};
        default: break;
    }
    // Another lesson on a board shows its own syllables.
    std::vector<BoardCard> cards;
    for (const std::string& s : narrationOf(lesson)) cards.push_back({s, s});
    // Cuts a long list and fills up a short one with copies of the first card, so the length fits
    // the row: two syllables on a board of four give first, second, first, first. A lesson without
    // syllables shows "a" throughout. The conditional yields a copy of the front card, so resize
    // does not read from an element it may be moving.
    cards.resize(static_cast<std::size_t>(row.syllables), cards.empty() ? BoardCard{"a", "a"} : cards.front());
    return {cards};
}

// The pictures that the reveal buttons show for the three words.
Shape wordPicture(int k, Colour c) {
    // k counts from 1, as the cards do, and a number other than 1 or 2 gives the sun. The drawings
    // stand round 0,0, so the caller can place them by their middle.
    Shape s;
    switch (k) {
        case 1:  // a school: a house with a flag
            s.rect(-50, -10, 100, 60, {.fill = palette::sun.hex(), .stroke = c.hex(), .strokeWidth = 3});
            s.polygon({{-60, -10}, {0, -50}, {60, -10}}, {.fill = palette::red.hex()});
            s.rect(-12, 20, 24, 30, {.fill = palette::navy.hex()});
            s.path("M 0 -50 L 0 -80", {.stroke = palette::ink.hex(), .strokeWidth = 3});
            s.polygon({{0, -80}, {24, -72}, {0, -64}}, {.fill = palette::red.hex()});
            break;
        case 2:  // two friends side by side
            for (double x : {-28.0, 28.0}) {
                s.circle(x, -30, 18, {.fill = "#f4c7a1", .stroke = palette::ink.hex(), .strokeWidth = 2});
                // The sign of x tells the two friends apart: the left one is blue, the right one
                // pink.
                s.rect(x - 20, -10, 40, 56, {.fill = x < 0 ? palette::blue.hex() : palette::pink.hex()}, 12);
            }
            break;
        default:  // the sun
            s.circle(0, 0, 36, {.fill = palette::sun.hex(), .stroke = palette::orange.hex(), .strokeWidth = 4});
            for (int i = 0; i < 8; ++i) {
                // Eight rays stand 45 degrees apart, each from radius 46 to 64, clear of the disc
                // of radius 36. For i = 2 the ray runs from 0,46 to 0,64.
                const double a = i * 3.14159265 / 4;
                s.path("M " + std::to_string(46 * std::cos(a)) + " " + std::to_string(46 * std::sin(a)) + " L " +
                           std::to_string(64 * std::cos(a)) + " " + std::to_string(64 * std::sin(a)),
                       {.stroke = palette::orange.hex(), .strokeWidth = 5});
            }
            break;
    }
    return s;
}

ScreenBuilder board(const course::Lesson& lesson, const course::ScreenEntry& entry, const narrated::SyllableBoardRow& row) {
    using narrated::BoardExtras;
    ScreenBuilder b(std::string(entry.className));
    Timeline& t = b.timeline();
    const bool pages = row.extras == BoardExtras::TwoPages;
    // Page two takes only the last frame, so a board with pages ends exactly there. Other boards
    // take their length from the row.
    const int frames = pages ? narrated::SyllableBoard::kPageTwoFrame : row.stopFrame;
    t = Timeline(frames);
    const Colour colour = art::lessonColour(lesson.number);
    t.place(art::background(b, "BoardBackground", colour), 0, 0);
    art::titleBanner(b, t, lesson, colour);

    const auto cards = boardCards(lesson, row);
    for (std::size_t page = 0; page < cards.size(); ++page) {
        // On a board with pages, the two pages reuse the names a1, b1 and so on. Their frame
        // ranges must not overlap, or two cards would carry one name on the same frame. Boards
        // without pages pass 0 for both ends.
        const int from = pages ? (page == 0 ? 1 : narrated::SyllableBoard::kPageTwoFrame) : 0;
        const int to = pages ? (page == 0 ? narrated::SyllableBoard::kPageOneFrames : narrated::SyllableBoard::kPageTwoFrame) : 0;
        const int k = row.syllables;
        // More than four cards need the narrow size. Seven take 7 * 120 + 6 * 16 = 936 across, and
        // three wide ones take 3 * 260 + 2 * 40 = 860.
        const double w = k > 4 ? 120 : 260, gap = k > 4 ? 16 : 40;
        for (int i = 0; i < k; ++i) {
            const BoardCard& card = cards[page][static_cast<std::size_t>(i)];
            const std::string id = std::to_string(page + 1) + "_" + std::to_string(i + 1);
            // Centres the row on x 512 for odd and even counts alike. Three cards stand at 212,
            // 512 and 812, and seven run from 104 to 920.
            const double x = 512 + (i - (k - 1) / 2.0) * (w + gap);
            // The button a<i> and the clip b<i> below it share a number and an x, which ties each
            // button to the syllable it is for.
            t.place(syllableButton(b, "SyllableButton" + id, card.text, w, 80, colour),
                    Place{.name = "a" + std::to_string(i + 1), .pose = {.x = x, .y = 200}, .from = from, .to = to});
            t.place(sayingClip(b, "SyllableClip" + id, card.text, card.spoken, w, k > 4 ? 120 : 150, colour),
                    Place{.name = "b" + std::to_string(i + 1), .pose = {.x = x, .y = 360}, .from = from, .to = to});
            if (row.extras == BoardExtras::Reveals) {
                // The reveal names carry the card number without the page, unlike the id above, so
                // they stay distinct only on a board of one page.
                const std::string n = std::to_string(i + 1);
                t.place(art::controlButton(b, "RevealButton" + n, art::Glyph::Question, palette::purple, 64),
                        Place{.name = "c" + n, .pose = {.x = x, .y = 500}});
                Timeline picture(2);
                Shape hidden;
                hidden.rect(-80, -70, 160, 140, {.fill = "#ffffff", .fillAlpha = 0.6, .stroke = palette::purple.hex(), .strokeWidth = 3}, 16);
                picture.place(b.shape("PictureHidden" + n, hidden), Place{.to = 1});
                picture.place(b.shape("WordPicture" + n, wordPicture(i + 1, colour)), Place{.from = 2, .to = 2});
                // Both frames stop, so the clip stays hidden or revealed until it is sent to the
                // other frame.
                picture.command(1, Command::Stop).command(2, Command::Stop);
                t.place(b.clip("PictureClip" + n, picture), Place{.name = "mc" + n, .pose = {.x = x, .y = 620}});
            }
        }
    }
    if (pages) {
        // The next and previous buttons stand on the same spot. Their frame ranges follow the two
        // pages, so the child sees the one that leads to the other page.
        t.place(art::controlButton(b, "NextPage", art::Glyph::Next, palette::green),
                Place{.name = "_next", .pose = {.x = 860, .y = 700}, .from = 1, .to = narrated::SyllableBoard::kPageOneFrames});
        t.place(art::controlButton(b, "PrevPage", art::Glyph::Prev, palette::green),
                Place{.name = "_prev", .pose = {.x = 860, .y = 700}, .from = narrated::SyllableBoard::kPageTwoFrame,
                      .to = narrated::SyllableBoard::kPageTwoFrame});
    }
    placeBackAndRepeat(b, t);
    return b;
}

// ---- switch --------------------------------------------------------------------------------

constexpr int kFramesPerLetter = 12;

// Letters that come in one after another from `first`, each spoken as it comes.
std::string letterRow(ScreenBuilder& b, const std::string& name, char from, char to, int first, int frames, bool restFirst,
                      Colour c) {
    Timeline t(frames);
    // Counts both ends, so 'a' to 'm' gives 13. It relies on the letters having consecutive codes,
    // as they do in ASCII.
    const int n = to - from + 1;
    for (int i = 0; i < n; ++i) {
        const std::string letter(1, static_cast<char>(from + i));
        // With first at 2 the thirteenth letter comes in on frame 2 + 12 * 12 = 146, which leaves
        // it twelve more frames in a clip of 158.
        const int at = first + i * kFramesPerLetter;
        Timeline card;
        card.place(art::cardShape(b, name + "Card" + letter, 64, 80, c), 0, 0);
        for (const Content& content : art::cardContent(b, name + "Letter" + letter, letter, 64, 80, c.darker(0.3)))
            card.place(content.symbol, content.place);
        // Tiles 64 wide stand 72 apart round the middle, so thirteen of them run from -432 to 432,
        // each staying until the clip's last frame.
        t.place(b.clip(name + "Tile" + letter, card), art::popIn((i - (n - 1) / 2.0) * 72, 0, at, frames));
        t.sound(at, b.sound(name + "Say" + letter, speechFile(letter)));
    }
    // Only a row that must wait for its button stops on frame 1. The stop on the last frame is set
    // either way, so a finished row stays on view.
    if (restFirst) t.command(1, Command::Stop);
    t.command(frames, Command::Stop);
    return b.clip(name, t);
}

ScreenBuilder clipSwitch(const course::Lesson& lesson, const course::ScreenEntry& entry, const narrated::ClipSwitchRow& row) {
    ScreenBuilder b(std::string(entry.className));
    Timeline& t = b.timeline();
    t = Timeline(row.stopFrame);
    const Colour colour = art::lessonColour(lesson.number);
    t.place(art::background(b, "SwitchBackground", colour), 0, 0);
    art::titleBanner(b, t, lesson, colour);
    // Both halves show nothing on frame 1. qw1 rests there and shows its whole row by the frame a2
    // parks it at; qw2, played from frame 1, has no stop there.
    const int firstFrames = std::max(row.firstClipParkFrame + 2, 2 + 13 * kFramesPerLetter);
    t.place(letterRow(b, "FirstHalf", 'a', 'm', 2, firstFrames, true, palette::blue), Place{.name = "qw1", .pose = {.x = 512, .y = 280}});
    t.place(letterRow(b, "SecondHalf", 'n', 'z', 2, 2 + 13 * kFramesPerLetter, false, palette::orange),
            Place{.name = "qw2", .pose = {.x = 512, .y = 440}});
    // Each button has the colour of the row it belongs to: a1 and qw1 are blue, a2 and qw2 orange.
    t.place(syllableButton(b, "FirstHalfButton", "a – m", 200, 80, palette::blue), Place{.name = "a1", .pose = {.x = 380, .y = 620}});
    t.place(syllableButton(b, "SecondHalfButton", "n – z", 200, 80, palette::orange), Place{.name = "a2", .pose = {.x = 644, .y = 620}});
    placeBackAndRepeat(b, t);
    return b;
}

}  // namespace

// Tries the three tables in turn and builds the screen for the first that knows the class. An
// intro needs no values from its row, so finding one is enough, while the other two pass theirs
// on.
ScreenBuilder syllableScreen(const course::Lesson& lesson, const course::ScreenEntry& entry) {
    if (rowOf(narrated::syllableIntroRows(), entry.className)) return intro(lesson, entry);
    if (const auto* row = rowOf(narrated::syllableBoardRows(), entry.className)) return board(lesson, entry, *row);
    if (const auto* row = rowOf(narrated::clipSwitchRows(), entry.className)) return clipSwitch(lesson, entry, *row);
    // A class in none of the tables stops the generation with its name, rather than giving an
    // empty screen.
    throw std::logic_error("no syllable screen row for " + std::string(entry.className));
}

}  // namespace coursegen
