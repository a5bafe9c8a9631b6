#pragma once

#include <array>

#include "data/BeanBaseManager.h"

/// The groups of the `Advertising` table, under the names of their icons.
struct OfferGroup {
    enum : int {
        MuchRich = 100,  // A gift of silver.
        XianShi = 200,   // Extra customers.
        GaoFeng = 300,   // Haircuts pay more.
        MeiRong = 400,   // Extra customers.
        FangSong = 500,  // Treatments pay more.
        WuWei = 600,     // The dessert bar and the shoe shine pay more.
    };
};

/// The timed effect of an offer, and the saved flag by which the shop floor knows that it runs.
struct OfferBuff {
    using State = Varnik::BeanBaseManager;

    /// Null for the silver gift, which has none.
    static const OfferBuff* Find(int group);
    static bool HasAnyFlag(int group);
    /// Clears the end time and every flag.
    static void End(int group);

    bool IsOn() const;
    void SwitchOn() const;

    int group;
    bool (State::*get)(int) const;
    void (State::*set)(int, bool);
};

inline constexpr std::array<OfferBuff, 5> kOfferBuffs{{
    {OfferGroup::XianShi, &OfferBuff::State::GetAdvertisingCustomOpne, &OfferBuff::State::SetAdvertisingCustomOpne},
    {OfferGroup::GaoFeng, &OfferBuff::State::GetAdvertisingEarningsHair, &OfferBuff::State::SetAdvertisingEarningsHair},
    {OfferGroup::MeiRong, &OfferBuff::State::GetAdvertisingCustomOpne, &OfferBuff::State::SetAdvertisingCustomOpne},
    {OfferGroup::FangSong, &OfferBuff::State::GetAdvertisingEarningsMeijia, &OfferBuff::State::SetAdvertisingEarningsMeijia},
    {OfferGroup::WuWei, &OfferBuff::State::GetAdvertisingEarningsFood, &OfferBuff::State::SetAdvertisingEarningsFood},
}};
