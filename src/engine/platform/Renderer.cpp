#include "engine/platform/Renderer.h"

#include <SDL_image.h>
#include <SDL_opengl.h>

#include <fstream>

#include "engine/App.h"
#include "engine/gfx/Atlas.h"
#include "engine/gfx/AtlasFormat.h"
#include "engine/platform/Sdl.h"
#include "engine/text/GlyphCache.h"

namespace engine {
namespace {

constexpr int kBytesPerTexel = 4;
constexpr int kRowsPerUpload = 128;
/// Makes the half-size level take over only beyond two texels a pixel, which plain filtering still copes with.
/// Glyphs are never shrunk that far, and so need no such level.
constexpr float kLevelBias = -0.6f;

/// Gives the texture a half-size level, without which thin lines shimmer in a small window or a far view.
/// SDL has no call for that, so it is only done under OpenGL.
void AddHalfSizeLevel(SDL_Renderer* renderer, SDL_Texture* texture) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name) != "opengl") return;
    const auto generate = reinterpret_cast<PFNGLGENERATEMIPMAPPROC>(SDL_GL_GetProcAddress("glGenerateMipmap"));
    const auto set = reinterpret_cast<decltype(&glTexParameterf)>(SDL_GL_GetProcAddress("glTexParameterf"));
    if (!generate || !set || !SDL_GL_ExtensionSupported("GL_ARB_framebuffer_object") ||
        SDL_GL_BindTexture(texture, nullptr, nullptr) != 0)
        return;
    set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 1);
    set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kLevelBias);
    set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    generate(GL_TEXTURE_2D);
    SDL_GL_UnbindTexture(texture);
}

}  // namespace

struct Renderer::Backend {
    sdl::Ptr<SDL_Renderer, SDL_DestroyRenderer> renderer;
    sdl::Ptr<SDL_Texture, SDL_DestroyTexture> atlas;
};

Renderer::Renderer(SDL_Window* window) : backend_(std::make_unique<Backend>()) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    backend_->renderer.reset(sdl::Check(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC), "cannot draw"));
}

Renderer::~Renderer() = default;

void Renderer::LoadAtlas() {
    const Atlas& index = Atlas::Get();
    SDL_Texture* texture = sdl::Check(SDL_CreateTexture(backend_->renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                                        SDL_TEXTUREACCESS_STATIC, atlas::kWidth, index.Rows()),
                                      "cannot make the atlas texture");
    backend_->atlas.reset(texture);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);

    // In bands, so that there is never a second copy of the whole page.
    constexpr int kPitch = atlas::kWidth * kBytesPerTexel;
    std::vector<char> band(kPitch * kRowsPerUpload);
    std::ifstream page(index.PageFile(), std::ios::binary);
    static_assert(atlas::kGlyphRows % kRowsPerUpload == 0);
    for (int top = 0; top < index.Rows(); top += kRowsPerUpload) {
        const SDL_Rect area{0, top, atlas::kWidth, std::min(kRowsPerUpload, index.Rows() - top)};
        if (top >= atlas::kGlyphRows && !page.read(band.data(), area.h * kPitch))
            throw FatalError(index.PageFile() + " is missing or damaged");
        SDL_UpdateTexture(texture, &area, band.data(), kPitch);
    }
    AddHalfSizeLevel(backend_->renderer.get(), texture);
}

void Renderer::UploadGlyphs() {
    std::vector<SDL_Color> texels;
    for (const auto& [x, y, bitmap] : list_.Glyphs().uploads) {
        texels.clear();
        for (const uint8_t coverage : bitmap.coverage) texels.push_back({255, 255, 255, coverage});
        const SDL_Rect area{x, y, bitmap.width, bitmap.height};
        SDL_UpdateTexture(backend_->atlas.get(), &area, texels.data(), bitmap.width * kBytesPerTexel);
    }
    list_.Glyphs().uploads.clear();
}

int Renderer::Render(App& app) {
    if (!backend_->atlas) LoadAtlas();
    app.Draw(list_);
    UploadGlyphs();
    return Submit();
}

int Renderer::Submit() {
    SDL_Renderer* renderer = backend_->renderer.get();
    SDL_RenderClear(renderer);
    const auto vertices = list_.Vertices();
    const auto indices = list_.Indices();
    if (indices.empty()) return 0;

    static_assert(sizeof(DrawList::Vertex) == sizeof(SDL_Vertex) &&
                  offsetof(DrawList::Vertex, color) == offsetof(SDL_Vertex, color) &&
                  offsetof(DrawList::Vertex, uv) == offsetof(SDL_Vertex, tex_coord));
    if (SDL_RenderGeometry(renderer, backend_->atlas.get(), reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                           static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size())) != 0)
        sdl::Fail("cannot draw");
    return 1;
}

void Renderer::Finish() {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(backend_->renderer.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

void Renderer::Present() { SDL_RenderPresent(backend_->renderer.get()); }

void Renderer::SavePng(const std::string& file) {
    const int width = static_cast<int>(Size().x), height = static_cast<int>(Size().y);
    const sdl::Ptr<SDL_Surface, SDL_FreeSurface> shot(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24));
    if (!shot ||
        SDL_RenderReadPixels(backend_->renderer.get(), nullptr, shot->format->format, shot->pixels, shot->pitch) != 0 ||
        IMG_SavePNG(shot.get(), file.c_str()) != 0)
        throw std::runtime_error("cannot write " + file + ": " + SDL_GetError());
}

Vec2 Renderer::Size() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(backend_->renderer.get(), &width, &height);
    return {width, height};
}

}  // namespace engine
