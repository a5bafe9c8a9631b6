#pragma once

#include "engine/scene/Component.h"
#include "shell/widgets/Phrase.h"

class EventPenetrate;

namespace engine {
class Button;
class Graphic;
class Image;
}  // namespace engine

namespace Varnik {
class Multilingual;
}

/// Where the guide's dialog sits on the screen.
enum class DialogPos { Upper, Center, Lower };

/// Which finger points at the guide's target: one on its middle, or one from above.
enum class GuideFinger { Tap, Down };

/// One thing that the guide says or points at.
struct GuidePrompt {
    /// What stays clear and can be tapped; with none, only the dialog can.
    engine::Graphic* target = nullptr;
    Varnik::Phrase text;
    DialogPos position = DialogPos::Center;
    GuideFinger finger = GuideFinger::Tap;
    bool showDialog = true;
    /// Runs when the dialog is tapped.
    engine::Action action;
    /// Without a target: what on the floor the words are about, whose collider the dialog keeps clear of.
    engine::Node* about = nullptr;
};

/// The guide's overlay: a dimmed screen with one clear spot, a finger, and a dialog with the speaker's head.
class GuidePanel : public engine::Component {
public:
    void Initialize();
    void ShowDialog(const GuidePrompt& prompt);
    void SetClickNum(int number);
    void HideNumTxt();

    /// Hangs the mark on something on the floor, which it then follows through movement and zoom. `size` is in
    /// pixels at view size 10 and `offset` in floor units. Answers the mark, to be the target of the next prompt.
    engine::Graphic* MarkOn(engine::Node& subject, engine::Vec2 size, engine::Vec2 offset = {});
    /// The same over `around`, in floor units from the subject.
    engine::Graphic* MarkOn(engine::Node& subject, const engine::Box& around);
    /// The same over the subject's collider.
    engine::Graphic* MarkOn(engine::Node& subject);
    /// The node that the current prompt is about, or null.
    engine::Node* Subject() const;
    /// The prompt is about something on the floor that is off the screen or as good as behind the HUD.
    bool HasLostSight() const;
    /// The overlay's own finger points at something now, so no other may.
    bool IsPointing() const;

    engine::Ref<EventPenetrate> markPanel;
    engine::Ref<engine::Image> mark, header;

private:
    void LateUpdate() override;
    void OnDestroy() override;
    void FollowTarget();
    void PlaceDialog(DialogPos position);
    /// Has the dialog keep above the buttons that reach into it from below, and lie over the width of any other button
    /// wholly or not at all, by moving its pivot and widening it.
    void FitDialogToHud();
    /// Keeps the dialog off a box around something on the floor.
    void KeepDialogOff(const engine::Node& subject, const engine::Box& around);
    void KeepDialogUnder(const engine::Box& spot);
    bool MarksTheFloor() const;

    engine::Ref<engine::Node> dialogGo, finger, finger2, dim_;
    engine::Ref<engine::Button> dialogBtn;
    engine::Ref<Varnik::Multilingual> dialogTxt;
    engine::Ref<Varnik::Multilingual> adClick;  // The taps that the promotion still needs.
    engine::Ref<engine::Image> dialogClick;     // The sign that a tap on the dialog goes on.
    engine::Action clickDialog;
    bool hasTarget_ = false;
    bool hasDialog_ = false;
    GuideFinger fingerStyle_ = GuideFinger::Tap;
    engine::Vec2 dialogSize_{};
    float dialogPivotY_ = 0.5f;
    engine::Ref<engine::Node> floorSubject_, about_;
    engine::Box floorBox_, aboutBox_;  // Around the subject and around what the words are about, in floor units.
};
