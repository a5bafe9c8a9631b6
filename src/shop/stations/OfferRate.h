#pragma once

/// What earnings are multiplied by while the buff of a reward-video offer is on.
int OfferRate(int offer);
