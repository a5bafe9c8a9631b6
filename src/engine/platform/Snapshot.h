#pragma once

#include <memory>
#include <string>

namespace engine {

class App;
class Renderer;

/// Draws the game without a display. It costs nothing until it is used, and may outlive the `App`.
class Snapshot {
public:
    Snapshot();
    ~Snapshot();

    /// Writes the present frame to a PNG file, and answers the number of draw calls.
    int Save(App& app, const std::string& file);

    /// The renderer, for the device's present window size.
    Renderer& GetRenderer();

private:
    struct Target;
    std::unique_ptr<Target> target_;
};

}  // namespace engine
