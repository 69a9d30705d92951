// Frame cost of the real screens of the sample course, loaded through the headless player as the
// program loads them: load to first frame, a full redraw, and a frame in which one clip plays.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "host/Host.h"
#include "player/HeadlessPlayer.h"
#include "render/Renderer.h"

namespace {

struct ScreenCase {
    const char* name;
    void (host::Host::*load)();
    int lessons[2];  // loads alternate between these, so each one opens a screen anew
    int neirongIndex;
    int youxiID = 0;
};

// The heaviest of each kind the course has so far.
const ScreenCase kScreens[] = {
    {"cover", nullptr, {0, 0}, 0},  // as the program comes up; always animated
    {"lesson_list", &host::Host::menuLoader, {1, 1}, 0},
    {"lesson_menu", &host::Host::caidanLoader, {5, 10}, 0},
    {"scene_screen", &host::Host::neirongLoader, {5, 10}, 2},
    {"syllable_screen", &host::Host::neirongLoader, {5, 10}, 5},
    {"writing_page", &host::Host::neirongLoader, {5, 10}, 4},
    {"activity_page", &host::Host::qinziLoader, {5, 10}, 0, 1},
};

// The course started and a screen of the case shown, as after a child's click.
struct ShownScreen {
    player::HeadlessPlayer player{PLAYROOM_INSTALL_DIR};
    render::Renderer renderer{1024, 768};
    const ScreenCase& screen;
    host::Host* host = nullptr;
    int loads = 0;

    explicit ShownScreen(const ScreenCase& c) : screen(c) {
        if (!player.start()) return;
        player.advanceMs(2100);  // the splash, then the cover
        player.settle(50);
        if (const auto cover = player.shownScreen()) host = host::Host::of(*cover);
        if (host && screen.load) open();
    }
    bool ok() const { return host && player.shownScreen(); }
    // Opens the case's screen (the other lesson's each time) and draws its first frame.
    void open() {
        host->lessionNum = screen.lessons[loads++ % 2];
        host->neirongIndex = screen.neirongIndex;
        host->youxiID = screen.youxiID;
        (host->*screen.load)();
        player.settle(50);
        renderer.renderIfChanged(player.stage());
    }
};

void registerScreens() {
    for (const ScreenCase& c : kScreens) {
        if (c.load)
        benchmark::RegisterBenchmark((std::string("BM_ScreenLoadToFirstFrame/") + c.name).c_str(), [&c](benchmark::State& state) {
            ShownScreen s(c);
            if (!s.ok()) {
                state.SkipWithError("the screen did not open");
                return;
            }
            for (auto _ : state) s.open();
        })->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

        benchmark::RegisterBenchmark((std::string("BM_ScreenTickAndFullRedraw/") + c.name).c_str(), [&c](benchmark::State& state) {
            ShownScreen s(c);
            if (!s.ok()) {
                state.SkipWithError("the screen did not open");
                return;
            }
            s.player.ticks(5);
            for (auto _ : state) {
                s.player.stage().tick();
                s.renderer.render(s.player.stage().root());
            }
        })->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

        // The screen at rest but for one clip that plays: what the desktop shell draws most frames.
        benchmark::RegisterBenchmark((std::string("BM_ScreenTickWithOneClipPlaying/") + c.name).c_str(), [&c](benchmark::State& state) {
            ShownScreen s(c);
            if (!s.ok()) {
                state.SkipWithError("the screen did not open");
                return;
            }
            s.player.ticks(30);
            std::function<rt::Clip*(rt::Element&)> longest = [&](rt::Element& e) -> rt::Clip* {
                rt::Clip* best = nullptr;
                if (e.kind() == rt::ElementKind::Clip && !static_cast<rt::Clip&>(e).isScreen() && static_cast<rt::Clip&>(e).totalFrames() > 1)
                    best = &static_cast<rt::Clip&>(e);
                if (auto* c = dynamic_cast<rt::Container*>(&e)) {
                    for (const auto& child : c->children()) {
                        rt::Clip* inner = longest(*child);
                        if (inner && (!best || inner->totalFrames() > best->totalFrames())) best = inner;
                    }
                }
                return best;
            };
            // A screen without an animated clip gets one clip nudged by a pixel each frame instead.
            const auto screen = s.player.shownScreen();
            rt::Clip* clip = longest(*screen);
            rt::Element* nudged = nullptr;
            if (clip) {
                clip->play();
            } else {
                for (const auto& child : screen->children()) {
                    if (child->kind() == rt::ElementKind::Clip || child->kind() == rt::ElementKind::Button) nudged = child.get();
                }
            }
            s.renderer.renderIfChanged(s.player.stage());
            int step = 0;
            for (auto _ : state) {
                if (nudged) nudged->setX(nudged->x() + (++step % 2 ? 1 : -1));
                s.player.stage().tick();
                s.renderer.renderIfChanged(s.player.stage());
            }
            state.counters["clip_frames"] = clip ? clip->totalFrames() : 0;
        })->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
    }
}

const bool registered = (registerScreens(), true);

}  // namespace
