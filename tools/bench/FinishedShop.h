#pragma once

#include "playtest/Driver.h"
#include "playtest/bot/Bot.h"

namespace bench {

/// The real game with every level bought and the back yard open. Its queue is kept full and its staff at work.
class FinishedShop {
public:
    enum class Yard { Open, Shut };

    /// Plays until the first meetings are over and every seat is taken. With the yard shut, nothing of it is bought.
    /// The window has the given size, as in 720x1280, or the driver's own.
    explicit FinishedShop(Yard yard = Yard::Open, const char* size = nullptr);

    /// The bot serves the customers, meets the visitors and takes the offers.
    void Play(int minutes);
    void PlaySeconds(double seconds);

    playtest::Driver game;
    /// Where the camera looked, and how far, when the shop opened: the first view.
    engine::Vec2 firstView{};
    float firstViewSize = 0;

private:
    void KeepBusy();

    playtest::Bot bot_{game, playtest::Videos::OnOffer};
};

/// The options for a new game whose tutorial is over.
playtest::DriverOptions AfterTutorial(const char* size = nullptr);

}  // namespace bench
