#include "shop/stations/ServiceTip.h"

#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "engine/scene/Fields.h"
#include "shop/drops/CoinThrower.h"
#include "shop/stations/OfferRate.h"
#include "shop/stations/Service.h"

using namespace Varnik;

namespace {

constexpr int kIncomeOffer = OfferGroup::WuWei;

}  // namespace

void ServiceTip::Describe(engine::Fields& fields) {
    fields("interval", interval);
    fields("InitThrowTransform", InitThrowTransform);
}

void ServiceTip::Start() {
    service = node().Require<Service>();
    groupId = service->Group();
    StartRoutine(Earn());
}

engine::Routine ServiceTip::Earn() {
    while (true) {
        co_await engine::Seconds{interval};
        const Adorn* row = DataManager::Instance->GetAdorn(groupId, BeanManager::Instance->GetAdornLv(groupId));
        if (!row || row->OutputAllVal <= 0) continue;

        const int rate = BeanManager::Instance->GetAdvertisingEarningsFood(kIncomeOffer) ? OfferRate(kIncomeOffer) : 1;
        const engine::Node& from = InitThrowTransform ? *InitThrowTransform : node();
        CoinThrower::Instance->ThrowCoin(row->OutputAllVal * rate, service->serviceId, from.Position(), true);
    }
}
