/*
 * Finds the offer's current level, then parses that level's rate, kept as text, into a whole
 * number.
 */
#include "shop/stations/OfferRate.h"

#include "data/BeanManager.h"
#include "data/DataManager.h"

int OfferRate(int offer) {
    const int level = Varnik::BeanManager::Instance->GetAdvertisingLV(offer);
    return engine::ParseInt(Varnik::DataManager::Instance->GetAdvertising(offer, level).Rate);
}
