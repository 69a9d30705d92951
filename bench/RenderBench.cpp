// Frame cost of the render layer: a busy screen redrawn in full, with a few movers, and unchanged.
#include <benchmark/benchmark.h>

#include "BenchScreens.h"
#include "render/Renderer.h"

namespace {

void BM_BusyScreenTickAndFullRedraw(benchmark::State& state) {
    bench::StageFixture f;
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
    bench::StageFixture f;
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
    bench::StageFixture f;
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

}  // namespace
