#pragma once

/// What taps on seats and on their placeholders have in common.
namespace SeatTap {

/// Whether the tap counts. It does not during the tutorial, after a drag, or in a back yard that is still locked.
bool Accept(int group);

/// Opens the window that sells the group's next level.
void OfferForSale(int group);

}  // namespace SeatTap
