/*
 * Draws two SVG pictures as strings and writes them to disk. The table in pictures() pairs each
 * name and size with the function that draws it, and nothing is drawn until that function is
 * called. artwork() looks a name up, pictureFile() turns the result into a relative path, and
 * writePictures() goes through the table and writes one file for each entry.
 */
#include "Pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <stdexcept>
#include <tuple>

namespace coursegen {

namespace {

constexpr const char* kFonts = "DejaVu Sans, WenQuanYi Micro Hei, sans-serif";

std::string num(double v) {
    char out[32];
    std::snprintf(out, sizeof out, "%.1f", v);
    return out;
}

// Ten corners alternate between the outer and the inner radius in steps of 36 degrees, starting
// straight up because y grows downwards. The badge's star (36, 19, 9, 4) begins with 36.0,10.0 and
// then 38.4,15.8.
std::string starPoints(double cx, double cy, double outer, double inner) {
    std::string pts;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 ? inner : outer;
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        pts += num(cx + r * std::cos(a)) + "," + num(cy + r * std::sin(a)) + " ";
    }
    return pts;
}

// Leaves the svg element open, so each drawing must end with the closing tag itself. The viewBox
// equals the size, which makes one drawing unit one pixel.
std::string svgOpen(double w, double h) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + num(w) +
           "\" height=\"" + num(h) + "\" viewBox=\"0 0 " + num(w) + " " + num(h) + "\">\n";
}

// The title card the child sees while the program starts: sky, sun, hills and the name in a frame.
std::string splash() {
    std::string s = svgOpen(1024, 768);
    // The svg delimiter is needed here: the bracket that closes url(#sky) is followed by a quote,
    // and that pair would end a plain raw string.
    s += R"svg(<defs>
  <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#7cc8ff"/><stop offset="1" stop-color="#e3f6ff"/>
  </linearGradient>
</defs>
<rect width="1024" height="768" fill="url(#sky)"/>
<g fill="#ffd23f"><circle cx="120" cy="110" r="58"/></g>
<g stroke="#ffd23f" stroke-width="8" stroke-linecap="round">
)svg";
    // Twelve rays, 30 degrees apart, run from radius 72 to 96 round the sun's centre; the first
    // goes from (192, 110) to (216, 110).
    for (int i = 0; i < 12; ++i) {
        const double a = i * std::numbers::pi / 6;
        s += "  <line x1=\"" + num(120 + 72 * std::cos(a)) + "\" y1=\"" + num(110 + 72 * std::sin(a)) + "\" x2=\"" +
             num(120 + 96 * std::cos(a)) + "\" y2=\"" + num(110 + 96 * std::sin(a)) + "\"/>\n";
    }
    s += R"svg(</g>
<g fill="#ffffff">
  <ellipse cx="780" cy="120" rx="70" ry="34"/><ellipse cx="840" cy="100" rx="56" ry="40"/><ellipse cx="890" cy="126" rx="60" ry="30"/>
  <ellipse cx="330" cy="80" rx="50" ry="24"/><ellipse cx="372" cy="66" rx="40" ry="28"/>
</g>
<path d="M0 640 Q 200 560 420 630 T 820 610 T 1024 620 L 1024 768 L 0 768 Z" fill="#7bd389"/>
<path d="M0 700 Q 260 640 520 700 T 1024 690 L 1024 768 L 0 768 Z" fill="#3bb273"/>
<rect x="170" y="176" width="684" height="316" rx="40" fill="#000000" fill-opacity="0.15"/>
<rect x="162" y="164" width="700" height="316" rx="40" fill="#fff8e7" stroke="#ff8c42" stroke-width="8"/>
)svg";
    s += std::string("<g font-family=\"") + kFonts + "\" font-weight=\"bold\" text-anchor=\"middle\">\n";
    // The darker copy comes first, 3 right and 4 down, so the title painted over it seems to cast
    // a shadow.
    s += R"svg(  <text x="515" y="318" font-size="118" fill="#c4581b">拼音乐园</text>
  <text x="512" y="314" font-size="118" fill="#ff8c42">拼音乐园</text>
  <text x="512" y="404" font-size="52" fill="#264a7a">Pinyin Playroom</text>
  <text x="512" y="452" font-size="30" fill="#3a86ff">pīn yīn lè yuán</text>
