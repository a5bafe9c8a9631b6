/*
 * Finds a currency's picture, analytics word and balance through one table, and changes the
 * player's balance. Spend and Earn both change the balance first and then report the amount as it
 * was passed in, without the minus sign that Spend gives to the balance.
 */
#include "panels/common/Currencies.h"

#include <array>

#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "data/Utils.h"
#include "shell/bridge/SDK.h"
#include "shell/widgets/ImageText.h"

using namespace Varnik;

namespace Currencies {
namespace {

struct Kind {
    const char* resource;
    const char* analyticsWord;
    int64_t (BeanBaseManager::*balance)() const;
};

// A currency's code is its index here, so the order matters: code 1 is Gold. A code outside the
// table makes at() throw.
constexpr std::array kKinds{
    Kind{"Silver", "silver", &BeanBaseManager::GetPlayerSilver},
    Kind{"Gold", "gold", &BeanBaseManager::GetPlayerGold},
    Kind{"Prestige", "prestige", &BeanBaseManager::GetPlayerPrestige},
};

}  // namespace

const engine::Picture* Picture(int currency) { return DataManager::Instance->GetRes(kKinds.at(currency).resource); }
const char* AnalyticsWord(int currency) { return kKinds.at(currency).analyticsWord; }
// The outer parentheses are needed, since a call binds tighter than the member pointer operator.
int64_t Balance(int currency) { return (*BeanManager::Instance.*kKinds.at(currency).balance)(); }

void Show(ImageText& label, int currency, int64_t amount) {
    label.SetInfo(Phrase::Literal(Utils::BigNumberToString(amount)), Picture(currency));
}

bool Spend(int currency, int64_t price, const std::string& item) {
    // An exact balance is enough: 50 pays a price of 50.
    if (Balance(currency) < price) return false;
    BeanManager::Instance->AddPlayerCurrency(currency, -price);
    SDK::qx_cost_coins(AnalyticsWord(currency), item, price);
    return true;
}

void Earn(int currency, int64_t amount, const std::string& method) {
    BeanManager::Instance->AddPlayerCurrency(currency, amount);
    SDK::qx_get_coins(AnalyticsWord(currency), method, amount);
}

}  // namespace Currencies
