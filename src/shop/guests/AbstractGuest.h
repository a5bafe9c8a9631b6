#pragma once

#include "shop/markers/GameObjectFollower.h"

/// What customers and special visitors share: a row of the customer table, and a finger that can point at them.
class AbstractGuest : public engine::Component {
public:
    bool IsExposed() const { return isExposed; }
    /// Also records that the player has met the group.
    void SetIsExposed(bool exposed);
    /// Records that the player has met a group, and answers whether this is the first time.
    static bool MarkAttended(int group);

    /// Does nothing while a finger is showing already.
    void ShowFingerTip(FingerStyle style, engine::Action handler = {});
    void HideFingerTip();

    int groupId = 0;

protected:
    void Describe(engine::Fields& fields) override;
    void OnDestroy() override { HideFingerTip(); }
    /// How high over the feet a `Down` finger points from, in floor units; 0 leaves it where the finger hangs by
    /// itself.
    virtual float FingerTipHeight() const { return 0; }

private:
    bool isExposed = false;
    engine::Ref<GameObjectFollower> finger;
};
