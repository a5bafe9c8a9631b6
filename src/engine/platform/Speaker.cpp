/*
 * Plays the voices that `Audio` lists through SDL_mixer: long clips as the one streamed music, the
 * others as decoded chunks on channels. `Follow` is meant to be called repeatedly: it first levels
 * or stops what is already sounding, then starts voices it has not met. Voice ids tie the two
 * sides together, and an id of 0 marks a channel without a voice.
 */
#include "engine/platform/Speaker.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <array>

#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/platform/Sdl.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44'100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;
/// A longer clip is decoded while it plays; there is room for one of those.
constexpr double kStreamedSeconds = 10;
/// Effects up to this total volume play as they are; beyond it they share the headroom.
constexpr float kFullEffects = 2;
constexpr int kCutOffMilliseconds = 30;

int MixerVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME); }

std::string FileOf(const AudioClip& clip) { return Assets::PathOf(clip.path + ".ogg"); }

template <class T>
T* Loaded(T* sound, const AudioClip& clip) {
    if (!sound) log::Error("Cannot play {}: {}", clip.path, Mix_GetError());
    return sound;
}

}  // namespace

struct Speaker::Mixer {
    ~Mixer() {
        // Sounds must be freed before the device is closed, and the device before the library
        // quits.
        music.reset();
        chunks.clear();
        if (isOpen) Mix_CloseAudio();
        Mix_Quit();
    }

    void Start(const Audio::Voice& voice) {
        const AudioClip& clip = *voice.clip;
        const int repeats = voice.loop ? -1 : 0;
        if (clip.seconds > kStreamedSeconds) {
            // A second long clip takes the place of the first, whose voice is then no longer
            // heard.
            music.reset(Loaded(Mix_LoadMUS(FileOf(clip).c_str()), clip));
            musicVoice = voice.id;
            Mix_VolumeMusic(MixerVolume(voice.Volume()));
            if (music) Mix_PlayMusic(music.get(), repeats);
            return;
        }
        // A failed load stays in the map as null, so it is logged once and not tried again from
        // disk.
        const auto [known, isNew] = chunks.try_emplace(clip.path);
        if (isNew) known->second.reset(Loaded(Mix_LoadWAV(FileOf(clip).c_str()), clip));
        const int channel = Mix_GroupAvailable(-1);
        // With all channels busy the voice is dropped for good, since `Follow` has already counted
        // it as started.
        if (!known->second || channel < 0) return;
        Mix_Volume(channel, MixerVolume(voice.Volume() * effectGain));
        Mix_PlayChannel(channel, known->second.get(), repeats);
        channelVoices[channel] = voice.id;
    }

    sdl::Subsystem subsystem{SDL_INIT_AUDIO};
    // Opened only if the audio subsystem started, and so declared after it.
    bool isOpen = subsystem && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
    StringMap<sdl::Ptr<Mix_Chunk, Mix_FreeChunk>> chunks;
    sdl::Ptr<Mix_Music, Mix_FreeMusic> music;
    uint64_t musicVoice = 0;
    std::array<uint64_t, kChannels> channelVoices{};
    uint64_t newestVoice = 0;
    float effectGain = 1;
};

Speaker::Speaker() : mixer_(std::make_unique<Mixer>()) {
    if (mixer_->isOpen) {
        Mix_AllocateChannels(kChannels);
    } else {
        log::Warning("No sound device, so the game is silent: {}", SDL_GetError());
        mixer_.reset();
    }
}

Speaker::~Speaker() = default;

void Speaker::Follow(const Audio& audio) {
    if (!mixer_) return;
    Mixer& mixer = *mixer_;
    const std::vector<Audio::Voice>& voices = audio.Voices();

    float effects = 0;
    for (const Audio::Voice& voice : voices) effects += voice.clip->seconds > kStreamedSeconds ? 0 : voice.Volume();
    // Up to a total of 2 the gain is 1; a total of 5 gives 2 / 5 = 0.4, which brings the sum back
    // to 2.
    mixer.effectGain = kFullEffects / std::max(effects, kFullEffects);

    for (int channel = 0; channel < kChannels; ++channel) {
        uint64_t& id = mixer.channelVoices[channel];
        if (id == 0) continue;
        if (const auto voice = std::ranges::find(voices, id, &Audio::Voice::id); voice != voices.end()) {
            Mix_Volume(channel, MixerVolume(voice->Volume() * mixer.effectGain));
        } else {
            // The id is forgotten at once, but the channel counts as busy until the short fade is
            // over, so no new voice cuts into it.
            Mix_FadeOutChannel(channel, kCutOffMilliseconds);
            id = 0;
        }
    }
    if (const auto voice = std::ranges::find(voices, mixer.musicVoice, &Audio::Voice::id); voice != voices.end()) {
        Mix_VolumeMusic(MixerVolume(voice->Volume()));
    } else {
        mixer.music.reset();
    }

    for (const Audio::Voice& voice : voices) {
        // Voices must be listed by rising id: one that came after a higher id would be taken for
        // already started.
        if (voice.id <= mixer.newestVoice) continue;
        mixer.newestVoice = voice.id;
        mixer.Start(voice);
    }
}

}  // namespace engine
