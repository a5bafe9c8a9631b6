#pragma once

#include <SDL_opengl.h>

#include <vector>

#include "engine/gfx/Atlas.h"
#include "engine/gfx/TextureCache.h"
#include "engine/platform/Sdl.h"

namespace engine {

/// The one texture. Under OpenGL it has a half-size level, without which thin lines shimmer in a small window or a
/// far view; SDL has no call for that, so this class makes the few GL calls itself.
class AtlasTexture {
public:
    explicit AtlasTexture(SDL_Renderer* renderer);

    SDL_Texture* Get() const { return texture_.get(); }
    void Fill(const TextureCache::Upload& upload);

private:
    void AddHalfSizeLevel();
    void FillHalfSizeLevel(const SDL_Rect& area);

    sdl::Ptr<SDL_Texture, SDL_DestroyTexture> texture_;
    Texels texels_;
    // Null when there is no half-size level.
    decltype(&glTexSubImage2D) texSubImage_ = nullptr;
    decltype(&glPixelStorei) pixelStore_ = nullptr;
};

}  // namespace engine
