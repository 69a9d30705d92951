// Feeds arbitrary bytes to the screen-file reader. Besides the sanitizers' own checks it aborts when
// a read breaks the reader's promises: a failure always has a one-line reason, and a document that
// was accepted is consistent enough for the runtime to build elements from without further checks.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "runtime/ScreenFileReader.h"

namespace {

std::filesystem::path installDir;

void require(bool ok) {
    if (!ok) std::abort();
}

void checkTimeline(const rt::ScreenDocument& doc, const rt::TimelineDef& t) {
    require(t.frames >= 1 && !t.scenes.empty());
    int next = 1;
    for (const rt::SceneDef& s : t.scenes) {
        require(s.first == next && s.count >= 1);
        next += s.count;
    }
    require(next == t.frames + 1);
    for (std::size_t i = 0; i < t.labels.size(); ++i) {
        require(t.labels[i].frame >= 1 && t.labels[i].frame <= t.frames);
        require(i == 0 || t.labels[i - 1].frame < t.labels[i].frame);
    }
    for (const rt::PlacementDef& p : t.placements) {
        const rt::SymbolDef* s = doc.symbol(p.symbol);
        require(s != nullptr && s->kind != rt::SymbolKind::Sound);
        require(1 <= p.from && p.from <= p.to && p.to <= t.frames);
        require(!p.keys.empty() && p.keys.front().frame == p.from);
        for (std::size_t i = 1; i < p.keys.size(); ++i)
            require(p.keys[i - 1].frame < p.keys[i].frame && p.keys[i].frame <= p.to);
    }
    for (const rt::FrameSoundDef& f : t.sounds) {
        const rt::SymbolDef* s = doc.symbol(f.sound);
        require(s != nullptr && s->kind == rt::SymbolKind::Sound);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    std::error_code ec;
    installDir = std::filesystem::temp_directory_path(ec) / "playroom-fuzz-install";
    std::filesystem::create_directories(installDir, ec);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const rt::ReadResult r = rt::parseScreenFile(text, installDir, "fuzz");
    if (!r) {
        require(!r.error.empty() && r.error.find('\n') == std::string::npos);
        return 0;
    }
    const rt::ScreenDocument& doc = *r.document;
    checkTimeline(doc, doc.timeline);
    for (const auto& [name, symbol] : doc.library) {
        require(name == symbol.name);
        if (const auto* clip = std::get_if<rt::ClipDef>(&symbol.def)) checkTimeline(doc, clip->timeline);
    }
    return 0;
}
