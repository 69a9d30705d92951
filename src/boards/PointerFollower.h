#pragma once
// A picture clip that the pointer carries (a pen or a brush): from the page's entry on it stands
// with its registration point under the pointer, and it never takes the pointer, so every click
// reaches what lies below it.
//
//   boards::PointerFollower pen;
//   pen.start(page, "penmc", {.colourDisplay = boards::ColourDisplay::ChildClip});
//   pen.showColour(2);   // color_mc parks at frame 3
//
// start() parks a child clip `color_mc` at frame 1 where the follower has one (never the follower
// itself), raises the follower to the top where asked, switches the follower's pointer hits off
// (for everything inside it too) and adds `gensui` to the screen, which copies the pointer into the
// follower's position every frame and does nothing else. A missing follower is logged and nothing
// follows.
#include <memory>
#include <string>
#include <string_view>

#include "runtime/Clip.h"
#include "runtime/ScreenNeeds.h"

namespace boards {

// How the follower shows the colour c that a colouring board picked.
enum class ColourDisplay {
    None,       // the pick does not change the picture
    OwnFrame,   // the follower parks at frame c+1
    ChildClip,  // its child `color_mc` parks at frame c+1
};

enum class Follow {
    EveryFrame,    // `gensui`, every frame
    PointerMoves,  // `moveF`, on every pointer move on the stage while the screen is loaded
};

enum class Raise {
    Keep,   // stays where the screen file put it in the display order
    ToTop,  // raised to the top once, at entry (above a drawing layer)
};

struct FollowerOptions {
    ColourDisplay colourDisplay = ColourDisplay::None;
    Follow follow = Follow::EveryFrame;
    Raise raise = Raise::Keep;
};

class PointerFollower {
public:
    void start(rt::Clip& screen, std::string_view name, FollowerOptions options = {});
    void showColour(int c) const;
    // Ends the following; the follower stays where it is.
    void stop();

    std::shared_ptr<rt::Clip> follower() const { return follower_.lock(); }

    // The follower (and `color_mc` where it shows the colour) with one frame more than `colours`,
    // resting on frame 1.
    static void declare(rt::ScreenNeeds& needs, std::string_view name, ColourDisplay display, int colours);

private:
    static void follow(const std::weak_ptr<rt::Clip>& follower);

    std::weak_ptr<rt::Clip> screen_, follower_, colourClip_;
    FollowerOptions options_{};
};

}  // namespace boards
