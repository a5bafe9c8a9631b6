/*
 * Tracks which sounds are playing by counting frames. A clip's length comes from its Ogg file,
 * `Start` turns it into an end frame, and `Advance` drops the voices whose end has come. New
 * voices go to the back of the list and erasing keeps the order, so the front is the oldest.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Files.h"
#include "engine/time/Clock.h"

namespace engine {

namespace {

constexpr int kMostOneShotsOfAClip = 3;
constexpr float kEchoVolume = 0.35f;

/// An Ogg Vorbis file gives its rate in its first packet, and its count of samples in the header of its last page.
std::optional<double> OggSeconds(std::string_view file) {
    const size_t header = file.find("\x01vorbis"), lastPage = file.rfind("OggS");
    // Sixteen bytes past either mark cover both reads below: the rate ends at 12 + 4, the sample
    // count at 6 + 8.
    if (header == file.npos || lastPage == file.npos || std::max(header, lastPage) + 16 > file.size())
        return std::nullopt;
    const auto littleEndian = [&](size_t at, size_t bytes) {
        // Goes from the last byte down: 44 AC 00 00 in hex becomes 0xAC44, which is 44100.
        uint64_t value = 0;
        while (bytes-- > 0) value = value << 8 | static_cast<uint8_t>(file[at + bytes]);
        return static_cast<double>(value);
    };
    const double rate = littleEndian(header + 12, 4);
    return rate > 0 ? std::optional(littleEndian(lastPage + 6, 8) / rate) : std::nullopt;
}

}  // namespace

const AudioClip* FindAudioClip(std::string_view path) { return Audio::Get().FindClip(path); }

float Audio::Voice::Volume() const { return source ? source->volume : oneShotVolume; }

const AudioClip* Audio::FindClip(std::string_view path) {
    auto known = clips_.find(path);
    if (known == clips_.end()) {
        // The empty entry goes in before the file is read and stays if that fails, so a missing
        // clip is looked for on disk only once.
        known = clips_.emplace(path, std::nullopt).first;
        if (const auto seconds = OggSeconds(Assets::Read(known->first + ".ogg").value_or("")))
            known->second = AudioClip{known->first, *seconds};
    }
    return known->second ? &*known->second : nullptr;
}

Audio::Voice& Audio::Start(const AudioClip& clip, bool loop) {
    // The reference holds only until `voices_` next changes, so callers set the source or volume
    // at once.
    return voices_.emplace_back(Voice{++lastId_, &clip, loop, Clock::Frame() + FramesIn(clip.seconds)});
}

void Audio::PlayOneShot(const AudioClip& clip, float volume) {
    // Copies that start together add up exactly, which is only louder.
    const int64_t endFrame = Clock::Frame() + FramesIn(clip.seconds);
    // Equal clips with equal end frames began in the same frame. The first plays at full volume,
    // the second at 0.35 of what was asked, and a third is dropped.
    const auto together = std::ranges::count_if(
        voices_, [&](const Voice& voice) { return voice.clip == &clip && voice.endFrame == endFrame; });
    if (together > 1) return;
    if (together == 1) volume *= kEchoVolume;

    const auto isEcho = [&](const Voice& voice) { return voice.clip == &clip && !voice.source; };
    // With three sounding, the first match, which is the oldest, makes way for the new one.
    if (std::ranges::count_if(voices_, isEcho) >= kMostOneShotsOfAClip)
        voices_.erase(std::ranges::find_if(voices_, isEcho));
    Start(clip, false).oneShotVolume = volume;
}

void Audio::Play(const AudioSource& source) {
    // Comes before the check for a clip, so playing a source without one just silences it.
    Stop(source);
    if (source.clip) Start(*source.clip, source.loop).source = source;
}

void Audio::Stop(const AudioSource& source) {
    std::erase_if(voices_, [&](const Voice& voice) { return voice.source.Get() == &source; });
}

bool Audio::IsPlaying(const AudioSource& source) const {
    return std::ranges::any_of(voices_, [&](const Voice& voice) { return voice.source.Get() == &source; });
}

void Audio::Advance() {
    std::erase_if(voices_, [now = Clock::Frame()](const Voice& voice) { return !voice.loop && voice.endFrame <= now; });
}

}  // namespace engine
