/*
 * Plays the game by choosing one action at a time in a fixed order of urgency, pausing when there
 * is nothing to do. Guides, windows and bags come before work on the floor, and slower chores are
 * gathered into rounds spaced by the clock. The helpers act through the shared player, whose count
 * of taps shows whether a round achieved anything.
 */
#include "playtest/bot/Bot.h"

#include "playtest/bot/Errands.h"
#include "shell/guide/GuideManager.h"
#include "shop/camera/ZoomInZoomOut.h"

namespace playtest {

using engine::Clock;
using namespace errands;

namespace {

/// Counted from a round's end, so that one which keeps failing cannot starve the floor.
constexpr double kSecondsBetweenRounds = 4;

}  // namespace

void Bot::Play(double seconds) {
    // The time is tested between actions, so one that has begun may run past the end.
    for (const double end = Clock::Time() + seconds; Clock::Time() < end;) {
        if (!Act()) player_.Pause();
    }
    journal_.NoteMilestones();
}

bool Bot::Act() {
    if (FollowGuide(player_) || AnswerWindow(player_, journal_) || CloseBags(player_)) return true;
    // While a guide runs or the camera is focusing, the bot waits and leaves the floor alone.
    const GuideManager& guide = *GuideManager::Instance;
    if (guide.RunGuide || guide.RunWeakGuide || ZoomInZoomOut::Instance->IsFocusing()) return false;

    player_.ZoomOut();
    return MeetVisitors(player_) || MakeRound() || ServeCustomers(player_) || TakeOffers(player_) ||
           TidyFloor(player_) || Promote(player_);
}

bool Bot::MakeRound() {
    if (Clock::Time() < nextRound_) return false;
    const int tapsBefore = player_.Taps();
    // Once a chore has tapped, the later ones are left for another round, so that Act starts again
    // with guides and windows.
    const auto hasTapped = [&] { return player_.Taps() > tapsBefore; };
    ClaimRewards(player_, journal_);
    if (!hasTapped()) TendYard(player_);
    if (!hasTapped()) GoShopping(player_, journal_);
    if (!hasTapped()) CollectTips(player_);
    journal_.NoteMilestones();
    nextRound_ = Clock::Time() + kSecondsBetweenRounds;
    return hasTapped();
}

}  // namespace playtest
