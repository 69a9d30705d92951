#pragma once
#include <SDL.h>

#include <memory>

namespace desktop {

// Owning handles for SDL objects: each frees its object with the matching SDL call.
template <auto Free>
struct SdlFree {
    template <class T>
    void operator()(T* p) const {
        if (p) Free(p);
    }
};

using WindowPtr = std::unique_ptr<SDL_Window, SdlFree<SDL_DestroyWindow>>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlFree<SDL_DestroyRenderer>>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlFree<SDL_DestroyTexture>>;
using CursorPtr = std::unique_ptr<SDL_Cursor, SdlFree<SDL_FreeCursor>>;

}  // namespace desktop
