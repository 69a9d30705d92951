// Pinyin Playroom: the desktop program. It shows the course in the install folder beside it.
#include <SDL.h>

#include <cstdio>
#include <exception>
#include <string>

#include "desktop/FrameLoop.h"
#include "desktop/InstallFolder.h"
#include "desktop/SdlSession.h"
#include "desktop/SdlSoundSystem.h"
#include "desktop/SdlWindow.h"
#include "desktop/StageView.h"
#include "program/Classes.h"
#include "runtime/DebugLog.h"
#include "runtime/Registry.h"
#include "runtime/Stage.h"

namespace {

constexpr const char* kTitle = "Pinyin Playroom";

// Tells the person at the screen why the program cannot go on; the detail is already in the log.
int fail(rt::DebugLog& log, const std::string& message, const std::string& detail = {}) {
    // Logs the short message only. The box adds the detail after a blank line, and the returned 1
    // lets callers write `return fail(...)` as the exit code.
    log.line(message);
    const std::string shown = detail.empty() ? message : message + "\n\n" + detail;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kTitle, shown.c_str(), nullptr);
    return 1;
}

// The order of the locals matters: they are destroyed in reverse, so the loop, view, stage, window
// and sound system are gone before the SDL session ends. The stage also keeps pointers to the
// sound system, window, log and registry, which must therefore be declared before it.
int run(rt::DebugLog& log) {
    desktop::SdlSession sdl;
    if (!sdl.ok()) return fail(log, "Pinyin Playroom cannot start: " + sdl.error());

    const auto folder = desktop::installFolder();

    rt::Registry registry;
    program::registerClasses(registry);
    desktop::SdlSoundSystem sound(log);
    std::string why;
    auto window = desktop::SdlWindow::create(kTitle, log, why);
    if (!window) return fail(log, "Pinyin Playroom cannot open its window: " + why);

    rt::StageOptions options;
    options.installDir = folder;
    options.sound = &sound;
    options.window = window.get();
    options.log = &log;
    options.registry = &registry;
    rt::Stage stage(options);
    if (!stage.start("start")) {
        // The last log line serves as the detail. It is read before fail() logs its own message,
        // so the box does not repeat that message.
        return fail(log, "Pinyin Playroom cannot start: the start screen in " + folder.string() + " did not load.",
                    log.lines().empty() ? std::string() : log.lines().back());
    }

    // The stage size is read only after start() has succeeded, and both the window and the view
    // are set up from it.
    window->setStageSize(stage.width(), stage.height());
    auto view = desktop::StageView::create(window->handle(), stage.width(), stage.height(), log, why);
    if (!view) return fail(log, "Pinyin Playroom cannot draw in its window: " + why);
    window->show();

    desktop::FrameLoop loop(stage, *window, sound, *view);
    loop.run();
    return 0;
}

}  // namespace

int main() {
    rt::DebugLog log;
    log.setEcho([](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
    try {
        // The log is declared outside the try block, so it is still there for the handler after
        // run() has unwound.
        return run(log);
    } catch (const std::exception& e) {
        return fail(log, std::string("Pinyin Playroom stopped after an internal error: ") + e.what());
    }
}
