#pragma once

#include <string_view>

#include "engine/scene/Node.h"
#include "engine/time/Tween.h"

namespace engine {
struct AudioClip;
class AudioSource;
}  // namespace engine

namespace Varnik {

/// Plays the music and the effects by their keys in the `Sound` table, unless the player has muted them.
class SoundManager : public engine::Owner {
public:
    static inline engine::Ref<SoundManager> Instance;
    /// Seconds that the music takes to fade in or out.
    static constexpr float bgChangeDur = 0.5f;

    /// Adds its audio sources to `home`, which must outlive every scene.
    explicit SoundManager(engine::Node& home);

    void PlayMusic(std::string_view clip);
    /// From the beginning, fading in.
    void PlayMusic(const engine::AudioClip* clip);
    /// Fades the music out; it runs on in silence.
    void StopPlay();

    /// Effects overlap, and are always played once.
    void PlaySound(std::string_view clip, bool loop = false);
    void PlaySound(const engine::AudioClip* clip);
    void StopSound();

    engine::Ref<engine::AudioSource> MusicSource, SoundSource, SoundSourceLoop;
    /// The clips last chosen by name.
    const engine::AudioClip* MusicClip = nullptr;
    const engine::AudioClip* SoundClip = nullptr;

private:
    void FadeMusicTo(float volume);

    engine::Tween fade_;
};

}  // namespace Varnik
