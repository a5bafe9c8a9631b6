#pragma once

#include "shop/visitors/Visitor.h"

/// What the thief and the gangster share: they make trouble until their time is up or the player's taps and the
/// guard's blows have driven them out. The first of each kind waits for a tap while the guide introduces him.
class BadGuy : public Visitor {
public:
    float CurrentHp() const { return currentHp; }
    /// At 0 he runs for the door, and later calls are ignored.
    void SetCurrentHp(float value);

protected:
    void Init(float time, HpBar& bar);

    /// Sets the exit timer, unless this is the first meeting.
    void BeginVisit();
    /// On reaching a spot: goes on making trouble, or at the first meeting waits and logs `firstMeetingNote`.
    void GoOnOrAwaitTap(std::string_view firstMeetingNote);
    void Expose(Notify notify);
    /// All that a tap does, short of taking a hit point. False when the tap is to be ignored.
    bool TakeTap();

    virtual void MakeTrouble() = 0;
    /// Just before `SetCurrentHp` sends him out.
    virtual void OnBeaten() {}

    static constexpr float maxHp = 10;
    float currentHp = maxHp;

private:
    void ScheduleSuccessor() override;
    void AskForTaps();

    float duration = 0;
    bool needAClickToActive = false;
    bool firstAttended = false;
};
