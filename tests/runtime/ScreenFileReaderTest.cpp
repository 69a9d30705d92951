/*
 * Checks that the screen file reader turns a complete JSON screen into the right document and
 * refuses faulty ones with a precise message. Most refusals are tables of text and expected
 * message part, run through expectRefused, which parses from memory; the complete screen and the
 * last test go through readScreenFile and real files. Tests that need links or files of their own
 * build them in a TempInstall. The fixture folder serves as install folder for the rest.
 */
#include "runtime/ScreenFileReader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace rt {
namespace {

namespace fs = std::filesystem;

const fs::path kReaderFixtures = fs::path(PLAYROOM_FIXTURES) / "reader";

// A screen file around the given top-level members.
std::string screen(const std::string& members) {
    // The members are pasted in after a comma, so at least one is needed, with no comma at the
    // end.
    return R"({"format":"playroom-screen","version":1,"class":"t",)" + members + "}";
}

// A temporary install folder with a sibling folder outside it, both removed at the end of the test.
class TempInstall {
public:
    TempInstall() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and test name keep parallel runs and tests out of each other's folders.
        root_ = fs::temp_directory_path() /
                ("playroom-reader-" + std::to_string(::getpid()) + "-" + test->name());
        // A crashed run with the same process id may have left its folder behind, and old files or
        // links in it would disturb the test.
        fs::remove_all(root_);
        fs::create_directories(install());
        fs::create_directories(outside());
    }
    ~TempInstall() {
        std::error_code ec;
        // The error_code form does not throw when deleting fails; an exception leaving a
        // destructor would end the whole test program.
        fs::remove_all(root_, ec);
    }
    // A copy would delete the folder while the other object still uses it.
    TempInstall(const TempInstall&) = delete;
    TempInstall& operator=(const TempInstall&) = delete;

    fs::path install() const { return root_ / "install"; }
    // A sibling of the install folder, so "../outside" leads here from inside it.
    fs::path outside() const { return root_ / "outside"; }

    static void write(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        // Binary mode keeps the byte count exact for the size limit test. The temporary stream
        // closes at the end of the statement, so the text is on disk before a reader opens the
        // file.
        std::ofstream(file, std::ios::binary) << text;
    }

private:
    fs::path root_;
};

struct Case {
    const char* what;
    std::string text;
    const char* error;  // a part of the expected message
};

// Parses each text as a request called "menu" and checks the message's form as well as its
// content: it must start with the request's name and stay on one line. A text that is accepted
// ends the whole table, because ASSERT_FALSE returns from this function.
void expectRefused(const std::vector<Case>& cases, const ReadLimits& limits = {}) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ReadResult r = parseScreenFile(c.text, kReaderFixtures, "menu", limits);
        ASSERT_FALSE(r) << "read succeeded";
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix check.
        EXPECT_EQ(r.error.rfind("menu: ", 0), 0u) << r.error;
        EXPECT_EQ(r.error.find('\n'), std::string::npos) << r.error;
    }
}

