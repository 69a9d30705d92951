// The drawing page of lesson 3 as the sample course writes it, loaded in the headless player and
// drawn on by pointer events only: 0, 100, 1 000 and 10 000 strokes of 40 moves each, then the
// frames a child makes. A drawing frame is a move that adds a line to the open stroke, a tick and
// the redraw of what changed; a pen-only frame is a move with no stroke open (the pen follows on
// the tick). Both should cost the same with ten thousand strokes as with none, and what the
// renderer keeps should not grow per stroke.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "player/HeadlessPlayer.h"
#include "render/Renderer.h"

namespace {

constexpr int kMovesPerStroke = 40;

// Pointer positions inside the page's drawing area (its box is 112..912 by 160..660), wandering
// the way a scribble does.
class Scribble {
public:
    explicit Scribble(int seed) : angle_(seed * 0.9) {
        x_ = 180 + std::fmod(seed * 37.0, 660);
        y_ = 200 + std::fmod(seed * 23.0, 420);
    }
    rt::Point start() const { return {x_, y_}; }
    rt::Point next() {
        angle_ += 0.35 + 0.2 * std::sin(step_++ * 0.7);
        x_ = std::clamp(x_ + 6 * std::cos(angle_), 130.0, 890.0);
        y_ = std::clamp(y_ + 6 * std::sin(angle_), 180.0, 640.0);
        return {x_, y_};
    }

private:
    double x_ = 0, y_ = 0, angle_ = 0;
    int step_ = 0;
};

struct CanvasPage {
    player::HeadlessPlayer player{PLAYROOM_INSTALL_DIR};
    render::Renderer renderer{1024, 768};
    bool ok = false;

    explicit CanvasPage(int strokes) {
        ok = player.start("Menu/lession3/jy1");
        for (int k = 0; k < strokes; ++k) {
            Scribble s(k);
            player.press(s.start());
            for (int i = 0; i < kMovesPerStroke; ++i) player.move(s.next());
            player.release(s.next());
            if (k % 100 == 0) player.ticks(1);
        }
        player.ticks(1);
        renderer.renderIfChanged(player.stage());
        player.clearTrace();
    }
};

constexpr int kStrokeCounts[] = {0, 100, 1000, 10000};

void strokeCounts(benchmark::internal::Benchmark* b) {
    for (int n : kStrokeCounts) b->Arg(n);
    b->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);
}

void BM_CanvasPageDrawingFrame(benchmark::State& state) {
    CanvasPage c(static_cast<int>(state.range(0)));
    if (!c.ok) state.SkipWithError("Menu/lession3/jy1 did not load");
    Scribble s(7);
    int moves = 0;
    c.player.press(s.start());
    for (auto _ : state) {
        // A stroke of 40 moves, then the next one, as a child draws.
        if (++moves % kMovesPerStroke == 0) {
            c.player.release(s.next());
            c.player.press(s.next());
        }
        c.player.move(s.next());
        c.player.stage().tick();
        c.renderer.renderIfChanged(c.player.stage());
    }
    state.counters["kept_bytes"] = static_cast<double>(c.renderer.keptLineBytes());
}
BENCHMARK(BM_CanvasPageDrawingFrame)->Apply(strokeCounts);

void BM_CanvasPagePenOnlyFrame(benchmark::State& state) {
    CanvasPage c(static_cast<int>(state.range(0)));
    if (!c.ok) state.SkipWithError("Menu/lession3/jy1 did not load");
    Scribble s(11);
    for (auto _ : state) {
        c.player.move(s.next());
        c.player.stage().tick();
        c.renderer.renderIfChanged(c.player.stage());
    }
    state.counters["kept_bytes"] = static_cast<double>(c.renderer.keptLineBytes());
}
BENCHMARK(BM_CanvasPagePenOnlyFrame)->Apply(strokeCounts);

// The same frame without the redraw: what the canvas and the runtime cost on their own.
void BM_CanvasPagePenOnlyTick(benchmark::State& state) {
    CanvasPage c(static_cast<int>(state.range(0)));
    if (!c.ok) state.SkipWithError("Menu/lession3/jy1 did not load");
    Scribble s(11);
    for (auto _ : state) {
        c.player.move(s.next());
        c.player.stage().tick();
    }
}
BENCHMARK(BM_CanvasPagePenOnlyTick)->Apply(strokeCounts);

}  // namespace
