/*
 * Draws a frame in two steps that share `list_`: `Prepare` has the game fill it and brings the
 * atlas up to date, and `Submit` hands its triangles to SDL in one call. `Present` then shows the
 * result. `ReadPixel` and `SavePng` read what has been rendered, so they belong before `Present`,
 * after which SDL no longer vouches for the contents.
 */
#include "engine/platform/Renderer.h"

#include <SDL_image.h>

#include "engine/App.h"
#include "engine/platform/AtlasTexture.h"

namespace engine {

struct Renderer::Backend {
    explicit Backend(SDL_Window* window)
        : renderer(sdl::Check(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC), "cannot draw")) {}

    // Must stay ahead of `atlas`, which is made from it and has to be destroyed first: destroying
    // an SDL renderer also frees its textures.
    sdl::Ptr<SDL_Renderer, SDL_DestroyRenderer> renderer;
    AtlasTexture atlas{renderer.get()};
};

Renderer::Renderer(SDL_Window* window) : backend_(std::make_unique<Backend>(window)) {
    // SDL's software renderer multiplies a triangle's area by its texel coordinates in 32 bits, and reads outside the
    // texture when that overflows.
    constexpr float kSoftwareQuadSide = 256;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(backend_->renderer.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE))
        list_.LimitQuadSide(kSoftwareQuadSide);
}

Renderer::~Renderer() = default;

int Renderer::Render(App& app) {
    Prepare(app);
    return Submit();
}

void Renderer::Prepare(App& app) {
    app.Draw(list_);
    // The triangles refer to these texels, so they have to be in the texture before `Submit`.
    // Clearing the list keeps the next frame from uploading them again.
    for (const TextureCache::Upload& upload : list_.Texture().uploads) backend_->atlas.Fill(upload);
    list_.Texture().uploads.clear();
}

int Renderer::Submit() {
    SDL_Renderer* renderer = backend_->renderer.get();
    SDL_RenderClear(renderer);
    const auto vertices = list_.Vertices();
    const auto indices = list_.Indices();
    // The clear has already happened, so an empty frame comes out blank, with no draw call.
    if (indices.empty()) return 0;

    // The cast below reads our vertices as SDL's, which holds only while both have the same
    // layout.
    static_assert(sizeof(DrawList::Vertex) == sizeof(SDL_Vertex) &&
                  offsetof(DrawList::Vertex, color) == offsetof(SDL_Vertex, color) &&
                  offsetof(DrawList::Vertex, uv) == offsetof(SDL_Vertex, tex_coord));
    if (SDL_RenderGeometry(renderer, backend_->atlas.Get(), reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                           static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size())) != 0)
        sdl::Fail("cannot draw");
    return 1;
}

Color Renderer::ReadPixel(Vec2 pixel) {
    const SDL_Rect area{static_cast<int>(pixel.x), static_cast<int>(pixel.y), 1, 1};
    // Starts at zero, so a read that fails answers black.
    SDL_Color read{};
    SDL_RenderReadPixels(backend_->renderer.get(), &area, SDL_PIXELFORMAT_RGBA32, &read, sizeof read);
    return {read.r / 255.0f, read.g / 255.0f, read.b / 255.0f};
}

void Renderer::Present() { SDL_RenderPresent(backend_->renderer.get()); }

void Renderer::SavePng(const std::string& file) {
    const int width = static_cast<int>(Size().x), height = static_cast<int>(Size().y);
    const sdl::Ptr<SDL_Surface, SDL_FreeSurface> shot(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24));
    // Stops at the first step that fails, so that `SDL_GetError` describes that one.
    if (!shot ||
        SDL_RenderReadPixels(backend_->renderer.get(), nullptr, shot->format->format, shot->pixels, shot->pitch) != 0 ||
        IMG_SavePNG(shot.get(), file.c_str()) != 0)
        throw std::runtime_error("cannot write " + file + ": " + SDL_GetError());
}

// A failed query leaves 0 by 0, which `DesktopWindow::ReadEvents` takes as a reason to keep the
// size it had.
Vec2 Renderer::Size() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(backend_->renderer.get(), &width, &height);
    return {width, height};
}

}  // namespace engine
