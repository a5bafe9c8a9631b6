#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "engine/core/Strings.h"

namespace engine {

class AudioSource;

/// Knows what is sounding, by the count of frames alone. `Speaker` makes that heard where there is a device, so the
/// game behaves alike with and without one.
class Audio : public Service<Audio> {
public:
    struct Voice {
        uint64_t id;
        const AudioClip* clip;
        bool loop;
        int64_t endFrame;
        /// None for a one-shot.
        Ref<const AudioSource> source;
        float oneShotVolume = 1;

        float Volume() const;
    };

    const AudioClip* FindClip(std::string_view path);

    /// Plays the clip once, over whatever else sounds. A burst of one clip takes only a few voices.
    void PlayOneShot(const AudioClip& clip, float volume = 1);
    void Play(const AudioSource& source);
    void Stop(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;

    /// Oldest first.
    const std::vector<Voice>& Voices() const { return voices_; }

    /// The frame loop's step: forgets the voices that have ended.
    void Advance();

private:
    Voice& Start(const AudioClip& clip, bool loop);

    StringMap<std::optional<AudioClip>> clips_;
    std::vector<Voice> voices_;
    uint64_t lastId_ = 0;
};

}  // namespace engine
