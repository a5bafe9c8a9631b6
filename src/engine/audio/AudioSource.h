#pragma once

#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays one clip at a time, and only when told to.
class AudioSource : public Component {
public:
    /// Starts `clip` from its beginning.
    void Play() { Audio::Get().Play(*this); }
    void Stop() { Audio::Get().Stop(*this); }
    bool IsPlaying() const { return Audio::Get().IsPlaying(*this); }

    void OnDisable() override { Stop(); }

    const AudioClip* clip = nullptr;
    /// From 0 to 1; may change while it plays.
    float volume = 1;
    bool loop = false;
};

}  // namespace engine
