#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "playtest/Hand.h"

namespace playtest {

/// Which reward videos the bot watches.
enum class Videos { OnOffer, OnlyDemanded };

/// What all of the bot's errands share: a hand that taps no faster than a person, and a stance on videos.
/// Nothing here throws for a target that is gone or covered; the errand is given up and thought over afresh.
class Player {
public:
    Player(Driver& driver, Videos videos) : driver_(driver), hand_(driver), videos_(videos) {}

    /// False when the node cannot be reached. It is then passed over for a few seconds.
    bool Tap(engine::Node& node);
    /// Waits a moment for the target to appear.
    bool Tap(std::string_view target);
    /// Taps the first active `Entry` under `holder` that `matches`, once that has appeared.
    template <class Entry, class F>
    bool TapEntry(std::string_view holder, F&& matches) {
        return TapWhenFound([&]() -> engine::Node* {
            const engine::Node* list = FindOnCanvas(holder);
            for (Entry* entry : list ? list->GetAll<Entry>() : std::vector<Entry*>{}) {
                if (matches(*entry)) return &entry->node();
            }
            return nullptr;
        });
    }
    void PressBack();
    void ZoomOut();

    /// Lets the time of one tap pass.
    void Pause();
    /// Whether `condition` came true within the seconds.
    bool Await(const std::function<bool()>& condition, double seconds = kPatienceSeconds);

    /// A main task that counts videos makes any of them welcome.
    bool WatchesVideos() const;
    bool TakesEveryOffer() const { return videos_ == Videos::OnOffer; }
    /// Whether the back yard is among the things worth saving for.
    bool OpensYard() const { return opensYard_; }
    void KeepYardShut() { opensYard_ = false; }
    int Taps() const { return taps_; }

    /// The active node at that path below the main canvas, or null.
    static engine::Node* FindOnCanvas(std::string_view path);

private:
    static constexpr double kPatienceSeconds = 2;
    bool opensYard_ = true;

    struct Miss {
        engine::Ref<engine::Node> node;
        double retryAt;
    };

    bool TapWhenFound(const std::function<engine::Node*()>& find);

    Driver& driver_;
    Hand hand_;
    Videos videos_;
    std::vector<Miss> misses_;
    int taps_ = 0;
};

}  // namespace playtest
