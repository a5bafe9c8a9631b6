#pragma once

#include <cstdint>
#include <string>

#include "data/Codes.h"

namespace engine {
struct Picture;
}

namespace Varnik {
class ImageText;
}

/// What the windows do with a `CurrencyCode`. Any other code throws `std::out_of_range`.
namespace Currencies {

const engine::Picture* Picture(int currency);
/// "silver", "gold" or "prestige", as the analytics know it.
const char* AnalyticsWord(int currency);
int64_t Balance(int currency);

/// The amount in the short number form, beside the currency's picture.
void Show(Varnik::ImageText& label, int currency, int64_t amount);
/// Charges the price of `item` and reports it to the analytics; false, with nothing done, when the balance is too low.
bool Spend(int currency, int64_t price, const std::string& item);
/// Pays a reward and reports to the analytics by what `method` it was earned.
void Earn(int currency, int64_t amount, const std::string& method);

}  // namespace Currencies
