/*
 * Keeps one hidden window with its renderer, and draws the app into it to save a PNG. `Save` goes
 * through `GetRenderer`, which builds the pair on first use and again only when the device's
 * window size changes.
 */
#include "engine/platform/Snapshot.h"

#include "engine/Device.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/Sdl.h"

namespace engine {

struct Snapshot::Target {
    explicit Target(Vec2 size)
        : window(sdl::Check(
              SDL_CreateWindow("", 0, 0, static_cast<int>(size.x), static_cast<int>(size.y), SDL_WINDOW_HIDDEN),
              "cannot draw off screen")) {}

    // Members are built in this order and destroyed in reverse: the window needs video running,
    // and the renderer needs the window.
    sdl::Subsystem video{SDL_INIT_VIDEO};
    sdl::Ptr<SDL_Window, SDL_DestroyWindow> window;
    Renderer renderer{window.get()};
};

Snapshot::Snapshot() = default;

Snapshot::~Snapshot() = default;

Renderer& Snapshot::GetRenderer() {
    const Vec2 size = Device::Get().windowSize;
    if (!target_ || target_->renderer.Size() != size) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // The old target goes first, so that its window and video are shut down before the new
        // ones start.
        target_.reset();
#ifdef __SANITIZE_ADDRESS__
        // OpenGL drivers leak, and are unloaded before a report could name them for suppression.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
#endif
        target_ = std::make_unique<Target>(size);
    }
    return target_->renderer;
}

int Snapshot::Save(App& app, const std::string& file) {
    Renderer& renderer = GetRenderer();
    const int drawCalls = renderer.Render(app);
    renderer.SavePng(file);
    return drawCalls;
}

}  // namespace engine
