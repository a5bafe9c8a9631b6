#pragma once

#include "shop/staff/IEmpolyee.h"

struct BagItemContext;
class MailboxBubble;
class ManuFactoryCountDown;

/// The postman. He sits by the mailbox until he is sent off, and is then away until the saved return time.
class EmployeeTuiXiaoYuanXiaoDi : public IEmpolyee {
public:
    void StartWork() override;
    void StartRest() override;
    /// Sets out on a trip with what is in his pocket.
    void StartOff();

private:
    void Describe(engine::Fields& fields) override;

    void SetVisible(bool b);
    void ShowBubble();
    void HideBubble();
    void Absent();
    void Sit();
    void Getback();
    void Walk(engine::Vec2 from, engine::Vec2 to, engine::Action onArrival);
    void StartWaitingForReturn();
    engine::Routine WaitForReturn();
    void OnSpeedUpPicked(const BagItemContext& pick);

    engine::Ref<MailboxBubble> bubble;
    engine::Ref<ManuFactoryCountDown> countdown;
    engine::Ref<engine::Node> restTran;
    engine::RoutineId returnRoutine_{};
};
