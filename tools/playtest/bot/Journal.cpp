/*
 * Keeps the record of a session: milestones reached, purchases made, silver earned and the longest
 * stretch without a reward. Milestones and purchases are found by asking the game's state afresh,
 * whereas silver is counted by a handler that runs when game data changes. Purchases and claims
 * both restart the waiting time through `NoteClaim`. A milestone goes into a set when it is first
 * seen to be passed, and is not looked at again.
 */
#include "playtest/bot/Journal.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/AchieveManager.h"
#include "data/Bean.h"
#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "shell/guide/GuideManager.h"
#include "shell/startup/GameManager.h"

namespace playtest {

using namespace Varnik;

namespace {

constexpr int kThief = 2100, kGangster = 2200, kInvestor = 2400;
constexpr int kTreatments[] = {700, 1200, 1300, 2000};

const BeanManager& Beans() { return *BeanManager::Instance; }
const DataManager& Tables() { return *DataManager::Instance; }

bool HasEmployee() {
    const auto isHired = [](const auto& ladder) { return Beans().GetEmployeeLv(ladder.first) > 0; };
    return std::ranges::any_of(Tables().GetAllEmployees(), isHired);
}

// Two of the four groups are enough, whichever they are.
bool HasTwoTreatments() {
    return std::ranges::count_if(kTreatments, [](int group) { return Beans().AdornUnLocked(group); }) >= 2;
}

bool HasEveryCustomer() {
    const auto isMet = [](const auto& type) { return Beans().GetCustomerAttended(type.Group); };
    return std::ranges::all_of(Tables().GetAllCustomer(), isMet);
}

// Letters of type 0 count as kept, so they do not hold this milestone back.
bool HasEveryLetter() {
    const auto isKept = [](const auto& letter) { return letter.Type == 0 || Beans().GetHadLetter(letter.ID); };
    return std::ranges::all_of(Tables().GetAllLetter(), isKept);
}

bool HasATierOfEveryAchievement() {
    const auto isBegun = [](const auto& tiers) {
        return AchieveManager::Instance->GetAchieveGroupFinishNum(tiers.first) > 0;
    };
    return std::ranges::all_of(Tables().GetAllAchieve(), isBegun);
}

// Milestones that turn out to be passed at the same look are noted in this order.
const struct {
    std::string_view name;
    bool (*isPassed)();
} kMilestones[] = {
    {"tutorial", [] { return !GuideManager::Instance->RunGuide; }},
    {"secondChair", [] { return Beans().AdornUnLocked(AdornGroups::SecondChair); }},
    {"prestige25", [] { return Beans().GetPlayerPrestige() >= 25; }},
    {"investor", [] { return Beans().GetCustomerAttended(kInvestor); }},
    {"dailyTasks", [] { return Beans().GetPlayerPrestige() >= kDailyTaskPrestige; }},
    {"troublemaker", [] { return Beans().GetCustomerAttended(kThief) || Beans().GetCustomerAttended(kGangster); }},
    {"employee", HasEmployee},
    {"prestige100", [] { return Beans().GetPlayerPrestige() >= 100; }},
    {"twoTreatments", HasTwoTreatments},
    {"backYard", [] { return Beans().GetUnlockTherapeuticCentre(); }},
    {"everyAchievement", HasATierOfEveryAchievement},
    {"everyLetter", HasEveryLetter},
    {"everyCustomer", HasEveryCustomer},
    {"everyMainTask", [] { return !Tables().FindMainTask(Beans().GetCurrentMainTask()); }},
    {"everyLevel", [] { return NextSteps().empty(); }},
};

}  // namespace

// Noting and then clearing leaves the milestones passed so far in `passed_` but out of the report.
Journal::Journal() : startTime_(engine::Clock::Time()), silver_(Beans().GetPlayerSilver()) {
    NoteMilestones();
    milestones.clear();
    const auto countSilver = [this](Bean, const std::string&) {
        // The balance is replaced on a fall as well, so that a rise after spending counts in full:
        // 100, 70, 120 adds 50.
        const int64_t before = std::exchange(silver_, Beans().GetPlayerSilver());
        earned += std::max<int64_t>(silver_ - before, 0);
    };
    // The handler points at this journal, which must therefore stay at its address.
    GameManager::Instance->DataModifyHandle += {this, countSilver};
}

void Journal::NoteMilestones() {
    for (const auto& [name, isPassed] : kMilestones) {
        if (passed_.contains(name) || !isPassed()) continue;
        passed_.insert(name);
        milestones.push_back({std::string(name), Seconds()});
    }
}

// A step counts as bought once it is gone from `NextSteps`: buying level 2 leaves level 3 or
// nothing in its place. If it is still listed, the purchase did not go through and nothing is
// noted.
void Journal::NotePurchaseIfMade(const Step& step) {
    using enum MainTaskType;
    const auto isTheSame = [&](const Step& next) {
        return next.kind == step.kind && next.group == step.group && next.level == step.level;
    };
    if (std::ranges::any_of(NextSteps(), isTheSame)) return;
    // The yard's step has group 0 and level 1, hence "yard 0.1".
    const char* kind = step.kind == A ? "adorn" : step.kind == B ? "hair" : step.kind == D ? "employee" : "yard";
    purchases.push_back({fmt::format("{} {}.{}", kind, step.group, step.level), Seconds()});
    NoteClaim();
}

void Journal::NoteClaim() {
    // Measured before `lastReward_` moves, or the wait that ends now would be lost. With rewards
    // at 10 and 50 seconds, the second makes the longest wait 40.
    longestWait_ = LongestWait();
    lastReward_ = Seconds();
}

double Journal::LongestWait() const { return std::max(longestWait_, Seconds() - lastReward_); }

double Journal::Seconds() const { return engine::Clock::Time() - startTime_; }

}  // namespace playtest
