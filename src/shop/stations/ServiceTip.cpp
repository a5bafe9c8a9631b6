/*
 * Pays out a seat's income in an endless routine, one throw per interval, with the first after a
 * full interval. The row is looked up anew each round, so a new level counts from the next throw.
 */
#include "shop/stations/ServiceTip.h"

#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "engine/scene/Fields.h"
#include "shop/drops/CoinThrower.h"
#include "shop/stations/OfferRate.h"
#include "shop/stations/Service.h"

using namespace Varnik;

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
        const Adorn* row = BeanManager::Instance->AdornInForce(groupId);
        // Going back to the wait keeps the routine alive for a seat that earns nothing yet.
        if (!row || row->OutputAllVal <= 0) continue;

        // An income of 20 with an offer rate of 2 throws 40; without the buff it throws 20.
        const int rate =
            BeanManager::Instance->GetAdvertisingEarningsFood(OfferGroup::WuWei) ? OfferRate(OfferGroup::WuWei) : 1;
        const engine::Node& from = InitThrowTransform ? *InitThrowTransform : node();
        CoinThrower::Instance->ThrowCoin(row->OutputAllVal * rate, service->serviceId, from.Position(), true);
    }
}
