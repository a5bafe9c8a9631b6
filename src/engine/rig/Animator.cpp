/*
 * Keeps the time of each track: which clip plays, how far it is, what it fades from and what
 * waits. The four play calls make an entry and hand it to `Replace` or `Append`, and `Begin` puts
 * it in place. `Advance` then moves the clocks, and `FinishPass` wraps, holds or moves on to the
 * queue before it runs callbacks. Whatever alters the picture raises `changes_`, which lets a
 * stored pose be reused.
 */
#include "engine/rig/Animator.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/rig/RigData.h"

namespace engine {

void Animator::Play(std::string_view clip, Action onEnd, size_t track) {
    Replace(track, MakeEntry(clip, false, std::move(onEnd)));
}

void Animator::Loop(std::string_view clip, Action onPass, size_t track) {
    Replace(track, MakeEntry(clip, true, std::move(onPass)));
}

void Animator::Queue(std::string_view clip, Action onEnd, size_t track) {
    Append(track, MakeEntry(clip, false, std::move(onEnd)));
}

void Animator::QueueLoop(std::string_view clip, Action onPass, size_t track) {
    Append(track, MakeEntry(clip, true, std::move(onPass)));
}

void Animator::Stop(size_t track) { Replace(track, {}); }

std::string_view Animator::CurrentClip(size_t track) const {
    const RigClip* clip = track < tracks_.size() ? tracks_[track].current.clip : nullptr;
    return clip ? std::string_view(clip->name) : std::string_view{};
}

Animator::Entry Animator::MakeEntry(std::string_view clip, bool loops, Action onPass) const {
    const RigClip* found = data_ ? data_->FindClip(clip) : nullptr;
    if (!found) throw std::out_of_range(fmt::format("the rig '{}' has no clip '{}'", data_ ? data_->path : "", clip));
    return {found, loops, std::move(onPass)};
}

Animator::Track& Animator::TrackAt(size_t index) {
    ++changes_;
    if (index >= tracks_.size()) tracks_.resize(index + 1);
    return tracks_[index];
}

void Animator::Replace(size_t index, Entry entry) {
    Track& track = TrackAt(index);
    track.queue.clear();
    Begin(track, std::move(entry));
    // With nothing underneath there is nothing to fade from: a clip that pops in must start from its own first pose.
    if (index == 0 && !track.fading.clip) track.fadeLeft = 0;
}

void Animator::Append(size_t index, Entry entry) {
    Track& track = TrackAt(index);
    // An ended track has no further pass to finish, so nothing would ever take the entry from its
    // queue; it starts now.
    track.hasEnded ? Replace(index, std::move(entry)) : track.queue.push_back(std::move(entry));
}

void Animator::Begin(Track& track, Entry entry) {
    const bool restarts = entry.clip == track.current.clip;
    // A clip that is replaced before it was ever shown leaves the fade as it is.
    if (track.time > 0 || !track.current.clip) track.fading = {track.current.clip, track.time};
    // The same clip started again after it has shown jumps to its beginning without a fade.
    track.fadeLeft = restarts && track.time > 0 ? 0 : kCrossFade;
    // An empty entry, as `Stop` gives, leaves nothing to advance, though the old pose still fades
    // out.
    track.hasEnded = !entry.clip;
    track.current = std::move(entry);
    track.time = 0;
}

void Animator::Advance(float seconds) {
    seconds *= timeScale;
    for (size_t i = 0; i < tracks_.size(); ++i) {  // A callback may add tracks.
        Track& track = tracks_[i];
        // The fade runs on even when the clip has ended, so it is counted before the check below.
        if (track.fadeLeft > 0) {
            track.fadeLeft -= seconds;
            ++changes_;
        }
        if (track.hasEnded) continue;
        track.time += seconds;
        ++changes_;
        // One step finishes at most one pass: 2.5 seconds on a looping clip of 1 second call back
        // once and leave the time at 0.5.
        if (track.time >= track.current.clip->length) FinishPass(track);
    }
}

void Animator::FinishPass(Track& track) {
    // A copy, because a callback may replace this track's clip or add tracks, which can move
    // `track` in memory. Nothing may touch `track` once the callbacks start.
    const Entry finished = track.current;
    if (finished.loops && track.queue.empty()) {
        track.time = std::fmod(track.time, finished.clip->length);
    } else {
        // Stopping exactly at the end holds the last pose, and gives a queued clip that pose to
        // fade from.
        track.time = finished.clip->length;
        track.hasEnded = true;
    }
    if (!track.queue.empty()) {
        Begin(track, std::move(track.queue.front()));
        track.queue.erase(track.queue.begin());
    }
    finished.onPass();
    onComplete(finished.clip->name);
}

}  // namespace engine
