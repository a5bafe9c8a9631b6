/*
 * Turns the two numbers in a customer type's SkillVal into a payout factor, a speed-up or an extra
 * amount, and picks the hairstyle to ask for. Three of the skills share one draw and differ in
 * what a miss yields. A value that cannot be parsed ends in a log entry and a neutral result, so
 * callers need no handling of their own.
 */
#include "shop/guests/CustomerSkills.h"

#include "data/BeanManager.h"
#include "data/CollectionExtensions.h"
#include "data/config/EconomyRecords.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

using Varnik::BeanManager;

namespace {

// With the comma missing, at(1) throws std::out_of_range, a std::logic_error, which the callers
// catch.
int Value(const Customer& type, size_t index) { return engine::ParseInt(engine::Split(type.SkillVal).at(index)); }

/// The skill's amount if its draw hits, and otherwise `miss`.
int Draw(const Customer& type, int miss, fmt::format_string<const int&, const char*> complaint) {
    try {
        const int draw = engine::Random::Int(0, 99);
        return draw <= Value(type, 0) ? Value(type, 1) : miss;
    } catch (const std::logic_error& fault) {
        engine::log::Error(complaint, type.Group, fault.what());
        return miss;
    }
}

int AnyResearchedStyle() {
    const auto* style = CollectionExtensions::Random(BeanManager::Instance->GetUnlockedHair());
    return style ? style->HairGroup : 0;
}

}  // namespace

int64_t CustomerSkills::Multiple(const Customer& type, int64_t baseReward) {
    // A miss counts as factor 1 and leaves the reward as it is; a hit with an amount of 3 turns
    // 200 into 600.
    return baseReward * Draw(type, 1, "顾客{0}收入翻倍技能错误,忽略技能效果。exception:{1}");
}

std::pair<int, float> CustomerSkills::RepeatAndSpeedUp(const Customer& type, float baseDuration) {
    try {
        const auto speedUp = static_cast<float>(Value(type, 1));
        // The amount is a percentage of added speed: 25 shortens 10 to 10 * 100 / 125 = 8, and 100
        // halves it.
        return {Value(type, 0), baseDuration * 100 / (speedUp + 100)};
    } catch (const std::logic_error& fault) {
        engine::log::Error("顾客{0}理发加速，重复理发技能错误,忽略技能效果。exception:{1}", type.Group, fault.what());
        return {0, baseDuration};
    }
}

int CustomerSkills::ExtraPrestige(const Customer& type) {
    return Draw(type, 0, "顾客{0}额外给予声望技能错误，忽略技能效果,exception:{1}");
}

int CustomerSkills::ExtraRareCurrency(const Customer& type) {
    return Draw(type, 0, "顾客{0}额外给稀有货币技能错误，忽略技能效果,exception:{1}");
}

int CustomerSkills::ChooseHairstyle(const Customer& type) {
    if (type.HairChose == "-1") return AnyResearchedStyle();
    try {
        std::vector<int> researched;
        for (const std::string& piece : engine::Split(type.HairChose, ",.")) {
            const int group = engine::ParseInt(piece);
            if (BeanManager::Instance->GetHairLv(group) > 0) researched.push_back(group);
        }
        return CollectionExtensions::Random(researched);
    } catch (const std::logic_error& fault) {
        engine::log::Error("顾客{0}对应的发型尚未解锁,exception:{1}", type.Group, fault.what());
        // A list of likes that cannot be used falls back to any unlocked style.
        return AnyResearchedStyle();
    }
}
