#pragma once

#include <array>

#include "data/BeanBaseManager.h"
#include "data/Codes.h"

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
    {OfferGroup::FangSong, &OfferBuff::State::GetAdvertisingEarningsMeijia,
     &OfferBuff::State::SetAdvertisingEarningsMeijia},
    {OfferGroup::WuWei, &OfferBuff::State::GetAdvertisingEarningsFood, &OfferBuff::State::SetAdvertisingEarningsFood},
}};
