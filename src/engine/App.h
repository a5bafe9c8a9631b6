#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Device.h"
#include "engine/core/Service.h"
#include "engine/time/Clock.h"

namespace engine {

class ComponentRegistry;
class DrawList;
class Preferences;

struct AppConfig {
    std::string assetsFolder;
    /// The atlas; when empty, the one that ships with the program.
    std::string bakedFolder;
    std::string saveFolder;
    DeviceInfo device;
    uint64_t seed = 1;
    /// Simulates the wall clock from this time on.
    std::optional<DateTime> simulatedStart;
};

/// One run of the engine: every service, and the frame that drives them. It needs no window.
class App : public Service<App> {
public:
    /// Scene files may name the engine's own components and those in `gameComponents`.
    App(const AppConfig& config, ComponentRegistry gameComponents);
    ~App();

    /// Plays one frame of 1/60 s, without drawing it.
    void Tick();
    /// Fills the list with the frame as it stands. Changes nothing in the game.
    void Draw(DrawList& list);

    /// Asks whoever runs the frames to stop.
    void Quit() { wantsToQuit_ = true; }
    bool WantsToQuit() const { return wantsToQuit_; }

private:
    struct Services;

    std::unique_ptr<Preferences> preferences_;  // Outlives the rest.
    std::unique_ptr<Services> services_;
    bool wantsToQuit_ = false;
};

}  // namespace engine
