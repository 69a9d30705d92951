// The drawing canvas as a child fills it: every stroke is a layer of its own inside the masked
// drawing area. A frame of drawing, a tick and a pointer move must cost about the same with ten
// thousand strokes on the page as with none, and what the renderer keeps must not grow per stroke.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "BenchScreens.h"
#include "render/Renderer.h"

namespace {

constexpr int kLinesPerStroke = 40;
constexpr std::uint32_t kColours[] = {0xE53935, 0x1E88E5, 0x43A047, 0x000000};

// One stroke of 40 short lines wandering from a start point, as a child's scribble does.
class Stroke {
public:
    Stroke(rt::Layer& layer, int index) : layer_(layer), index_(index) { begin(); }
    void begin() {
        layer_.clear();
        layer_.lineStyle(8, kColours[index_ % 4]);
        x_ = 150 + std::fmod(index_ * 37.0, 700);
        y_ = 120 + std::fmod(index_ * 23.0, 500);
        angle_ = index_ * 0.9;
        layer_.moveTo({x_, y_});
        lines_ = 0;
    }
    // One more line; a finished stroke starts again so that the page keeps its number of strokes.
    rt::Point add() {
        if (lines_ == kLinesPerStroke) begin();
        angle_ += 0.35 + 0.2 * std::sin(lines_ * 0.7);
        x_ = std::clamp(x_ + 6 * std::cos(angle_), 110.0, 910.0);
        y_ = std::clamp(y_ + 6 * std::sin(angle_), 100.0, 660.0);
        layer_.lineStyle(8, kColours[index_ % 4]);
        layer_.lineTo({x_, y_});
        ++lines_;
        return {x_, y_};
    }

private:
    rt::Layer& layer_;
    int index_;
    int lines_ = 0;
    double x_ = 0, y_ = 0, angle_ = 0;
};

// The canvas page with `strokes` finished strokes in its drawing area and one more being drawn.
struct FilledCanvas {
    bench::StageFixture f;
    std::unique_ptr<bench::BuiltScreen> page = bench::makeCanvasPage();
    std::shared_ptr<rt::Layer> area;
    std::shared_ptr<rt::Layer> live;
    std::unique_ptr<Stroke> drawing;
    render::Renderer renderer{1024, 768};

    explicit FilledCanvas(int strokes) {
        f.stage.root().addChild(page->screen);
        area = std::static_pointer_cast<rt::Layer>(page->movers[0]);
        for (int k = 0; k < strokes; ++k) {
            auto layer = rt::Layer::create("bihua");
            area->addChild(layer);
            Stroke s(*layer, k);
            for (int i = 0; i < kLinesPerStroke; ++i) s.add();
        }
        live = rt::Layer::create("bihua");
        area->addChild(live);
        drawing = std::make_unique<Stroke>(*live, strokes);
        renderer.renderIfChanged(f.stage);
    }
};

constexpr int kStrokeCounts[] = {0, 100, 1000, 10000};

void strokeCounts(benchmark::internal::Benchmark* b) {
    for (int n : kStrokeCounts) b->Arg(n);
    b->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
}

// What the desktop shell does while a child draws: the pointer moves, the stroke gains a line,
// a tick, and the changed part of the stage is drawn again.
void BM_CanvasDrawingFrame(benchmark::State& state) {
    FilledCanvas c(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const rt::Point at = c.drawing->add();
        c.f.stage.pointerMove(at);
        c.f.stage.tick();
        c.renderer.renderIfChanged(c.f.stage);
    }
    state.counters["kept_bytes"] = static_cast<double>(c.renderer.keptLineBytes());
}
BENCHMARK(BM_CanvasDrawingFrame)->Apply(strokeCounts);

void BM_CanvasTick(benchmark::State& state) {
    FilledCanvas c(static_cast<int>(state.range(0)));
    for (auto _ : state) c.f.stage.tick();
}
BENCHMARK(BM_CanvasTick)->Apply(strokeCounts);

void BM_CanvasPointerMove(benchmark::State& state) {
    FilledCanvas c(static_cast<int>(state.range(0)));
    int step = 0;
    for (auto _ : state) c.f.stage.pointerMove({300.0 + (++step % 200), 400});
}
BENCHMARK(BM_CanvasPointerMove)->Apply(strokeCounts);

}  // namespace