TEST(ScreenFileReader, ReadsEveryPartOfACompleteScreen) {
    const ReadResult r = readScreenFile(kReaderFixtures, "complete");
    ASSERT_TRUE(r) << r.error;
    const ScreenDocument& doc = *r.document;
    EXPECT_EQ(doc.path, "complete");
    EXPECT_EQ(doc.className, "jy1/5");
    ASSERT_TRUE(doc.stage);
    EXPECT_EQ(doc.stage->width, 1024);
    ASSERT_EQ(doc.fonts.size(), 1u);
    // The reader gives canonical paths, so the expected one must be canonical too, or a link on
    // the way to the fixtures would make them differ.
    EXPECT_EQ(doc.fonts[0], fs::canonical(kReaderFixtures) / "fonts/DejaVuSans.ttf");

    // std::get throws when the symbol holds another kind of definition, so it checks the kind as
    // well.
    const auto& panel = std::get<ShapeDef>(doc.symbol("Panel")->def);
    ASSERT_EQ(panel.items.size(), 4u);
    EXPECT_EQ(panel.items[0].fill->value, 0xff8800u);
    EXPECT_EQ(panel.items[0].fill->alpha, 0.5);
    EXPECT_EQ(panel.items[0].radius, 8);
    EXPECT_EQ(panel.items[3].path.size(), 5u);
    EXPECT_EQ(panel.items[3].path[2].op, PathCommand::Op::Quad);
    EXPECT_EQ(panel.items[3].path[3].p[2], (Point{40, 200}));
    // The rect's 4 px stroke reaches 2 px out, the polygon's 1 px stroke half a pixel; the path's
    // control points count.
    EXPECT_EQ(panel.bounds.minX, -20.5);
    EXPECT_EQ(panel.bounds.minY, -2);
    EXPECT_EQ(panel.bounds.maxX, 160);
    // The path point at (40, 200) checked above means the box must reach down to y 200.
    EXPECT_EQ(panel.bounds.maxY, 200);

    EXPECT_EQ(std::get<PictureDef>(doc.symbol("Photo")->def).resolved, fs::canonical(kReaderFixtures) / "art/panda.png");
    const auto& tone = std::get<TextDef>(doc.symbol("Tone")->def);
    EXPECT_EQ(tone.text, "ā á ǎ à");
    EXPECT_EQ(tone.align, TextAlign::Center);
    EXPECT_EQ(doc.symbol("Ding")->kind, SymbolKind::Sound);
    const auto& start = std::get<ButtonDef>(doc.symbol("Start")->def);
    // Looks are kept as symbol names, and they may name a clip, as here, or a shape, as in the hit
    // look below.
    EXPECT_EQ(start.over, "Glow");
    EXPECT_EQ(start.hit, "Panel");
    const auto& glow = std::get<ClipDef>(doc.symbol("Glow")->def).timeline;
    // A number with a zero fraction passes as whole, while 2.5 is refused in the next test.
    EXPECT_EQ(glow.frames, 4);  // written as 4.0
    EXPECT_EQ(glow.placements[0].to, 4);
    EXPECT_EQ(glow.commands[0].kind, CommandDef::Kind::GotoAndPlay);
    const auto& empty = std::get<ClipDef>(doc.symbol("Empty")->def).timeline;
    EXPECT_EQ(empty.frames, 1);
    ASSERT_EQ(empty.scenes.size(), 1u);
    // A timeline written without scenes gets a single one with this name; the duplicate label case
    // further down relies on it.
    EXPECT_EQ(empty.scenes[0].name, "scene1");

    const TimelineDef& t = doc.timeline;
    ASSERT_EQ(t.scenes.size(), 2u);
    EXPECT_EQ(t.scenes[1].name, "play");
    // Frames count from 1 across the whole timeline, not within a scene. The first scene holds
    // frames 1..4, and this one 5..10.
    EXPECT_EQ(t.scenes[1].first, 5);
    EXPECT_EQ(t.scenes[1].count, 6);
    ASSERT_EQ(t.labels.size(), 3u);
    EXPECT_EQ(t.labels[0].frame, 2);
    EXPECT_EQ(t.labels[2].name, "again");

    const PlacementDef& button = t.placements[1];
    EXPECT_EQ(button.name, "start_btn");
    EXPECT_EQ(button.from, 2);
    EXPECT_EQ(button.to, 10);
    // The placement's own starting values become the first key, at its first frame 2. It cannot
    // have been written as a key, since written keys must come after that frame, so two of the
    // three are from the file.
    ASSERT_EQ(button.keys.size(), 3u);
    EXPECT_EQ(button.keys[0].frame, 2);
    EXPECT_EQ(button.keys[0].x, 10);
    // Fields a key leaves out keep the previous key's value.
    const Key& last = button.keys[2];
    EXPECT_EQ(last.frame, 8);
    EXPECT_EQ(last.x, 110);
    EXPECT_EQ(last.y, 20);
    EXPECT_EQ(last.scaleX, 2);
    EXPECT_EQ(last.rotation, 90);
    EXPECT_EQ(last.alpha, 1);
    EXPECT_FALSE(t.placements[2].visible);

    ASSERT_EQ(t.commands.size(), 2u);
    EXPECT_EQ(t.commands[1].kind, CommandDef::Kind::GotoAndStop);
    // Targets are frames of the whole timeline too: 5 is the first frame of scene "play".
    EXPECT_EQ(t.commands[1].target, 5);
    ASSERT_EQ(t.sounds.size(), 1u);
    EXPECT_EQ(t.sounds[0].sound, "Ding");
}

