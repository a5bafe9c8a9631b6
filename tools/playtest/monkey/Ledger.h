#pragma once

#include "engine/scene/Component.h"
#include "playtest/monkey/Holdings.h"

enum class Bean;

namespace playtest {

/// Balances the books of every frame, and logs an error when they are off: what was spent must be the price of what
/// was bought, and whatever enters or leaves the bag must have come from somewhere or gone somewhere.
class Ledger : public engine::Component {
private:
    void Awake() override;
    void LateUpdate() override;
    void OnDataModify(Bean code, const std::string& text);
    void CheckSpending(const Holdings& now) const;
    void CheckBag(const Holdings& now) const;

    Holdings before_;
    /// Income may fall in the same frame as a purchase, so the balances are followed change by change.
    Purse balance_, spent_;
};

}  // namespace playtest
