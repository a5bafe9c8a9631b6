#pragma once

#include "shell/windows/Windows.h"

struct Customer;

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Varnik {
class Multilingual;
}

/// A window about one customer type that pays the type's one-time reward. Its argument is a `Customer` row.
class CustomerCard : public Varnik::Windows {
public:
    void OnGetRewardClick();

protected:
    static constexpr int kNoReward = -1;

    /// Overrides call this.
    void Init() override;
    /// Takes the argument and shows the reward with its button, if it can be claimed. Overrides call this first.
    void UpdateUI() override;
    virtual void OnRewardTaken() {}

    /// The type has visited and its reward is not yet taken.
    bool IsRewardWaiting() const;

    const Customer* CurrCustomer = nullptr;

private:
    bool PaysCurrency() const;

    engine::Ref<Varnik::Multilingual> RewardNum;
    engine::Ref<engine::Image> RewardIcon;
    engine::Ref<engine::Node> RewardGo;
    engine::Ref<engine::Button> GetRewardEnable;
};