TEST(ScreenFileReader, RefusesMalformedDocuments) {
    // A valid library for the timeline cases, so that the timeline is the one thing wrong in them.
    const std::string box = R"("library":{"Box":{"kind":"shape","items":[{"rect":[0,0,10,10]}]}})";
    // The expected parts pin down where the fault is reported, as a path of keys and indexes such
    // as library.Box.items[0], besides what it is. Numbers fail at different stages: 1e400 does
    // not fit a double and stops the JSON parser, while 1e7 parses and then fails the coordinate
    // range of a million either way. Path positions count from 1: in "M 1 L 2 2" the L at
    // character 5 stands where M's second number should be.
    expectRefused({
        {"bad JSON", R"({"format":)", "invalid JSON at line 1"},
        {"not an object", "[1, 2]", "top level: expected an object, got an array"},
        {"no format", R"({"version":1})", R"(top level: missing "format")"},
        {"other format", R"({"format":"other","version":1})", R"(format: expected "playroom-screen", got "other")"},
        {"other version", R"({"format":"playroom-screen","version":2})", "version 2 is not supported"},
        {"version as text", R"({"format":"playroom-screen","version":"1"})", "version: expected a whole number, got a string"},
        {"no class", R"({"format":"playroom-screen","version":1,"library":{}})", R"(top level: missing "class")"},
        {"class with a space", R"({"format":"playroom-screen","version":1,"class":"a b","library":{}})", "class: expected 1 to 64"},
        {"unknown top-level key", screen(R"("library":{},"colour":1)"), R"(top level: unknown key "colour")"},
        {"unknown nested key", screen(R"("library":{"Box":{"kind":"shape","items":[{"rect":[0,0,1,1],"fil":"#000000"}]}})"),
         R"(library.Box.items[0]: unknown key "fil")"},
        {"key given twice", screen(R"("library":{},"timeline":{"frames":2,"frames":3})"), R"(timeline: key "frames" given twice)"},
        {"library as array", screen(R"("library":[])"), "library: expected an object, got an array"},
        {"unknown symbol kind", screen(R"("library":{"X":{"kind":"sprite"}})"), R"(library.X.kind: unknown kind "sprite")"},
        {"bad symbol name", screen(R"("library":{"a'b":{"kind":"clip"}})"), R"(library: bad symbol name "a'b")"},
        {"frames as text", screen(box + R"(,"timeline":{"frames":"ten"})"), "timeline.frames: expected a whole number, got a string"},
        {"float where a whole number is needed", screen(box + R"(,"timeline":{"frames":2.5})"),
         "timeline.frames: expected a whole number, got 2.5"},
        {"integer too large for any field", screen(box + R"(,"timeline":{"frames":100000000000000000000})"), "is too large"},
        {"number beyond double", screen(box + R"(,"timeline":{"place":[{"symbol":"Box","x":1e400}]})"), "number overflow"},
        {"NaN literal", screen(box + R"(,"timeline":{"place":[{"symbol":"Box","alpha":NaN}]})"), "invalid JSON"},
        {"coordinate out of range", screen(box + R"(,"timeline":{"place":[{"symbol":"Box","x":1e7}]})"),
         "timeline.place[0].x: 1e+07 is outside -1e+06..1e+06"},
        {"alpha out of range", screen(box + R"(,"timeline":{"place":[{"symbol":"Box","alpha":1.5}]})"), "alpha: 1.5 is outside 0..1"},
        {"visible as number", screen(box + R"(,"timeline":{"place":[{"symbol":"Box","visible":1}]})"), "visible: expected true or false"},
        {"instance name with a dash", screen(box + R"(,"timeline":{"place":[{"symbol":"Box","name":"a-b"}]})"), "place[0].name"},
        {"bad colour", screen(R"("library":{"Box":{"kind":"shape","items":[{"rect":[0,0,1,1],"fill":"orange"}]}})"),
         R"(library.Box.items[0].fill: expected a colour like "#ff8800")"},
        {"two geometries", screen(R"("library":{"Box":{"kind":"shape","items":[{"rect":[0,0,1,1],"ellipse":[0,0,1,1]}]}})"),
         "items[0]: expected exactly one of"},
        {"short rect", screen(R"("library":{"Box":{"kind":"shape","items":[{"rect":[0,0,1]}]}})"), "rect: expected [x, y, width, height]"},
        {"polygon of two points", screen(R"("library":{"Box":{"kind":"shape","items":[{"polygon":[[0,0],[1,1]]}]}})"),
         "polygon: expected 3 or more points"},
        {"path without M", screen(R"("library":{"Box":{"kind":"shape","items":[{"path":"L 1 1"}]}})"), "a path must start with M"},
        {"path with a missing number", screen(R"("library":{"Box":{"kind":"shape","items":[{"path":"M 1 L 2 2"}]}})"),
         "expected a number from -1e+06 to 1e+06 at character 5"},
        {"path with infinity", screen(R"("library":{"Box":{"kind":"shape","items":[{"path":"M inf 0"}]}})"), "expected a number"},
        {"stroke width zero", screen(R"("library":{"Box":{"kind":"shape","items":[{"rect":[0,0,1,1],"stroke":"#000000","strokeWidth":0}]}})"),
         "strokeWidth: 0 is outside 0..1000 (it must be more than 0)"},
        {"text without font", screen(R"("library":{"T":{"kind":"text","text":"a","width":10,"height":10}})"), R"(library.T: missing "font")"},
        {"picture of the wrong type", screen(R"("library":{"P":{"kind":"picture","file":"a.gif","width":1,"height":1}})"),
         "library.P.file: expected a .png or .svg file"},
        {"goto without target", screen(box + R"(,"timeline":{"commands":[{"frame":1,"do":"gotoAndStop"}]})"),
         R"(timeline.commands[0]: missing "target")"},
    });
}

TEST(ScreenFileReader, RefusesBrokenReferences) {
    // One symbol of each kind that a reference can wrongly name: a shape, a sound and a button.
    const std::string leaves =
        R"("Box":{"kind":"shape","items":[]},"Ding":{"kind":"sound","file":"d.wav"},"Btn":{"kind":"button","up":"Box"})";
    // References are checked inside library clips as well as in the main timeline. A cycle is
    // reported as the chain from a symbol back to itself, and a button's look counts as containing
    // just as a placement does, hence A -> B -> A through the button.
    expectRefused({
        {"missing symbol", screen("\"library\":{" + leaves + R"(},"timeline":{"place":[{"symbol":"Nope"}]})"),
         R"(timeline.place[0].symbol: no symbol "Nope")"},
        {"placed sound", screen("\"library\":{" + leaves + R"(},"timeline":{"place":[{"symbol":"Ding"}]})"),
         R"(timeline.place[0].symbol: "Ding" is a sound)"},
        {"frame sound naming a shape", screen("\"library\":{" + leaves + R"(},"timeline":{"sounds":[{"frame":1,"sound":"Box"}]})"),
         R"(timeline.sounds[0].sound: "Box" is a shape, not a sound)"},
        {"missing symbol inside a clip", screen("\"library\":{" + leaves + R"(,"C":{"kind":"clip","timeline":{"place":[{"symbol":"Nope"}]}}})"),
         R"(library.C.timeline.place[0].symbol: no symbol "Nope")"},
        {"button look that is a button", screen("\"library\":{" + leaves + R"(,"B2":{"kind":"button","up":"Box","down":"Btn"}})"),
         R"(library.B2.down: "Btn" is a button; a look must be)"},
        {"clip placing itself", screen(R"("library":{"A":{"kind":"clip","timeline":{"place":[{"symbol":"A"}]}}})"),
         R"(library.A: "A" contains itself: A -> A)"},
        {"two clips placing each other",
         screen(R"("library":{"A":{"kind":"clip","timeline":{"place":[{"symbol":"B"}]}},"B":{"kind":"clip","timeline":{"place":[{"symbol":"A"}]}}})"),
         "contains itself: A -> B -> A"},
        {"clip inside its own button",
         screen(R"("library":{"A":{"kind":"clip","timeline":{"place":[{"symbol":"B"}]}},"B":{"kind":"button","up":"A"}})"),
         "contains itself: A -> B -> A"},
    });
}

TEST(ScreenFileReader, RefusesInconsistentTimelines) {
    // Ends in a comma, so that the timeline can follow directly.
    const std::string lib = R"("library":{"Box":{"kind":"shape","items":[]}},)";
    // Several cases sit exactly one step past the limit: label 5 in 4 frames, goto 4 in 3 frames.
    // Keys must rise strictly, starting after the placement's first frame, so a key at 3 is
    // refused when "from" is 3, and so is 4 after 6. Scene lengths must add up to the frame count:
    // 1 + 2 is not 4.
    expectRefused({
        {"scenes not adding up", screen(lib + R"("timeline":{"frames":4,"scenes":[{"name":"a","frames":1},{"name":"b","frames":2}]})"),
         "timeline.scenes: the scenes have 3 frames in all, but the timeline has 4"},
        {"scene named twice", screen(lib + R"("timeline":{"frames":2,"scenes":[{"name":"a","frames":1},{"name":"a","frames":1}]})"),
         R"(timeline.scenes[1].name: scene "a" given twice)"},
        {"label past the end", screen(lib + R"("timeline":{"frames":4,"labels":[{"name":"x","frame":5}]})"),
         "timeline.labels[0].frame: 5 is outside 1..4"},
        {"two labels on one frame", screen(lib + R"("timeline":{"frames":4,"labels":[{"name":"x","frame":2},{"name":"y","frame":2}]})"),
         R"(timeline.labels[1].frame: frame 2 already has label "x")"},
        {"label name twice in a scene", screen(lib + R"("timeline":{"frames":4,"labels":[{"name":"x","frame":1},{"name":"x","frame":3}]})"),
         R"(label "x" appears twice in scene "scene1")"},
        {"span reversed", screen(lib + R"("timeline":{"frames":9,"place":[{"symbol":"Box","from":5,"to":3}]})"),
         "timeline.place[0]: from 5 is after to 3"},
        {"key at the placement's first frame", screen(lib + R"("timeline":{"frames":9,"place":[{"symbol":"Box","from":3,"keys":[{"frame":3}]}]})"),
         "timeline.place[0].keys[0].frame: key frame 3 must come after frame 3"},
        {"keys out of order", screen(lib + R"("timeline":{"frames":9,"place":[{"symbol":"Box","keys":[{"frame":6},{"frame":4}]}]})"),
         "keys[1].frame: key frame 4 must come after frame 6"},
        {"key after the span", screen(lib + R"("timeline":{"frames":9,"place":[{"symbol":"Box","to":5,"keys":[{"frame":7}]}]})"),
         "key frame 7 is after the placement's last frame 5"},
        {"goto past the end", screen(lib + R"("timeline":{"frames":3,"commands":[{"frame":1,"do":"gotoAndPlay","target":4}]})"),
         "timeline.commands[0].target: 4 is outside 1..3"},
        {"target on stop", screen(lib + R"("timeline":{"frames":3,"commands":[{"frame":1,"do":"stop","target":2}]})"),
         "only gotoAndStop and gotoAndPlay take a target"},
    });
}

TEST(ScreenFileReader, RefusesAssetPathsThatLeaveTheInstallFolder) {
    const auto picture = [](const std::string& file) {
        // The tail closes the file string, the symbol and the library; screen() adds the last
        // brace.
        return screen(R"("library":{"P":{"kind":"picture","width":1,"height":1,"file":")" + file + "\"}}");
    };
    expectRefused({
        {"parent part", picture("art/../../secret.png"), R"(library.P.file: ".." in path)"},
        {"absolute", picture("/etc/secret.png"), "library.P.file: absolute path"},
        {"backslash", picture(R"(art\\x.png)"), "backslash in path"},
        {"control character", picture(R"(art/\u0007.png)"), "control character in path"},
        {"empty part", picture("art//x.png"), "empty part in path"},
        {"font outside", screen(R"("fonts":["../f.ttf"],"library":{})"), R"(fonts[0]: ".." in path)"},
        {"sound outside", screen(R"("library":{"S":{"kind":"sound","file":"./../s.wav"}})"), R"(library.S.file: "." in path)"},
    });
}

TEST(ScreenFileReader, RefusesHostileSizesQuickly) {
    // Deep nesting stops at the depth limit while parsing, long before any recursion could overflow.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    std::string deepObjects;
    // The objects are never closed, so getting the depth message rather than a plain syntax error
    // shows that parsing stopped before the end of the text.
    for (int i = 0; i < 100000; ++i) deepObjects += R"({"a":)";
    // Each clip places the one before it ten times: 10^30 elements if expanded.
    std::string laughs = R"("library":{"L0":{"kind":"shape","items":[]})";
    // L5 already stands for 100000 shapes and L6 for a million, past the limit of 200000, though
    // the file writes just ten placements per clip. Thirty levels stay within the 32 allowed, so
    // the element count is what gets refused.
    for (int i = 1; i <= 30; ++i) {
        std::string place;
        for (int k = 0; k < 10; ++k) place += std::string(k ? "," : "") + R"({"symbol":"L)" + std::to_string(i - 1) + "\"}";
        laughs += R"(,"L)" + std::to_string(i) + R"(":{"kind":"clip","timeline":{"place":[)" + place + "]}}";
    }
    laughs += R"(},"timeline":{"place":[{"symbol":"L30"}]})";
    // Forty clips, each placing the next one once.
    std::string chain = R"("library":{"C40":{"kind":"shape","items":[]})";
    // Each clip places one symbol, so the element count stays small and the nesting depth is the
    // limit that trips.
    for (int i = 0; i < 40; ++i)
        chain += R"(,"C)" + std::to_string(i) + R"(":{"kind":"clip","timeline":{"place":[{"symbol":"C)" + std::to_string(i + 1) + "\"}]}}";
    // No timeline places C0, so the depth is checked for library symbols that are not in use as
    // well.
    chain += "}";
    // The last case puts its long string under an unknown key, and the length is still what gets
    // reported: that limit applies before keys are looked at.
    expectRefused({
        {"deep arrays", deep, "JSON nested deeper than 64 levels"},
        {"deep objects", deepObjects, "JSON nested deeper than 64 levels"},
        {"exponential instances", screen(laughs), "would make more than 200000 elements"},
        {"long chain of clips", screen(chain), "symbols nest deeper than 32 levels"},
        {"string beyond any field", screen(R"("library":{},"x":")" + std::string(20000, 'a') + "\""), "string longer than 10000 bytes"},
    });

    // Low limits let short texts cross them one at a time; limits not set here keep their
    // defaults.
    ReadLimits small;
    small.maxFileBytes = 4000;
    small.maxItems = 8;
    small.maxSymbols = 2;
    small.maxFrames = 50;
    small.maxInstances = 10;
    const std::string box = R"("library":{"Box":{"kind":"shape","items":[]}})";
    const auto boxes = [](int n) {
        std::string place;
        for (int i = 0; i < n; ++i) place += std::string(i ? "," : "") + R"({"symbol":"Box"})";
        return place;
    };
    // "file is 5" is cut off after the first digit of a size just over 5000, so it does not depend
    // on the exact length. In the last case each C makes itself and five boxes, 2 x 6 = 12
    // elements. Boxes alone would make 10, which is allowed, so clips must count too. It writes
    // only 7 placements, which keeps it under the limit of 8 items.
    expectRefused({
        {"file too long", screen(box + ",\"timeline\":{}" + std::string(5000, ' ')), "file is 5"},
        {"too many items", screen(box + R"(,"timeline":{"place":[)" + boxes(9) + "]}"), "timeline.place: the file holds more than 8 items"},
        {"too many symbols", screen(R"("library":{"A":{"kind":"clip"},"B":{"kind":"clip"},"C":{"kind":"clip"}})"),
         "library: 3 symbols, more than the limit of 2"},
        {"too many frames", screen(box + R"(,"timeline":{"frames":51})"), "timeline.frames: 51 is outside 1..50"},
        {"too many instances", screen(R"("library":{"Box":{"kind":"shape","items":[]},"C":{"kind":"clip","timeline":{"place":[)" +
                                      boxes(5) + R"(]}}},"timeline":{"place":[{"symbol":"C"},{"symbol":"C"}]})"),
         "timeline: the screen would make more than 10 elements"},
    }, small);
}

