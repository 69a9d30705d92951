/*
 * Feeds small scripts to the parser and checks the error or the steps that come back. A table of
 * bad lines drives one parameterised test, which sets each line between a good `start` and a good
 * `settle`; two more tests cover line counting and the fields of well-formed steps. The last test
 * goes through runScriptFile with files on disk and temporary output streams, to see that a usage
 * error ends the run with nothing on the output stream. Error lines count from 1.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <utility>

#include "player/Playscript.h"
#include "player/ScriptRunner.h"

namespace {

using player::script::parse;

struct BadLine {
    // Becomes the end of the gtest name, so it must be unique in the table and hold only letters,
    // digits or underscores.
    const char* name;
    const char* line;
    const char* message;  // part of the usage error
};

// gtest finds this by the argument's type and lists a case by its script line; otherwise it would
// print the struct's raw bytes.
void PrintTo(const BadLine& b, std::ostream* os) { *os << b.line; }

// Each line follows a `start`, so the error is on line 2.
const BadLine kBadLines[] = {
    {"UnknownCommand", "jump a1", "unknown command \"jump\""},
    {"TickNotANumber", "tick 3x", "tick: expected a whole number of at least 1, got \"3x\""},
    {"TickZero", "tick 0", "of at least 1"},
    {"TickBeyondAnHour", "tick 100001", "at most 100000"},
    {"WaitBeyondAnHour", "wait 3600001", "wait: expected milliseconds"},
    {"WaitNotFinite", "wait inf", "wait: expected milliseconds"},
    {"WaitNegative", "wait -5", "wait: expected milliseconds"},
    {"WaitMissing", "wait", "missing wait: milliseconds"},
    {"HoldNeither", "hold maybe", "hold: expected on or off"},
    {"ClickMissing", "click", "missing click"},
    {"ClickBadPoint", "click 12,y", "click: expected a point X,Y"},
    {"ClickBadName", "click a-1", "expected an element name or path"},
    {"ClickEmptyPathPart", "click ld2//a1", "expected an element name or path"},
    {"BoxCentreBadOffset", "press @a1+10", "expected an offset DX,DY after +"},
    {"BoxCentreNoName", "move @+1,2", "expected an element name"},
    {"ExtraWord", "settle now", "unexpected \"now\" at the end"},
    {"DragOneEnd", "drag a1", "missing drag: where the release goes"},
    {"DropNeitherOnNorAt", "drop ring to t1", "drop: expected on NAME or at X,Y"},
    {"DropAtReachName", "drop ring at t1", "drop: expected a point X,Y"},
    {"DropOnPoint", "drop ring on 10,10", "expected an element name"},
    {"CallUnknownOperation", "call jumpTo", "the Host has no operation \"jumpTo\""},
    {"CallUnknownField", "call qinziLoader page=2", "no navigation value \"page\""},
    {"CallFieldWithoutValue", "call qinziLoader youxiID", "expected FIELD=VALUE"},
    {"CallBadValue", "call qinziLoader youxiID=two", "youxiID: expected a whole number"},
    {"ExpectNothing", "expect", "missing what to expect"},
    {"ExpectUnknownProperty", "expect a1 colour red", "unknown expectation \"colour\" for a1"},
    {"ExpectPropertyMissing", "expect a1", "missing what to expect of a1"},
    {"FrameZero", "expect a1 frame 0", "frame: expected a whole number of at least 1"},
    {"LinesNegative", "expect sp1 lines -1", "lines: expected a whole number"},
    {"AlphaNotANumber", "expect a1 alpha half", "alpha: expected a number"},
    {"HitsNeither", "expect a1 hits yes", "hits: expected on or off"},
    {"GlowBadColour", "expect a1 glow red 1 2 2 2 1", "glow: expected a colour like #FF0000"},
    {"GlowTooFewValues", "expect a1 glow #FF0000 1 20 20", "missing glow: strength"},
    {"GlowBadFlag", "expect a1 glow #FF0000 1 20 20 2 1 inner=maybe", "glow: inner: expected yes or no"},
    {"GlowUnknownFlag", "expect a1 glow #FF0000 1 20 20 2 1 outer=no", "expected inner=yes|no or knockout=yes|no"},
    {"HomeNeverRecorded", "expect ring home", "no home recorded for ring"},
    {"SlotUnknown", "expect slot ld3 menu", "slot: expected ld, ld1 or ld2"},
    {"SoundWithoutPlaying", "expect sound wrong 2", "sound: expected playing N"},
    {"SoundCountMissing", "expect sound wrong playing", "missing sound: how many"},
    {"PointerUnknown", "expect pointer finger", "pointer: expected hand or arrow"},
    {"SeenWithoutCount", "expect seen load face", "seen: expected a whole number"},
    {"SeenWithoutText", "expect seen 2", "missing seen: the text"},
    {"LoggedWithoutText", "expect logged", "missing logged: the exact log line"},
    {"SecondStart", "start", "already started"},
};

class BadScriptLine : public ::testing::TestWithParam<BadLine> {};

TEST_P(BadScriptLine, IsAUsageErrorOnItsLine) {
    const auto parsed = parse(std::string("start\n") + GetParam().line + "\nsettle\n");
    // The checks below dereference the error, so the test has to stop here when there is none.
    ASSERT_TRUE(parsed.error);
    EXPECT_EQ(parsed.error->line, 2);
    EXPECT_NE(parsed.error->message.find(GetParam().message), std::string::npos) << parsed.error->message;
    // Parsing is all or nothing: the good `start` before the error is not handed back either.
    EXPECT_TRUE(parsed.steps.empty());
}

INSTANTIATE_TEST_SUITE_P(UsageErrors, BadScriptLine, ::testing::ValuesIn(kBadLines),
                         [](const ::testing::TestParamInfo<BadLine>& info) { return std::string(info.param.name); });

TEST(ScriptGrammar, EveryStepNeedsTheProgramStartedFirst) {
    const auto parsed = parse("# a comment\n\nsettle\n");
    ASSERT_TRUE(parsed.error);
    EXPECT_EQ(parsed.error->line, 3);
    EXPECT_EQ(parsed.error->message, "start the program first");
}

TEST(ScriptGrammar, TargetsAndTextsReadAsWritten) {
    const auto parsed = parse(
        "start\n"
        "click ld2/a1\n"
        "press 10.5,-3\n"
        "move @t1+-10,5\n"
        "drop ring on t1\n"
        "expect log  two  spaces kept \n"
        "expect ring at ring2\n"
        "expect t1 glow #00ff00 0.5 20 10 2 3 knockout=yes\n"
        "expect t1 glow none\n"
        "expect screen visible\n"
        "expect screen Menu/lession5/jy1\n");
    // The message is streamed only when the assertion fails, that is when an error is present, so
    // the dereference never meets an empty one.
    ASSERT_FALSE(parsed.error) << parsed.error->message;
    // One step for each of the eleven lines, `start` being step 0. The indexes below go up to 10,
    // so a shorter list must stop the test here.
    ASSERT_EQ(parsed.steps.size(), 11u);
    using K = player::script::Target::Kind;
    const auto& s = parsed.steps;
    EXPECT_EQ(s[1].targets[0].kind, K::Reach);
    EXPECT_EQ(s[1].targets[0].name, "ld2/a1");
    EXPECT_EQ(s[2].targets[0].kind, K::Point);
    EXPECT_EQ(s[2].targets[0].point, (rt::Point{10.5, -3}));
    EXPECT_EQ(s[3].targets[0].kind, K::BoxCentre);
    EXPECT_EQ(s[3].targets[0].name, "t1");
    // The plus opens the offset and the minus belongs to the number: `+-10,5` reads as -10 across
    // and 5 down.
    EXPECT_EQ(s[3].targets[0].point, (rt::Point{-10, 5}));
    EXPECT_EQ(s[4].targets[0].kind, K::BoxCentre);
    // `on t1` gives the same kind of target as `@t1` would, the centre of the box, here with no
    // offset.
    EXPECT_EQ(s[4].targets[0].point, (rt::Point{0, 0}));
    // Spaces around the text are dropped, here two in front and one behind, while the double space
    // between the words stays. A log line with inner runs of spaces can therefore be matched
    // exactly.
    EXPECT_EQ(s[5].expect.text, "two  spaces kept");
    EXPECT_EQ(s[6].expect.place.kind, K::Reach);
    // The values stand in the order colour, alpha, blurX, blurY, strength, quality. The two blurs
    // differ, 20 and 10, so swapping them would show. A flag that is not written, here `inner`,
    // stays false.
    const rt::Glow glow{.color = 0x00FF00, .alpha = 0.5, .blurX = 20, .blurY = 10, .strength = 2, .quality = 3, .inner = false,
                        .knockout = true};
    EXPECT_EQ(s[7].expect.glow, glow);
    // `glow none` is told apart from a glow with values by leaving the optional empty.
    EXPECT_FALSE(s[8].expect.glow);
    // `screen` followed by a property is the shown screen as an element; followed by a path, the path shown.
    EXPECT_EQ(s[9].expect.subject, player::script::Subject::Element);
    EXPECT_EQ(s[9].expect.property, player::script::Property::Visible);
    EXPECT_EQ(s[10].expect.subject, player::script::Subject::Screen);
    EXPECT_EQ(s[10].expect.text, "Menu/lession5/jy1");
}

}  // namespace

namespace {

// Writing leaves the position at the end of the file, so it is rewound before reading. That also
// allows a second call on the same file, as the failure message below makes.
std::string contents(std::FILE* f) {
    std::rewind(f);
    std::string s;
    // The result of fgetc stays an int until it is compared; as a char, the byte 0xFF could be
    // taken for EOF.
    for (int c; (c = std::fgetc(f)) != EOF;) s += static_cast<char>(c);
    return s;
}

// A bad line anywhere, or a script that cannot be read, stops the run before the program starts.
TEST(ScriptFile, UsageErrorsRunNothing) {
    const auto script = std::filesystem::temp_directory_path() / ("playscript-usage-" + std::to_string(::getpid()) + ".play");
    {
        std::ofstream(script) << "start\nsettle\nexpect screen face\ntick 2.5\n";
    }
    // Both messages are spelled out as std::string because the braced list needs pairs of one
    // type. The second file is never created.
    for (const auto& [file, message] : {std::pair{script, std::string(":4: tick: expected a whole number")},
                                        std::pair{script.parent_path() / "no-such-script.play", std::string("cannot read")}}) {
        // Files from tmpfile vanish when closed, so only the script itself needs removing at the
        // end.
        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        ASSERT_TRUE(out && err);
        EXPECT_EQ(player::runScriptFile(file, PLAYROOM_INSTALL_DIR, nullptr, out, err), player::ScriptResult::UsageError);
        EXPECT_EQ(contents(out), "");
        EXPECT_NE(contents(err).find(message), std::string::npos) << contents(err);
        std::fclose(out);
        std::fclose(err);
    }
    std::filesystem::remove(script);
}

}  // namespace