</g>
)svg";
    // Letter blocks below the card: the first finals of lesson 1 and 2.
    const char* letters[] = {"a", "o", "e", "i", "u", "ü"};
    const char* colours[] = {"#ef476f", "#ff8c42", "#ffb703", "#3bb273", "#3a86ff", "#8e6cef"};
    // The row runs from x 232 to 712 + 80 = 792, which is 280 either side of the middle at 512.
    for (int i = 0; i < 6; ++i) {
        const double x = 232 + i * 96;
        const double y = 540 + (i % 2) * 14;
        s += "<rect x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"80\" height=\"80\" rx=\"14\" fill=\"" + colours[i] +
             "\" stroke=\"#2b2d42\" stroke-opacity=\"0.35\" stroke-width=\"3\"/>\n";
        s += std::string("<text x=\"") + num(x + 40) + "\" y=\"" + num(y + 60) + "\" font-family=\"" + kFonts +
             "\" font-size=\"56\" font-weight=\"bold\" fill=\"#ffffff\" text-anchor=\"middle\">" + letters[i] + "</text>\n";
    }
    s += "<g fill=\"#ffd23f\" stroke=\"#f0a500\" stroke-width=\"2\">\n";
    // The first entry names std::tuple and so fixes the element type for the braced ones after it.
    for (auto [x, y, r] : {std::tuple{110.0, 330.0, 26.0}, {920.0, 300.0, 22.0}, {90.0, 520.0, 18.0}, {940.0, 500.0, 28.0}})
        s += "  <polygon points=\"" + starPoints(x, y, r, r * 0.45) + "\"/>\n";
    s += "</g>\n</svg>\n";
    return s;
}

// The corner badge: a round seal with a star and 拼音.
std::string badge() {
    std::string s = svgOpen(72, 72);
    s += R"svg(<circle cx="36" cy="37" r="33" fill="#000000" fill-opacity="0.15"/>
<circle cx="36" cy="35" r="32" fill="#ff8c42" stroke="#ffffff" stroke-width="3"/>
<circle cx="36" cy="35" r="27" fill="none" stroke="#c4581b" stroke-width="1.5" stroke-dasharray="3 3"/>
)svg";
    s += "<polygon points=\"" + starPoints(36, 19, 9, 4) + "\" fill=\"#ffd23f\"/>\n";
    s += std::string("<text x=\"36\" y=\"52\" font-family=\"") + kFonts +
         "\" font-size=\"20\" font-weight=\"bold\" fill=\"#ffffff\" text-anchor=\"middle\">拼音</text>\n</svg>\n";
    return s;
}

}  // namespace

const std::vector<Artwork>& pictures() {
    static const std::vector<Artwork> all = {
        {"splash", 1024, 768, splash},
        {"badge", 72, 72, badge},
    };
    return all;
}

const Artwork& artwork(std::string_view name) {
    const auto& all = pictures();
    auto it = std::find_if(all.begin(), all.end(), [&](const Artwork& a) { return a.name == name; });
    if (it == all.end()) throw std::logic_error("no picture named " + std::string(name));
    return *it;
}

// Going through artwork() makes an unknown name throw here instead of yielding a path to no file.
std::string pictureFile(std::string_view name) { return "art/" + std::string(artwork(name).name) + ".svg"; }

void writePictures(const std::filesystem::path& installDir) {
    std::filesystem::create_directories(installDir / "art");
    for (const Artwork& a : pictures()) {
        const auto file = installDir / pictureFile(a.name);
        std::ofstream out(file, std::ios::binary);
        out << a.svg();
        // A file that could not be opened leaves the stream failed as well, so this test catches
        // that too. Pictures written before the failure stay on disk.
        if (!out) throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace coursegen