TEST(ScreenFileReader, ResolvesOnlyPathsInsideTheInstallFolder) {
    TempInstall tmp;
    fs::create_directory_symlink(tmp.outside(), tmp.install() / "out");
    // A link whose target does not exist, which must not pass for an ordinary missing file.
    fs::create_symlink(tmp.outside() / "missing.png", tmp.install() / "gone.png");
    // A link that stays inside the install folder. Its target is created on the next line, as a
    // link may be made before what it points to.
    fs::create_directory_symlink(tmp.install() / "art", tmp.install() / "pictures");
    fs::create_directories(tmp.install() / "art");
    // The system's temporary folder may itself be reached through a link, and results are
    // canonical.
    const fs::path base = fs::canonical(tmp.install());

    std::string why;
    // No panda.png exists here: resolving a path does not require the file to be there.
    EXPECT_EQ(resolveInInstall(tmp.install(), "art/panda.png", why), base / "art/panda.png") << why;
    // The result is the real location with the link followed, not the path as asked for.
    EXPECT_EQ(resolveInInstall(tmp.install(), "pictures/panda.png", why), base / "art/panda.png") << why;

    // The length 10 keeps the zero byte and what follows it; a plain literal would end at "art/x"
    // and be an acceptable path. "out/secret.png" has nothing wrong in its text and is refused
    // only once the link is followed.
    const std::vector<std::pair<std::string, std::string>> refused = {
        {"", "empty path"},
        {"/etc/passwd", "absolute path"},
        {"art\\x.png", "backslash"},
        {std::string("art/x\0.png", 10), "control character"},
        {"art/\n.png", "control character"},
        {"art//x.png", "empty part"},
        {"art/", "empty part"},
        {"./x.png", R"("." in path)"},
        {"art/../../x.png", R"(".." in path)"},
        {"out/secret.png", "leads outside the install folder"},
        {"gone.png", "broken link"},
    };
    for (const auto& [relative, reason] : refused) {
        SCOPED_TRACE(relative);
        // An empty path signals refusal, and the reason comes back through the last argument.
        EXPECT_TRUE(resolveInInstall(tmp.install(), relative, why).empty());
        EXPECT_NE(why.find(reason), std::string::npos) << why;
    }
}

