/*
 * Creates the atlas texture and copies uploads into it. The constructor adds the half-size level
 * only under SDL's "opengl" renderer, and `texSubImage_` being set then tells `Fill` to keep that
 * level up to date. `Fill` leaves the upload's texels in the shared `texels_`, where
 * `FillHalfSizeLevel` picks them up, so `halfSize` must be empty whenever it does not belong to
 * the current upload.
 */
#include "engine/platform/AtlasTexture.h"

#include "engine/gfx/Atlas.h"
#include "engine/gfx/AtlasFormat.h"

namespace engine {
namespace {

using atlas::kBytesPerTexel;

/// Makes the half-size level take over only beyond two texels a pixel, which plain filtering still copes with.
constexpr float kLevelBias = -0.6f;

// A function the driver lacks ends in a `FatalError` from `Check`, not in a null pointer.
template <class Function>
Function* GlFunction(const char* name) {
    return reinterpret_cast<Function*>(sdl::Check(SDL_GL_GetProcAddress(name), name));
}

}  // namespace

AtlasTexture::AtlasTexture(SDL_Renderer* renderer)
    : texture_(sdl::Check(
          SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, atlas::kWidth, atlas::kHeight),
          "cannot make the atlas texture")) {
    SDL_SetTextureBlendMode(Get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(Get(), SDL_ScaleModeLinear);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name) == "opengl") AddHalfSizeLevel();
}

void AtlasTexture::AddHalfSizeLevel() {
    float right = 0, bottom = 0;
    if (SDL_GL_BindTexture(Get(), &right, &bottom) != 0) return;
    // Anything else is an old driver's padded or rectangle texture, which cannot have levels.
    if (right == 1 && bottom == 1) {
        // The null data only reserves the level; its texels arrive with each later `Fill`.
        GlFunction<decltype(glTexImage2D)>("glTexImage2D")(GL_TEXTURE_2D, 1, GL_RGBA8, atlas::kWidth / 2,
                                                           atlas::kHeight / 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // With a maximum of 1 the texture is complete with just two levels. At 2 texels a pixel
        // the level of detail is 1, and the bias makes it 0.4, which rounds to the full size; the
        // half size takes over above 0.5, at about 2.14 texels a pixel.
        const auto set = GlFunction<decltype(glTexParameterf)>("glTexParameterf");
        set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 1);
        set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kLevelBias);
        set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        texSubImage_ = GlFunction<decltype(glTexSubImage2D)>("glTexSubImage2D");
        pixelStore_ = GlFunction<decltype(glPixelStorei)>("glPixelStorei");
    }
    SDL_GL_UnbindTexture(Get());
}

void AtlasTexture::Fill(const TextureCache::Upload& upload) {
    if (!upload.picture) {
        // Coverage becomes white with the coverage as alpha: 128 turns into 255, 255, 255, 128.
        texels_.rgba.assign(upload.coverage.size() * kBytesPerTexel, 255);
        for (size_t i = 0; i < upload.coverage.size(); ++i) texels_.rgba[i * kBytesPerTexel + 3] = upload.coverage[i];
        texels_.halfSize.clear();
    } else if (Atlas& atlas = Atlas::Get(); !(upload.isAhead ? atlas.CopyPrepared(*upload.picture, texels_)
                                                             : atlas.TakePrepared(*upload.picture, texels_))) {
        // Reached when the atlas had no prepared texels to give. Clearing `halfSize` keeps an
        // earlier picture's level from being used for this one.
        atlas.ReadTexels(*upload.picture, texels_.rgba);
        texels_.halfSize.clear();
    }
    const SDL_Rect area{upload.x, upload.y, upload.width, upload.height};
    SDL_UpdateTexture(Get(), &area, texels_.rgba.data(), area.w * kBytesPerTexel);
    if (texSubImage_) FillHalfSizeLevel(area);
}

void AtlasTexture::FillHalfSizeLevel(const SDL_Rect& area) {
    // Prepared texels come with their level; others make it in place.
    const std::vector<uint8_t>& level = texels_.halfSize.empty() ? texels_.rgba : texels_.halfSize;
    // Overwrites the full-size texels, so it must follow `SDL_UpdateTexture`. `level` already
    // refers to the same vector and sees the result.
    if (texels_.halfSize.empty()) MakeHalfSize(texels_.rgba, area.w, area.h, texels_.rgba);
    SDL_GL_BindTexture(Get(), nullptr, nullptr);
    // Zero means tightly packed rows; a length left over from another upload would make GL step
    // through `level` wrongly.
    pixelStore_(GL_UNPACK_ROW_LENGTH, 0);
    texSubImage_(GL_TEXTURE_2D, 1, area.x / 2, area.y / 2, area.w / 2, area.h / 2, GL_RGBA, GL_UNSIGNED_BYTE,
                 level.data());
    SDL_GL_UnbindTexture(Get());
}

}  // namespace engine
