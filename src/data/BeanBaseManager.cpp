#include "data/BeanBaseManager.h"

#include "data/AchieveManager.h"
#include "data/GameEvents.h"
#include "data/state/SavedJson.h"
#include "engine/Device.h"
#include "engine/core/Strings.h"
#include "engine/store/Preferences.h"

namespace Varnik {
namespace {

using engine::Preferences;

constexpr saved::Key kLoginTimes = "LoginTimes";
constexpr saved::Key kLastGarbageSpawnTime = "LastGarbageSpawnTime";

}  // namespace

void BeanBaseManager::LoadBean() {
    LoadSystemCfg();
    LoadPlayerCurrency();
    LoadAdornBean();
    LoadGuideBean();  // A damaged step is judged by the balances and the decorations.
    LoadHairBean();
    LoadEmployeeBean();
    LoadCustomerBean();
    LoadMainTaskBean();
    LoadDailyTaskBean();
    LoadAdvertiseBean();
    LoadAdvertisingBean();
    LoadAppointmentBean();
    LoadBagBean();
    LoadProductBean();

    // These are read where they are used, or by the achievements later. Looking now lets damage to them send the
    // whole save back too.
    LoginTimes();
    TipBalance();
    TipTimestamp();
    LastGarbageSpawnTime();
    OrderedMap<AchieveBean> achievements;
    saved::ReadJson(AchieveManager::kSavedKey, achievements);
}

void BeanBaseManager::SaveBean() {
    SaveSystemCfg();
    SavePlayerCurrency();
    SaveGuideBean();
    SaveAdornBean();
    SaveHairBean();
    SaveEmployeeBean();
    SaveCustomerBean();
    SaveMainTaskBean();
    SaveDailyTaskBean();
    SaveAdvertiseBean();
    SaveAdvertisingBean();
    SaveAppointmentBean();
    SaveBagBean();
    SaveProductBean();
    saved::WriteForm();
    Preferences::Flush();
}

void BeanBaseManager::LoadSystemCfg() {
    IsMute = saved::ReadFlag(Bean::Sound);
    const int code = saved::ReadInt(Bean::Language, static_cast<int>(LanguageOfLocale(engine::Device::Get().locale)));
    const int known = saved::Within(Bean::Language, "the language", code, 0, static_cast<int>(SystemLanguage::Unknown));
    SetLanguage(static_cast<SystemLanguage>(known));
}

void BeanBaseManager::SaveSystemCfg() {
    saved::WriteInt(Bean::Language, static_cast<int>(_systemLanguage));
    saved::WriteFlag(Bean::Sound, IsMute);
}

void BeanBaseManager::SetLanguage(SystemLanguage language) {
    _systemLanguage = language;
    GameEvents::OnLanguageModify();
}

/// A low step has the whole save wiped, so a damaged one must never read as low in a shop that has been played.
void BeanBaseManager::LoadGuideBean() {
    GuideStep = 0;
    const auto outcome = Preferences::Read(saved::Key(Bean::GUIDE), [this](std::string_view text) {
        const int step = engine::ParseInt(text);
        if (step < 0) throw std::invalid_argument("the step is negative");
        GuideStep = step;
    });
    const bool isLost = outcome == Preferences::Outcome::Absent && saved::IsWhole();
    if ((outcome == Preferences::Outcome::Damaged || isLost) && ShowsProgress()) GuideStep = kFinishedGuideStep;
    GuideStep = saved::Within(Bean::GUIDE, "the step", GuideStep, 0, int{TutorialStep::Completed});
    FirstAD15 = saved::ReadInt(Bean::GUIDEAD009);
}

void BeanBaseManager::SaveGuideBean() {
    saved::WriteInt(Bean::GUIDE, GuideStep);
    saved::WriteInt(Bean::GUIDEAD009, FirstAD15);
}

int BeanBaseManager::LoginTimes() {
    constexpr int kMost = std::numeric_limits<int>::max() - 1;  // Leaves room for the launch that is being counted.
    return saved::Within(kLoginTimes, "the count", saved::ReadInt(kLoginTimes), 0, kMost);
}

void BeanBaseManager::SetLoginTimes(int launches) { saved::WriteInt(kLoginTimes, launches); }

engine::DateTime BeanBaseManager::LastGarbageSpawnTime() {
    return saved::ReadTime(kLastGarbageSpawnTime, engine::Clock::Now());
}

void BeanBaseManager::SetLastGarbageSpawnTime(DateTime time) { saved::WriteTime(kLastGarbageSpawnTime, time); }

}  // namespace Varnik
