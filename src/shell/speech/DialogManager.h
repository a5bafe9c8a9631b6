#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Prefab.h"
#include "shell/speech/DialogBox.h"
#include "shop/people/Faces.h"

class Tourist;

/// The situations of the customers' speech table.
enum class GuestSpeech { Queueing, BeingCut, CutFinished, NearGarbage = 7, NearThief, DrivenOff, NearBillionaire };

/// The situations of the staff's speech table.
enum class StaffSpeech { AwaitingChoice, Idle, CutFinished, Working };

/// Gives customers and staff their speech bubbles, with lines drawn from the speech tables.
class DialogManager : public engine::Component {
public:
    static inline engine::Ref<DialogManager> Instance;
    /// The group of the lines that any customer, or any stylist, may say.
    static constexpr int kAnyone = -1;

    /// Shows a line over `speaker`, in place of the one that it may still be saying.
    void Create(engine::Node& speaker, const std::string& content, float duration);
    static void RemoveDialogBox(DialogBox& box);

    /// A line for the situation, if it passes its draw.
    static std::optional<std::string> TryGuestDialog(int characterId, GuestSpeech condition);
    static std::optional<std::string> TryEmployeeDialog(int groupId, StaffSpeech condition);
    /// A line without the draw; the table must have one.
    static std::string GetGuestDialog(int characterId, GuestSpeech condition);

    void BarberServiceCompleteTrigger(Tourist& tourist);
    /// Lets up to `max` customers around `origin` speak, until one has nothing to say or is busy.
    void UniversialVicinalDialogTrigger(engine::Node& origin, float radius, int max, GuestSpeech condition);
    void EmployeeDialogTrigger(engine::Node& employee, int groupId, StaffSpeech condition);
    void ExactDialogTrigger(engine::Node& origin, GuestSpeech condition);

    const std::string& FaceSlot() const { return faceSlot; }
    /// Whether a bubble shows over the canvas box, in pixels: none does while a window dims the floor.
    bool CoversWithBubble(const engine::Box& box) const;
    /// Adds where on the canvas the bubbles show to `boxes`, in pixels, whether or not a window lies over them.
    void AddBubbleBoxes(std::vector<engine::Box>& boxes) const;

private:
    void Describe(engine::Fields& fields) override;
    void Awake() override { Instance = this; }
    void Start() override;
    /// Keeps the bubbles off each other, the bars and style bubbles on the floor, the faces of those who listen and the
    /// pictures of the HUD. Whoever spoke first has first choice.
    void ArrangeBubbles();
    /// Keeps the bubbles over every other marker of the floor, so that nothing made after them covers their words.
    /// They take no presses, so whatever lies under them can still be tapped.
    void LateUpdate() override;
    engine::Routine QueueChatter();
    engine::Routine ServiceChatter();

    engine::Prefab dialogPrfab;
    float barberQueueDialogMinInterval = 1;
    float barberQueueDialogMaxInterval = 5;
    std::vector<engine::Ref<DialogBox>> aliveDialogBox;
    /// The slot of a person's rig that the bubbles of others must leave clear.
    std::string faceSlot;
    /// Working memory of `ArrangeBubbles`, kept so that it allocates nothing.
    std::vector<engine::Box> taken_, reaches_, others_;
    std::vector<DialogBox::Outline> said_;
    std::vector<DialogBox*> strays_;
    std::vector<Face> faces_;
};
