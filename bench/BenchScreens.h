#pragma once
// Screens built in code for the benchmarks, with the pictures they draw in a scratch folder.
#include <filesystem>
#include <memory>
#include <vector>

#include "runtime/Layer.h"
#include "runtime/Registry.h"
#include "runtime/ScreenDocument.h"
#include "runtime/SoundSystem.h"
#include "runtime/Stage.h"

namespace bench {

// A stage with no screen files, simulated sound and no classes, for screens built in code.
struct StageFixture {
    rt::DebugLog log;
    rt::RecordingWindow window;
    rt::SimulatedSoundSystem sound;
    rt::Registry registry;
    rt::Stage stage{{std::filesystem::temp_directory_path(), &sound, &window, &log, &registry}};
};

struct BuiltScreen {
    std::shared_ptr<rt::ScreenDocument> doc;
    std::shared_ptr<rt::Layer> screen;
    std::vector<rt::ElementPtr> movers;  // what a tick moves
    std::filesystem::path dir;           // the pictures it draws
    ~BuiltScreen();
};

// As busy as the heaviest screen of the course: a background picture, many shapes, pinyin
// texts, pictures, buttons and a few glowing items, at 1024 by 768.
std::unique_ptr<BuiltScreen> makeBusyScreen();

// The drawing canvas page: its board picture, frame, colour buttons and title around a masked
// drawing layer of 800 by 560, which is `movers[0]`.
std::unique_ptr<BuiltScreen> makeCanvasPage();

// A scratch folder for the pictures a built screen draws.
std::filesystem::path scratchFolder(const char* what);
std::filesystem::path writeGradientPng(const std::filesystem::path& file, int w, int h, double r, double g, double b);

}  // namespace bench
