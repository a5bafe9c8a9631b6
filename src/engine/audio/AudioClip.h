#pragma once

#include <string>
#include <string_view>

namespace engine {

/// A packaged sound. It lives as long as the game, so a plain pointer to it may be kept.
struct AudioClip {
    /// "Audio/Silver"
    std::string path;
    double seconds = 0;
};

/// Null when there is no such Ogg file.
const AudioClip* FindAudioClip(std::string_view path);

}  // namespace engine
