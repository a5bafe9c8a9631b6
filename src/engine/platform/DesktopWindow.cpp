#include "engine/platform/DesktopWindow.h"

#include <thread>

#include "engine/App.h"
#include "engine/audio/Audio.h"
#include "engine/gfx/Atlas.h"
#include "engine/gfx/AtlasFormat.h"
#include "engine/gfx/Screen.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/Sdl.h"
#include "engine/platform/SdlInput.h"
#include "engine/platform/Speaker.h"

namespace engine {
namespace {

/// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.9f;
constexpr int kLeastWidth = 270, kLeastHeight = 480;
/// A hidden window plays its frames in batches, to wake less often.
constexpr int kHiddenBatch = FramePacer::kMostCaughtUp - 1;

Vec2 SizeForDesktop() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return Screen::kDesignSize;
    const Vec2 room = Vec2(desktop.w, desktop.h) * kShareOfDesktop / Screen::kDesignSize;
    return Screen::kDesignSize * std::min(room.x, room.y);
}

SDL_Window* Open(const sdl::Subsystem& video, const std::string& title, std::optional<Vec2> wanted) {
    // With no display SDL falls back on drivers that show nothing. Those are only for whoever asks for them.
    const std::string_view driver = video ? SDL_GetCurrentVideoDriver() : "";
    if (!video || ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)))
        throw FatalError("there is no display to open a window on; start the game from a desktop session");

    const Vec2 size = wanted ? *wanted : SizeForDesktop();
    return sdl::Check(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                         static_cast<int>(size.y), SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
        "cannot open a window");
}

}  // namespace

struct DesktopWindow::Parts {
    Parts(const std::string& title, std::optional<Vec2> size) : window(Open(video, title, size)) {
        // Only now: making the renderer can replace the window, and the new one has no limits.
        SDL_SetWindowMinimumSize(window.get(), kLeastWidth, kLeastHeight);
    }

    bool IsHidden() const { return SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED); }

    sdl::Subsystem video{SDL_INIT_VIDEO};
    sdl::Ptr<SDL_Window, SDL_DestroyWindow> window;
    Renderer renderer{window.get()};
};

DesktopWindow::DesktopWindow(const std::string& title, std::optional<Vec2> size) {
    // An idle game runs for hours beside other things.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // `Input` lets the first finger act as the mouse by itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    parts_ = std::make_unique<Parts>(title, size);
}

DesktopWindow::~DesktopWindow() = default;

Vec2 DesktopWindow::Size() const { return parts_->renderer.Size(); }

void DesktopWindow::SetIcon(std::string_view picture) {
    const Picture* icon = FindPicture(picture);
    if (!icon) throw FatalError("there is no picture " + std::string(picture));
    std::vector<uint8_t> texels;
    Atlas::Get().ReadTexels(*icon, texels);
    const sdl::Ptr<SDL_Surface, SDL_FreeSurface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(texels.data(), icon->texelWidth, icon->texelHeight, 32,
                                           icon->texelWidth * atlas::kBytesPerTexel, SDL_PIXELFORMAT_RGBA32));
    SDL_SetWindowIcon(parts_->window.get(), surface.get());
}

void DesktopWindow::ReadEvents(App& app) {
    SDL_PumpEvents();
    int width = 0, height = 0;
    SDL_GetWindowSize(parts_->window.get(), &width, &height);
    if (const Vec2 size = Size(); size.x > 0 && size.y > 0) Device::Get().windowSize = size;
    const Vec2 density = Device::Get().windowSize / Vec2(width, height);
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) app.Quit();
        FeedInput(event, density);
    }
}

void DesktopWindow::Run(App& app) {
    const auto show = [&] {
        parts_->renderer.Render(app);
        parts_->renderer.Present();
    };
    // The sound device can be slow to open, so the player gets something to look at first.
    app.Tick();
    SDL_ShowWindow(parts_->window.get());
    show();
    std::optional<Speaker> speaker(std::in_place);

    FramePacer pacer(std::chrono::steady_clock::now());
    while (!app.WantsToQuit()) {
        std::this_thread::sleep_until(pacer.DueAt(parts_->IsHidden() ? kHiddenBatch : 1));
        ReadEvents(app);
        // A hidden window is silent: the sound device would cost more than the game itself.
        if (parts_->IsHidden()) {
            speaker.reset();
        } else if (!speaker) {
            speaker.emplace();
        }
        for (int due = pacer.TakeDue(std::chrono::steady_clock::now()); due > 0 && !app.WantsToQuit(); --due) {
            app.Tick();
            if (speaker) speaker->Follow(Audio::Get());
        }
        if (!parts_->IsHidden()) show();
    }
}

void ShowFailure(const std::string& title, const std::string& message) {
    // The desktop entry sets this. A script must get its exit status without anyone clicking.
    if (SDL_getenv("BARBERSHOP_LAUNCHER"))
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

}  // namespace engine
