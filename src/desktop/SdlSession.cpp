#include "desktop/SdlSession.h"

#include <SDL.h>

namespace desktop {

SdlSession::SdlSession() {
    SDL_SetHint(SDL_HINT_APP_NAME, "Pinyin Playroom");
    // A press that leaves the window in window display must still end with a release.
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
    ok_ = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (!ok_) error_ = SDL_GetError();
}

SdlSession::~SdlSession() {
    SDL_Quit();
}

}  // namespace desktop
