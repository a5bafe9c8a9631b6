/*
 * Plays music on one source with fades, and effects on another. Names are resolved to clips
 * through DataManager, and an empty name or a missing clip changes nothing that is playing.
 */
#include "shell/SoundManager.h"

#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "engine/audio/AudioSource.h"

namespace Varnik {

using engine::AudioSource;

SoundManager::SoundManager(engine::Node& home)
    : MusicSource(home.Add<AudioSource>()),
      SoundSource(home.Add<AudioSource>()),
      SoundSourceLoop(home.Add<AudioSource>()) {
    Instance = this;
}

void SoundManager::PlayMusic(std::string_view clip) {
    if (clip.empty()) return;
    MusicClip = DataManager::Instance->GetSoundClip(clip);
    PlayMusic(MusicClip);
}

void SoundManager::PlayMusic(const engine::AudioClip* clip) {
    if (!clip) return;
    // A fade still running would overwrite the volume set below.
    fade_.Kill();
    MusicSource->volume = 0;
    MusicSource->loop = true;
    MusicSource->clip = clip;
    // When muted, the clip is in place but silent: it is neither started nor faded in.
    if (BeanBaseManager::IsMute) return;
    MusicSource->Play();
    FadeMusicTo(1);
}

void SoundManager::StopPlay() { FadeMusicTo(0); }

void SoundManager::FadeMusicTo(float volume) {
    AudioSource& music = *MusicSource;
    fade_.Kill();
    // Starts from the current volume, so a fade interrupted at 0.4 continues from 0.4 without a
    // jump.
    fade_ = engine::tween::Value(music, music.volume, volume, bgChangeDur, [&music](float v) { music.volume = v; });
}

void SoundManager::PlaySound(std::string_view clip, bool /*loop*/) {
    if (clip.empty()) return;
    SoundClip = DataManager::Instance->GetSoundClip(clip);
    PlaySound(SoundClip);
}

void SoundManager::PlaySound(const engine::AudioClip* clip) {
    if (!SoundSource || !clip || BeanBaseManager::IsMute) return;
    // Giving a busy source a new clip would cut off its sound, so overlapping effects go out as
    // one-shots.
    if (SoundSource->IsPlaying()) return engine::Audio::Get().PlayOneShot(*clip);
    SoundSource->clip = clip;
    SoundSource->Play();
}

void SoundManager::StopSound() { SoundSourceLoop->Stop(); }

}  // namespace Varnik
