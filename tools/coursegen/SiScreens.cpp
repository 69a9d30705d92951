// The scene screens: layout A with its learning scene, segment menu, tune and quiz scenes, and the
// animation-only screen of lesson 30. Each is written from the rows its class is bound with.
#include <algorithm>
#include <stdexcept>

#include "NarratedArt.h"
#include "NarratedScreens.h"
#include "SceneWriting.h"
#include "Speech.h"
#include "Tones.h"
#include "narrated/AnimationOnly.h"
#include "narrated/ChoiceScene.h"
#include "narrated/SceneExercise.h"

namespace coursegen {

namespace art = narrated_art;

namespace {

// ---- layout A ------------------------------------------------------------------------------

struct QuizContent {
    std::string asked;                 // what the question says
    std::vector<std::string> answers;  // what each answer button shows
};

std::vector<std::string> syllablePool(const course::Lesson& lesson) {
    std::vector<std::string> pool = narrationOf(lesson);
    for (const char* extra : {"mā", "bō", "dē", "gē", "yī", "wū", "hǎo", "xīng"})
        if (std::find(pool.begin(), pool.end(), extra) == pool.end()) pool.emplace_back(extra);
    return pool;
}

// Each quiz scene asks for one of the lesson's syllables: its right buttons show it, the others
// show other syllables of the lesson.
QuizContent quizContent(const course::Lesson& lesson, const narrated::ChoiceRow& row, int index) {
    QuizContent q;
    const std::vector<int>& right = row.right[static_cast<std::size_t>(index)];
    if (lesson.number == 11) {
        // Two right answers: the question asks for y in the first scene, for w in the second.
        q.asked = index == 0 ? "y" : "w";
        q.answers = index == 0 ? std::vector<std::string>{"yā", "wǎ", "yú"} : std::vector<std::string>{"wǎ", "yā", "wū"};
        return q;
    }
    const std::vector<std::string> pool = syllablePool(lesson);
    q.asked = pool[static_cast<std::size_t>(index) % pool.size()];
    std::size_t next = 0;
    for (int k = 1; k <= row.answers; ++k) {
        if (std::find(right.begin(), right.end(), k) != right.end()) {
            q.answers.push_back(q.asked);
            continue;
        }
        if (pool[next % pool.size()] == q.asked) ++next;
        q.answers.push_back(pool[next++ % pool.size()]);
    }
    return q;
}

void learningSceneIn(ScreenBuilder& b, Timeline& t, const course::Lesson& lesson, const narrated::SegmentValues& values,
                     int first, int last, Colour colour) {
    // Frames of the scene as screen frames.
    auto frame = [first](int inScene) { return first + inScene - 1; };
    const std::string id0 = values.scene;
    art::titleBanner(b, t, lesson, colour, first, last);
    const std::vector<std::string> pool = syllablePool(lesson);
    const std::vector<std::string> taught = narrationOf(lesson);

    // The intro: the lesson's syllables gather under the title.
    const int shown = std::min<int>(static_cast<int>(taught.size()), 8);
    for (int i = 0; i < shown; ++i) {
        const std::string id = id0 + "_" + std::to_string(i + 1);
        Timeline card;
        card.place(art::cardShape(b, "IntroCard" + id, 96, 64, colour), 0, 0);
        for (const Content& c : art::cardContent(b, "IntroText" + id, taught[static_cast<std::size_t>(i)], 96, 64, colour.darker(0.3)))
            card.place(c.symbol, c.place);
        const int at = frame(2 + (values.menuFrame - 10) * i / std::max(1, shown));
        t.place(b.clip("IntroSyllable" + id, card), art::popIn(512 + (i - (shown - 1) / 2.0) * 108, 140, at, last));
    }

    // The segment menu: a card and a play button per segment, on view from the scene's frame 1.
    for (int k = 1; k <= narrated::SegmentMenu::kSegments; ++k) {
        const std::string n = std::to_string(k), id = id0 + "_" + n;
        const std::string& text = pool[static_cast<std::size_t>(k - 1) % pool.size()];
        const double x = 512 + (k - 2.5) * 200;
        t.place(pushButton(b, "SegmentCard" + id, {.width = 170, .height = 80, .radius = 20, .colour = colour},
                           art::cardContent(b, "SegmentLabel" + id, text, 170, 80, palette::white)),
                Place{.name = "a" + n, .pose = {.x = x, .y = 280}, .from = first, .to = last});
        t.place(art::controlButton(b, "SegmentPlay" + id, art::Glyph::Speaker, colour.darker(0.2), 56),
                Place{.name = "b" + n, .pose = {.x = x, .y = 370}, .from = first, .to = last});
        // The segment: its syllable big in the middle, spoken where the segment starts.
        const int from = frame(k == 1 ? values.menuFrame + 1 : values.endFrames[static_cast<std::size_t>(k - 2)] + 1);
        const int to = frame(values.endFrames[static_cast<std::size_t>(k - 1)]);
        t.label(values.startLabels[static_cast<std::size_t>(k - 1)], from);
        Timeline big;
        big.place(art::cardShape(b, "SegmentBigCard" + id, 360, 170, colour), 0, 0);
        for (const Content& c : art::cardContent(b, "SegmentBigText" + id, text, 360, 170, colour.darker(0.3)))
            big.place(c.symbol, c.place);
        t.place(b.clip("Segment" + id, big), art::popIn(512, 540, from, std::max(to, from + 6)));
        t.sound(from, b.sound("SegmentSay" + id, speechFile(text)));
    }
    t.label(values.returnLabel, frame(values.menuFrame));
    t.place(art::controlButton(b, "ToQuiz", art::Glyph::Down, palette::orange, 80),
            Place{.name = "_xia", .pose = {.x = 940, .y = 690}, .from = first, .to = last});
    t.place(art::controlButton(b, "BackControl", art::Glyph::Back, palette::red),
            Place{.name = "_back", .pose = {.x = 60, .y = 46}, .from = first, .to = last});
}

// The scene buttons and the feedback clips of a quiz scene.
void quizControls(const QuizSceneSpot& spot, double feedbackY) {
    ScreenBuilder& b = spot.b;
    const int last = static_cast<int>(spot.layout.quizScenes.size()) - 1;
    art::titleBanner(b, spot.t, spot.lesson, spot.colour, spot.from, spot.to);
    spot.t.place(feedbackClip(b, true), spot.at(512, feedbackY, "duimc"));
    spot.t.place(feedbackClip(b, false), spot.at(512, feedbackY, "cuomc"));
    spot.t.place(art::controlButton(b, "BackControl", art::Glyph::Back, palette::red), spot.at(60, 46, "_back"));
    spot.t.place(art::controlButton(b, "ToLearning", art::Glyph::Up, palette::orange, 72), spot.at(200, 700, "_shang"));
    if (spot.index > 0) spot.t.place(art::controlButton(b, "PrevScene", art::Glyph::Prev, palette::green, 72), spot.at(400, 700, "_prev_btn"));
    if (spot.index < last) spot.t.place(art::controlButton(b, "NextScene", art::Glyph::Next, palette::green, 72), spot.at(624, 700, "_next_btn"));
}

struct QuizWriterRow {
    narrated::QuizKind kind;
    QuizSceneWriter write;
    double feedbackY = 580;  // where the verdicts pop up, in the middle of the stage's width
};

// One writer per kind of quiz scene; a screen with a kind not listed here is not written.
constexpr QuizWriterRow kQuizWriters[] = {
    {narrated::QuizKind::Choice, choiceQuizScene},
    // Between the two columns, where the lines cross.
    {narrated::QuizKind::Pairing, pairingQuizScene, 350},
    {narrated::QuizKind::Dragging, dragQuizScene},
    {narrated::QuizKind::Colouring, colouringQuizScene},
};

ScreenBuilder layoutA(const course::Lesson& lesson, const course::ScreenEntry& entry, const narrated::LayoutARow& layout) {
    ScreenBuilder b(std::string(entry.className));
    Timeline& t = b.timeline();
    const int quizScenes = static_cast<int>(layout.quizScenes.size());
    const int frames = layout.quizScenes.back().screenFrame;
    const int learningEnd = layout.quizScenes.front().screenFrame - 1;
    t = Timeline(frames);
    t.scene(narrated::kLearningScene, learningEnd);
    for (int i = 0; i < quizScenes; ++i) t.scene(narrated::quizSceneName(i), 1);
    const Colour colour = art::lessonColour(lesson.number);
    t.place(art::background(b, "SceneBackground", colour), 0, 0);
    learningSceneIn(b, t, lesson, narrated::learningSegments(layout), 1, learningEnd, colour);
    for (int i = 0; i < quizScenes; ++i) {
        const narrated::QuizSceneRow& row = layout.quizScenes[static_cast<std::size_t>(i)];
        const QuizSceneSpot spot{b, t, lesson, layout, i, row.screenFrame, row.screenFrame, colour};
        const auto* writer = std::find_if(std::begin(kQuizWriters), std::end(kQuizWriters),
                                          [&](const QuizWriterRow& w) { return w.kind == row.kind; });
        if (writer == std::end(kQuizWriters))
            throw std::logic_error("no writer for quiz scene " + narrated::quizSceneName(i) + " of " + std::string(entry.className));
        quizControls(spot, writer->feedbackY);
        writer->write(spot);
    }
    b.sound(narrated::BackgroundTune::kSound, toneFile("tune" + std::to_string(1 + lesson.number % 4)));
    return b;
}

// ---- animation only -------------------------------------------------------------------------

ScreenBuilder animationOnly(const course::Lesson& lesson, const course::ScreenEntry& entry) {
    constexpr int perLetter = 12;
    ScreenBuilder b(std::string(entry.className));
    Timeline& t = b.timeline();
    const int frames = 26 * perLetter + art::kFps;
    t = Timeline(frames);
    const Colour colour = art::lessonColour(lesson.number);
    t.place(art::background(b, "AlphabetBackground", colour), 0, 0);
    art::titleBanner(b, t, lesson, colour);
    for (int i = 0; i < 26; ++i) {
        const std::string letter(1, static_cast<char>('a' + i));
        const int at = 1 + i * perLetter;
        Timeline card;
        card.place(art::cardShape(b, "LetterCard" + letter, 60, 72, colour), 0, 0);
        for (const Content& c : art::cardContent(b, "LetterText" + letter, letter, 60, 72, colour.darker(0.3))) card.place(c.symbol, c.place);
        t.place(b.clip("Letter" + letter, card), art::popIn(art::centredInRow(i, 26, 9, 90), 200 + (i / 9) * 110, at, frames));
        t.sound(at, b.sound("SayLetter" + letter, speechFile(letter)));
    }
    // A ball that bounces along under the letters for ever.
    Shape ball;
    ball.circle(0, 0, 26, {.fill = palette::sun.hex(), .stroke = palette::orange.hex(), .strokeWidth = 3});
    Timeline bounce(24);
    bounce.place(b.shape("BouncingBall", ball), Place{.keys = {{12, {.y = -80}}, {24, {}}}});
    t.place(b.clip("Bounce", bounce), Place{.name = "mc", .pose = {.x = 512, .y = 620}});
    t.place(art::controlButton(b, "BackControl", art::Glyph::Back, palette::red), Place{.name = "_back", .pose = {.x = 60, .y = 46}});
    return b;
}

}  // namespace

constexpr int kFeedbackFrames = 18;

// The clip a verdict plays from frame 2: empty at rest, then a sign that pops up with its sound
// and goes back to rest.
std::string feedbackClip(ScreenBuilder& b, bool right) {
    const std::string name = right ? "RightClip" : "WrongClip";
    if (b.has(name)) return name;  // every quiz scene places the same two
    Timeline t(kFeedbackFrames);
    Shape sign;
    if (right) {
        sign.circle(0, 0, 70, {.fill = palette::green.hex(), .stroke = palette::green.darker(0.3).hex(), .strokeWidth = 5});
        sign.path("M -34 2 L -8 28 L 38 -26", {.stroke = "#ffffff", .strokeWidth = 16});
    } else {
        sign.circle(0, 0, 70, {.fill = palette::red.hex(), .stroke = palette::red.darker(0.3).hex(), .strokeWidth = 5});
        sign.add(crossGlyph(70, palette::white));
    }
    t.place(b.shape(name + "Sign", sign), art::popIn(0, 0, 2, kFeedbackFrames));
    t.command(1, Command::Stop).command(kFeedbackFrames, Command::GotoAndStop, 1);
    t.sound(2, b.sound(name + "Sound", toneFile(right ? "right" : "wrong")));
    return b.clip(name, t);
}

void learningScene(ScreenBuilder& b, Timeline& t, const course::Lesson& lesson, const narrated::SegmentValues& values,
                   int first, int last, Colour colour) {
    learningSceneIn(b, t, lesson, values, first, last, colour);
}

void choiceQuizScene(const QuizSceneSpot& spot) {
    const narrated::ChoiceRow* choice = narrated::choiceRow(spot.layout.className);
    if (!choice) throw std::logic_error("no choice row for " + std::string(spot.layout.className));
    ScreenBuilder& b = spot.b;
    Timeline& t = spot.t;
    const std::string id = std::to_string(spot.index + 2);
    const QuizContent q = quizContent(spot.lesson, *choice, spot.index);
    // The question, said as the scene shows: a speech bubble with a question mark. It shows no
    // speaker, which would look like a button to hear it again; only lesson 6's sound button does that.
    Shape bubble;
    bubble.polygon({{-180, 40}, {-200, 92}, {-110, 40}}, {.fill = "#ffffff", .stroke = spot.colour.hex(), .strokeWidth = 4});
    bubble.rect(-220, -50, 440, 100, {.fill = "#ffffff", .stroke = spot.colour.hex(), .strokeWidth = 4}, 30);
    bubble.polygon({{-177, 36}, {-195, 82}, {-114, 36}}, {.fill = "#ffffff"});
    bubble.add(art::glyph(art::Glyph::Question, 56, palette::ink));
    t.place(b.shape("QuestionBubble" + id, bubble), spot.at(512, 170));
    t.sound(spot.from, b.sound("Question" + id, speechFile(q.asked)));

    const int n = choice->answers;
    const double w = n > 3 ? 170 : 200;
    for (int k = 1; k <= n; ++k) {
        const std::string kn = std::to_string(k);
        const double x = 512 + (k - (n + 1) / 2.0) * (w + 40);
        if (choice->marks == boards::AnswerMarks::Yes) {
            // The mark lies under its button, so the ring shows round it and the button takes the clicks.
            Timeline mark(8);
            mark.place(b.shape("MarkRing" + id + "_" + kn, art::ring(w * 0.62, palette::red)), art::popIn(0, 0, 2, 8));
            mark.command(1, Command::Stop).command(8, Command::Stop);
            t.place(b.clip("Mark" + id + "_" + kn, mark), spot.at(x, 400, "mmc" + kn));
        }
        t.place(pushButton(b, "Answer" + id + "_" + kn, {.width = w, .height = 110, .radius = 24, .colour = spot.colour},
                           art::cardContent(b, "AnswerText" + id + "_" + kn, q.answers[static_cast<std::size_t>(k - 1)], w, 110, palette::white)),
                spot.at(x, 400, "a" + kn));
    }
    if (choice->soundButton == narrated::SoundButton::Reveals) {
        t.place(art::controlButton(b, "SoundButton" + id, art::Glyph::Speaker, palette::purple, 64), spot.at(820, 170, "sond_btn"));
        Timeline say(12);
        Shape waves;
        waves.circle(0, 0, 40, {.stroke = palette::purple.hex(), .strokeWidth = 4, .strokeAlpha = 0.6});
        say.place(b.shape("SayWaves" + id, waves),
                  Place{.pose = {.scaleX = 0.6, .scaleY = 0.6}, .from = 2, .to = 12, .keys = {{12, {.scaleX = 1.4, .scaleY = 1.4, .alpha = 0}}}});
        say.command(1, Command::Stop).command(12, Command::Stop);
        say.sound(2, b.sound("SayAgain" + id, speechFile(q.asked)));
        t.place(b.clip("SayClip" + id, say), spot.at(820, 170, "y1"));
    }
}

ScreenBuilder sceneScreen(const course::Lesson& lesson, const course::ScreenEntry& entry) {
    for (const narrated::AnimationOnlyRow& row : narrated::animationOnlyRows())
        if (row.className == entry.className) return animationOnly(lesson, entry);
    const narrated::LayoutARow* layout = narrated::layoutARow(entry.className);
    if (layout) return layoutA(lesson, entry, *layout);
    if (const narrated::LayoutBRow* b = narrated::layoutBRow(entry.className)) return layoutBScreen(lesson, entry, *b);
    throw std::logic_error("no scene screen writer for " + std::string(entry.className));
}

}  // namespace coursegen
