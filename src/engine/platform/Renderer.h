#pragma once

#include <memory>
#include <string>

#include "engine/gfx/DrawList.h"

struct SDL_Window;

namespace engine {

class App;

/// Paints the game's frames into a window, with OpenGL where there is some and in software otherwise.
class Renderer {
public:
    explicit Renderer(SDL_Window* window);
    ~Renderer();

    /// Draws the game as it stands, and answers the number of draw calls.
    int Render(App& app);
    /// The two halves of that: making the triangles and filling the texture, then handing the triangles over.
    void Prepare(App& app);
    int Submit();
    /// Waits until what was rendered has been painted, and answers the colour at this window pixel.
    Color ReadPixel(Vec2 pixel);
    void Present();
    void SavePng(const std::string& file);

    /// In pixels, which on a dense display are smaller than the window's own units.
    Vec2 Size() const;
    const TextureCache& Texture() const { return list_.Texture(); }

private:
    struct Backend;

    std::unique_ptr<Backend> backend_;
    DrawList list_;
};

}  // namespace engine
