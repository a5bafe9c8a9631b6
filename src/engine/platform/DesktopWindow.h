#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class App;

/// The real window, and the loop that plays the game in it in real time.
class DesktopWindow {
public:
    /// Without a `size` it is phone-shaped and fits the desktop. Throws `FatalError` when there is no display.
    /// From here on SIGINT and SIGTERM count as closing the window.
    DesktopWindow(const std::string& title, std::optional<Vec2> size);
    ~DesktopWindow();

    /// In pixels.
    Vec2 Size() const;

    /// Takes a picture's path, and so needs the `App`.
    void SetIcon(std::string_view picture);

    /// Shows the window, and returns when it is closed or the game asks to quit.
    void Run(App& app);

private:
    struct Parts;

    void ReadEvents(App& app);

    std::unique_ptr<Parts> parts_;
};

/// Tells a player who started the game from a launcher, and so sees no standard error, why it stopped.
void ShowFailure(const std::string& title, const std::string& message);

}  // namespace engine
