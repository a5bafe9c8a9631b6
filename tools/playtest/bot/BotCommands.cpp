// The command that lets the bot play.

#include "engine/scene/World.h"
#include "playtest/Commands.h"
#include "playtest/bot/Bot.h"

namespace playtest {
namespace {

// Lists the entries in the order they were noted, with the times rounded: 90.6 seconds is reported
// as 91.
Json ToJson(const std::vector<Journal::Entry>& entries) {
    Json list = Json::array();
    for (const auto& [name, seconds] : entries) list.push_back({{"name", name}, {"seconds", std::lround(seconds)}});
    return list;
}

// The scene is checked before the bot exists, because its journal reads the player's silver and
// milestones as soon as it is constructed.
void Play(const Call& call) {
    if (engine::World::Get().SceneName() != "Main") throw std::runtime_error("the bot only plays in the main scene");
    const Videos videos =
        call.words.size() < 2
            ? Videos::OnOffer
            : call.Choice<Videos>(1, {{"all-videos", Videos::OnOffer}, {"few-videos", Videos::OnlyDemanded}});
    // Taken before the bot plays, so that `played` below includes the errand that runs over and
    // may exceed the seconds asked for.
    const double start = engine::Clock::Time();
    Bot bot(call.driver, videos);
    bot.Play(call.Number(0));

    const Journal& journal = bot.GetJournal();
    call.answer.update({{"milestones", ToJson(journal.milestones)},
                        {"purchases", ToJson(journal.purchases)},
                        {"earned", journal.earned},
                        {"longestWait", std::lround(journal.LongestWait())},
                        {"taps", bot.Taps()},
                        {"played", std::lround(engine::Clock::Time() - start)}});
}

}  // namespace

void AddBotCommands(CommandTable& table) { table["play"] = {"SECONDS [all-videos|few-videos]", Play}; }

}  // namespace playtest
