// Load cost: reading and checking a large screen file, as a slot does before it builds the screen.
#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "BenchScreens.h"
#include "runtime/ScreenFileReader.h"

namespace {

using Json = nlohmann::ordered_json;

// A screen with `count` sets of a shape, a text, a button and a little animated clip, all placed.
std::filesystem::path writeBigScreen(const std::filesystem::path& dir, int count) {
    // In this JSON library a brace list made only of pairs that begin with a string becomes an
    // object, and any other list an array. The lists of items, placements and keys are spelled
    // `Json::array` so that their type does not hang on their contents.
    Json library = Json::object();
    Json place = Json::array();
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        Json star = Json::array();
        // Ten points about 36 degrees apart, with the radius switching between 18 and 8, make a
        // five-pointed star around 20, 20. Point 0 is 38, 20 and point 1 is about 26.5, 24.7.
        for (int k = 0; k < 10; ++k) star.push_back({20 + (k % 2 ? 8 : 18) * std::cos(k * 0.628), 20 + (k % 2 ? 8 : 18) * std::sin(k * 0.628)});
        library["Shape" + n] = {{"kind", "shape"},
                                {"items", Json::array({{{"rect", {0, 0, 120, 60}}, {"fill", "#ffd23f"}, {"stroke", "#333333"}, {"strokeWidth", 3}},
                                                       {{"ellipse", {10, 10, 40, 40}}, {"fill", "#43a047"}},
                                                       {{"polygon", star}, {"fill", "#ffffff"}, {"fillAlpha", 0.6}}})}};
        library["Text" + n] = {{"kind", "text"}, {"text", "pīn yīn 拼音 " + n}, {"font", "DejaVu Sans"}, {"size", 24},
                               {"bold", i % 2 == 0}, {"color", "#000000"}, {"width", 120}, {"height", 40}, {"align", "center"}};
        library["Button" + n] = {{"kind", "button"}, {"up", "Shape" + n}};
        // The clip places the shape at 0, 0 and has one key, on its last frame, that moves it by
        // 10 and turns it by 90 degrees. Keys may not lie past the end of the timeline, so the two
        // values of 24 belong together.
        library["Clip" + n] = {{"kind", "clip"},
                               {"timeline", {{"frames", 24},
                                             {"place", Json::array({{{"symbol", "Shape" + n}, {"x", 0}, {"y", 0},
                                                                     {"keys", Json::array({{{"frame", 24}, {"x", 10}, {"y", 0}, {"scaleX", 1},
                                                                                            {"scaleY", 1}, {"rotation", 90}, {"alpha", 1}}})}}})}}}};
        // The grid repeats after 80 sets: set 93 lands in column 5, row 1, at 625, 75. Sets on top
        // of each other don't matter, since this file is read but not drawn.
        const double x = (i % 8) * 125, y = (i / 8 % 10) * 75;
        place.push_back({{"symbol", "Clip" + n}, {"name", "c" + n}, {"x", x}, {"y", y}});
        place.push_back({{"symbol", "Button" + n}, {"name", "b" + n}, {"x", x}, {"y", y}});
        place.push_back({{"symbol", "Text" + n}, {"x", x}, {"y", y + 20}});
    }
    const Json screen = {{"format", "playroom-screen"}, {"version", 1}, {"class", "menu"}, {"fonts", Json::array()},
                         {"library", library}, {"timeline", {{"frames", 1}, {"place", place}}}};
    // The stem `big` must match the name passed to `readScreenFile`, which is given without the
    // extension. The temporary stream on the next line closes the file before the path is
    // returned.
    const auto file = dir / ("big" + std::string(rt::kScreenFileExtension));
    std::ofstream(file) << screen.dump();
    return file;
}

void BM_ReadLargeScreenFile(benchmark::State& state) {
    const auto dir = bench::scratchFolder("load");
    const auto file = writeBigScreen(dir, static_cast<int>(state.range(0)));
    // An untimed read first, because a refused file would otherwise be measured as a very fast
    // load. Its document also supplies the symbol count below.
    const rt::ReadResult check = rt::readScreenFile(dir, "big");
    if (!check) {
        state.SkipWithError(("the generated screen file was refused: " + check.error).c_str());
        std::filesystem::remove_all(dir);
        return;
    }
    for (auto _ : state) {
        // The result dies at the end of each pass, so the time includes freeing the document.
        rt::ReadResult r = rt::readScreenFile(dir, "big");
        benchmark::DoNotOptimize(r.document);
    }
    // The size has to be taken before the folder is removed. Each set adds four symbols, so an
    // argument of 100 gives 400.
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
    state.counters["symbols"] = static_cast<double>(check.document->library.size());
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ReadLargeScreenFile)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
