/*
 * Turns a tap into a sale offer for the group in `groupId`, provided SeatTap accepts it.
 */
#include "shop/stations/DummyService.h"

#include "engine/core/Strings.h"
#include "shop/stations/SeatTap.h"

void DummyService::OnPointerUp() {
    const int group = engine::ParseInt(groupId);
    if (SeatTap::Accept(group)) SeatTap::OfferForSale(group);
}
