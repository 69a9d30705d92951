#include "Fonts.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <atomic>
#include <mutex>
#include <map>
#include <string>
#include <system_error>

namespace render {

namespace {

std::mutex fontsMutex;
std::map<std::string, bool> seenFonts;  // registered or refused, so each file is tried and reported once
std::atomic<std::uint64_t> generation{0};

}  // namespace

bool registerFont(const std::filesystem::path& file, const LogSink& log) {
    std::error_code ec;
    std::filesystem::path key = std::filesystem::weakly_canonical(file, ec);
    if (ec) key = file;
    const std::lock_guard lock(fontsMutex);
    const auto [seen, fresh] = seenFonts.try_emplace(key.string(), false);
    if (!fresh) return seen->second;

    const auto refuse = [&](const char* why) {
        if (log) log("render: font " + file.string() + " " + why);
        return false;
    };
    if (!std::filesystem::is_regular_file(key, ec)) return refuse("is missing");
    const auto* name = reinterpret_cast<const FcChar8*>(key.c_str());
    if (!FcConfigAppFontAddFile(FcConfigGetCurrent(), name)) return refuse("could not be read as a font");

    // Pango keeps its own view of fontconfig's fonts: tell it that the set changed.
    PangoFontMap* map = pango_cairo_font_map_get_default();
    if (PANGO_IS_FC_FONT_MAP(map)) pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(map));
    ++generation;
    seen->second = true;
    return true;
}

std::uint64_t fontGeneration() { return generation.load(); }

}  // namespace render