TEST(ScreenFileReader, ReadScreenFileNamesTheRequestInEveryFault) {
    TempInstall tmp;
    const std::string valid = screen(R"("library":{})");
    TempInstall::write(tmp.install() / "Menu/lession4/caidan.json", valid);
    // A valid screen, so nothing but its location can be the cause of refusal.
    TempInstall::write(tmp.outside() / "secret.json", valid);
    // Trailing spaces keep the JSON valid, leaving the size as the only fault.
    TempInstall::write(tmp.install() / "big.json", valid + std::string(200, ' '));
    fs::create_directory_symlink(tmp.outside(), tmp.install() / "out");
    // A folder with the name a request for "folder" leads to, since ".json" is added to the
    // request.
    fs::create_directories(tmp.install() / "folder.json");

    const ReadResult ok = readScreenFile(tmp.install(), "Menu/lession4/caidan");
    ASSERT_TRUE(ok) << ok.error;
    EXPECT_EQ(ok.document->path, "Menu/lession4/caidan");

    ReadLimits small;
    // The valid text is 65 bytes, so just big.json, at 265, goes over this limit.
    small.maxFileBytes = 100;
    const struct {
        std::string request;
        std::string error;
    } cases[] = {
        {"Menu/lession5/caidan", "Menu/lession5/caidan: file not found"},
        {"../outside/secret", R"(../outside/secret: ".." in path "../outside/secret.json" is not allowed)"},
        {"out/secret", "out/secret: path \"out/secret.json\" leads outside the install folder"},
        {"folder", "folder: not a regular file"},
        {"big", "big: file is " + std::to_string(valid.size() + 200) + " bytes, more than the limit of 100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request);
        const ReadResult r = readScreenFile(tmp.install(), c.request, small);
        EXPECT_FALSE(r);
        // The whole message is compared here, not a part of it. It starts with the request as
        // given, without ".json", even where the path quoted later has it.
        EXPECT_EQ(r.error, c.error);
    }
}

}  // namespace
}  // namespace rt
