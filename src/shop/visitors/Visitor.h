#pragma once

#include "shop/guests/AbstractGuest.h"
#include "shop/markers/HpBar.h"
#include "shop/people/AbstractCharacter.h"

enum class GuestSpeech;
enum class Notify;

/// What the special visitors share. Each kind is one chain of visits: a visitor's departure schedules the next.
class Visitor : public AbstractGuest {
public:
    /// Whether a tap would do anything now.
    virtual bool AcceptsTaps() const { return IsExposed() && !character->IsLeaving; }
    /// Ends the visit. However often it is called, there is one successor.
    virtual void Exit();
    /// What the guide frames when it introduces the visitor, in floor units from the feet: the figure, and the bar over
    /// it once that shows, so that a finger points from above the bar rather than hiding it.
    engine::Box Figure() const;

    engine::Ref<AbstractCharacter> character;

protected:
    void Describe(engine::Fields& fields) override;
    /// Just over the head or the bar, so that the finger points at this visitor rather than at whoever stands behind.
    float FingerTipHeight() const override;
    virtual void ScheduleSuccessor() = 0;

    bool IsExited() const { return isExited; }
    /// The player has seen one of this kind before.
    bool IsAttended() const;
    /// Raises a game event about this visitor.
    void Announce(Notify notify);
    void ExitAfter(float seconds) { Invoke("Exit", seconds, {this, &Visitor::Exit}); }
    /// For a tap: closes the guide's introduction, and answers whether it was `awaited` to set the visitor going.
    bool TakeActivatingTap(bool& awaited);
    /// Lets the customers within `radius` remark on the visitor for as long as the visit lasts.
    engine::Routine StirCustomers(float radius, GuestSpeech remark);

    /// The bar stays hidden until the visitor is exposed.
    void KeepHpBar(HpBar& bar);
    void RemoveHpBar();

    engine::Ref<HpBar> hpBar;

private:
    bool isExited = false;
};
