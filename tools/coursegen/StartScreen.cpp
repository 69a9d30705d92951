// The start screen: the splash picture, the loading indicator, the corner badge above every screen
// and the window buttons.
#include <cmath>
#include <numbers>
#include <string>

#include "Art.h"
#include "Pictures.h"
#include "ScreenWriters.h"
#include "host/Host.h"

namespace coursegen {

namespace {

using host::Host;

// Twelve dots on a ring, fading behind the brightest; turned by one dot a frame they spin.
std::string loadingIndicator(ScreenBuilder& b) {
    Shape panel;
    panel.circle(0, 0, 60, {.fill = "#ffffff", .stroke = palette::orange.hex(), .strokeWidth = 3});
    Shape dots;
    for (int i = 0; i < 12; ++i) {
        const double a = -i * std::numbers::pi / 6;
        dots.circle(38 * std::cos(a), 38 * std::sin(a), 7, {.fill = palette::orange.hex(), .fillAlpha = 1 - i * 0.07});
    }
    Timeline t(12);
    t.place(b.shape("LoaderPanel", panel), 0, 0);
    t.place(b.shape("LoaderDots", dots), Place{.keys = {{12, {.rotation = 330}}}});
    return b.clip("LoadingIndicator", t);
}

std::string windowButton(ScreenBuilder& b, const std::string& name, Colour colour, const Shape& glyph) {
    const Content g{b.shape(name + "Glyph", glyph), {}};
    return pushButton(b, name, {.width = 36, .height = 36, .radius = 8, .colour = colour}, {g});
}

}  // namespace

ScreenBuilder startScreen() {
    ScreenBuilder b(Host::kClass);
    b.setStage(kStageWidth, kStageHeight, kFps);
    Timeline& t = b.timeline();
    t.place(background(b, "StageBackground", {0xe3f6ff}), 0, 0);

    const Artwork& splash = artwork("splash");
    Timeline logo;
    logo.place(b.picture("SplashPicture", pictureFile("splash"), splash.width, splash.height), 0, 0);
    t.place(b.clip("SplashCard", logo), 0, 0, Host::kLogo);

    t.place(loadingIndicator(b), kStageWidth / 2.0, kStageHeight / 2.0, Host::kLoaderMc);

    // Above the indicator: what stays over every screen.
    const Artwork& badge = artwork("badge");
    Timeline corner;
    corner.place(b.picture("BadgePicture", pictureFile("badge"), badge.width, badge.height), 0, 0);
    t.place(b.clip("CornerBadge", corner), kBadgeX, kBadgeY, Host::kJiaobiao);

    const Colour face{0x4d7cc7};
    t.place(windowButton(b, "WindowButton", face, windowGlyph(20, palette::white, face)), 906, 22, Host::kNormal);
    t.place(windowButton(b, "FullScreenButton", face, fullScreenGlyph(18, palette::white)), 948, 22, Host::kFull);
    t.place(windowButton(b, "QuitWindowButton", {0xe04848}, crossGlyph(20, palette::white)), 990, 22, Host::kExit);
    return b;
}

}  // namespace coursegen
