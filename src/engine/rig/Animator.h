#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"

namespace engine {

struct RigClip;
struct RigData;

/// What a rig is playing. Each track holds one clip and a queue; higher tracks override lower ones where they have
/// keys. A new clip fades in over the one it replaces. This only keeps time: poses are worked out when drawn.
/// Naming a clip that the rig lacks throws.
class Animator {
public:
    static constexpr float kCrossFade = 0.12f;

    /// Plays once and holds the last pose. Replaces the track's clip and queue, whose callbacks are dropped.
    void Play(std::string_view clip, Action onEnd = {}, size_t track = 0);
    /// The same, over and over; `onPass` runs at the end of each pass.
    void Loop(std::string_view clip, Action onPass = {}, size_t track = 0);
    /// These wait for the track's earlier clips to end, or for a looping one to finish its pass.
    void Queue(std::string_view clip, Action onEnd = {}, size_t track = 0);
    void QueueLoop(std::string_view clip, Action onPass = {}, size_t track = 0);
    /// Empties the track.
    void Stop(size_t track = 0);

    /// The track's clip, even if it has ended; empty when there is none.
    std::string_view CurrentClip(size_t track = 0) const;

    void Advance(float seconds);

    float timeScale = 1;
    /// Raised with the clip's name at the end of every pass on any track, after that clip's own callback.
    Event<std::string_view> onComplete;

protected:
    struct Playhead {
        const RigClip* clip = nullptr;
        float time = 0;
    };

    struct Entry {
        const RigClip* clip = nullptr;
        bool loops = false;
        Action onPass;
    };

    struct Track {
        Entry current;
        float time = 0;
        bool hasEnded = true;
        /// The pose that is being left, and for how much longer it shows through.
        Playhead fading;
        float fadeLeft = 0;
        std::vector<Entry> queue;
    };

    const RigData* data_ = nullptr;
    std::vector<Track> tracks_;
    /// Counts the changes to what is played, by which a pose that was worked out can tell that it still holds.
    uint64_t changes_ = 0;

private:
    Entry MakeEntry(std::string_view clip, bool loops, Action onPass) const;
    Track& TrackAt(size_t index);
    void Replace(size_t index, Entry entry);
    void Append(size_t index, Entry entry);
    static void Begin(Track& track, Entry entry);
    void FinishPass(Track& track);
};

}  // namespace engine
