#pragma once

#include <memory>

namespace engine {

class Audio;

/// Makes the game's voices heard. Without a sound device it says so once and does nothing.
class Speaker {
public:
    Speaker();
    ~Speaker();

    /// Starts, stops and levels the mixer's channels to match.
    void Follow(const Audio& audio);

private:
    struct Mixer;
    std::unique_ptr<Mixer> mixer_;
};

}  // namespace engine
