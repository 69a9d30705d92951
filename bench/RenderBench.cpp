// Frame cost of the render layer: a busy screen redrawn in full, an unchanged screen, and a
// drawing canvas whose frame must cost the same however many strokes it holds.
#include <benchmark/benchmark.h>

#include <cmath>

#include "BenchScreens.h"
#include "render/Renderer.h"
#include "runtime/Registry.h"
#include "runtime/SoundSystem.h"
#include "runtime/Stage.h"

namespace {

struct StageFixture {
    rt::DebugLog log;
    rt::RecordingWindow window;
    rt::SimulatedSoundSystem sound;
    rt::Registry registry;
    rt::Stage stage{{std::filesystem::temp_directory_path(), &sound, &window, &log, &registry}};
};

void BM_BusyScreenTickAndFullRedraw(benchmark::State& state) {
    StageFixture f;
    auto busy = bench::makeBusyScreen();
    f.stage.root().addChild(busy->screen);
    render::Renderer renderer(1024, 768);
    renderer.render(f.stage.root());
    int step = 0;
    for (auto _ : state) {
        ++step;
        for (const auto& e : busy->movers) e->setX(e->x() + (step % 2 ? 1 : -1));
        f.stage.tick();
        renderer.render(f.stage.root());
    }
}
BENCHMARK(BM_BusyScreenTickAndFullRedraw)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same screen as the desktop shell draws it when a few pictures move: only their boxes again.
void BM_BusyScreenTickAndRenderIfChangedWithMovers(benchmark::State& state) {
    StageFixture f;
    auto busy = bench::makeBusyScreen();
    f.stage.root().addChild(busy->screen);
    render::Renderer renderer(1024, 768);
    renderer.renderIfChanged(f.stage);
    int step = 0;
    for (auto _ : state) {
        ++step;
        for (const auto& e : busy->movers) e->setX(e->x() + (step % 2 ? 1 : -1));
        f.stage.tick();
        renderer.renderIfChanged(f.stage);
    }
}
BENCHMARK(BM_BusyScreenTickAndRenderIfChangedWithMovers)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_UnchangedScreenTickAndRenderIfChanged(benchmark::State& state) {
    StageFixture f;
    auto busy = bench::makeBusyScreen();
    f.stage.root().addChild(busy->screen);
    render::Renderer renderer(1024, 768);
    renderer.renderIfChanged(f.stage);
    for (auto _ : state) {
        f.stage.tick();
        benchmark::DoNotOptimize(renderer.renderIfChanged(f.stage));
    }
}
BENCHMARK(BM_UnchangedScreenTickAndRenderIfChanged)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A child scribbling on the drawing canvas: strokes of 40 short segments wandering over a masked
// area of 800 by 560, in a few colours.
class Scribble {
public:
    explicit Scribble(rt::Layer& layer) : layer_(layer) {}
    void add() {
        if (count_ % 40 == 0) {
            layer_.lineStyle(8, kColours[(count_ / 40) % 4]);
            x_ = 150 + std::fmod(count_ * 37.0, 700);
            y_ = 120 + std::fmod(count_ * 23.0, 500);
            layer_.moveTo({x_, y_});
        }
        angle_ += 0.35 + 0.2 * std::sin(count_ * 0.7);
        x_ = std::clamp(x_ + 6 * std::cos(angle_), 110.0, 910.0);
        y_ = std::clamp(y_ + 6 * std::sin(angle_), 100.0, 660.0);
        layer_.lineTo({x_, y_});
        ++count_;
    }
    void restart() {
        layer_.clear();
        count_ = 0;
    }

private:
    static constexpr std::uint32_t kColours[] = {0xE53935, 0x1E88E5, 0x43A047, 0x8E24AA};
    rt::Layer& layer_;
    int count_ = 0;
    double x_ = 0, y_ = 0, angle_ = 0;
};

enum class Redraw { Full, Changed };

// Each frame adds one segment to a canvas that holds `finished` segments already, and redraws:
// in full, or only what changed as the desktop shell does. With no segments the canvas is
// cleared each frame, so it holds only the new one.
void canvasFrames(benchmark::State& state, bool page, Redraw redraw) {
    const auto finished = static_cast<std::size_t>(state.range(0));
    StageFixture f;
    auto screen = page ? bench::makeCanvasPage() : nullptr;
    std::shared_ptr<rt::Layer> canvas;
    if (screen) {
        f.stage.root().addChild(screen->screen);
        canvas = std::static_pointer_cast<rt::Layer>(screen->movers[0]);
    } else {
        canvas = rt::Layer::create("canvas");
        f.stage.root().addChild(canvas);
    }
    Scribble scribble(*canvas);
    const auto refill = [&] {
        scribble.restart();
        for (std::size_t i = 0; i < finished; ++i) scribble.add();
    };
    render::Renderer renderer(1024, 768);
    const auto frame = [&] {
        if (redraw == Redraw::Full) renderer.render(f.stage.root());
        else renderer.renderIfChanged(f.stage);
    };
    refill();
    frame();
    for (auto _ : state) {
        if (finished == 0) {
            scribble.restart();
        } else if (canvas->segments().size() > finished + 4000) {
            state.PauseTiming();
            refill();
            frame();
            state.ResumeTiming();
        }
        scribble.add();
        f.stage.tick();
        frame();
    }
}

// The drawing canvas page as the program shows it: board, frame, colour pots, title, masked canvas.
void BM_CanvasPageFullRedrawWithFinishedSegments(benchmark::State& state) { canvasFrames(state, true, Redraw::Full); }
BENCHMARK(BM_CanvasPageFullRedrawWithFinishedSegments)
    ->Arg(0)->Arg(1000)->Arg(10000)->Arg(50000)
    ->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_CanvasPageRenderIfChangedWithFinishedSegments(benchmark::State& state) { canvasFrames(state, true, Redraw::Changed); }
BENCHMARK(BM_CanvasPageRenderIfChangedWithFinishedSegments)
    ->Arg(0)->Arg(1000)->Arg(10000)->Arg(50000)
    ->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The canvas layer alone on an empty stage: the harshest ratio, since with no lines the frame
// is little more than clearing the surface, while kept lines cost one copy of their area.
void BM_BareCanvasFullRedrawWithFinishedSegments(benchmark::State& state) { canvasFrames(state, false, Redraw::Full); }
BENCHMARK(BM_BareCanvasFullRedrawWithFinishedSegments)
    ->Arg(0)->Arg(1000)->Arg(10000)->Arg(50000)
    ->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
