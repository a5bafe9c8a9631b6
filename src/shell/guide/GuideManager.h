#pragma once

#include "data/Codes.h"
#include "shell/guide/GuidePanel.h"

namespace engine {
struct Picture;
}

namespace Varnik {
class Windows;
}

/// Keeps the tutorial's step, shows its prompts and the single dialogs of the weak guide, and holds the hint finger.
/// The steps are advanced by whatever the player is asked to use; docs/glossary.md lists them.
class GuideManager : public engine::Owner {
public:
    static inline engine::Ref<GuideManager> Instance;

    /// The last step that is stored; a game that was left before it starts over.
    static constexpr int kLastStoredStep = TutorialStep::Farewell;

    /// Wipes the save unless its tutorial was finished.
    GuideManager();

    int GuideStep() const { return guidStep; }
    /// The game would start over if it were left now.
    bool StartsOverIfLeft() const { return guidStep < kLastStoredStep; }
    /// Saves at once.
    void SetGuideStep(int step);
    /// The tutorial runs and is at that `TutorialStep`.
    bool IsAtStep(int step) const { return RunGuide && guidStep == step; }

    void InitGuide(::GuidePanel& panel, engine::Node& finger);

    /// A prompt of the tutorial: `DoGuide({.target = &icon, .text = "..."})`. Outside it, only hides the overlay.
    void DoGuide(const GuidePrompt& prompt);
    void StopGuide();
    void CompleteGuide();
    void SetClickNum(int number);

    /// A dialog of the weak guide, spoken by the receptionist unless another head is given.
    void ShowDialog(const GuidePrompt& prompt, const engine::Picture* head = nullptr);
    void HideDialog();
    /// Closes the dialog if it waits for a tap on `subject`, which is leaving. Destruction is noticed unasked.
    void ForgetSubject(const engine::Node& subject);

    /// The hint finger follows any node, on the floor or on the screen.
    void ShowFinger(engine::Node& target);
    void HideFigner();
    /// Each frame: follows the target, and gives way to any other hand.
    void SetFignerPos();

    /// One hand points at a time: the overlay's, else the latest of the active hands lent to something on the floor,
    /// else the hint finger. A hand on the floor asks each frame whether it may show.
    void LendHand(engine::Node& hand);
    bool MayShowHand(const engine::Node& hand);

    engine::Ref<::GuidePanel> GuidePanel;
    engine::Ref<engine::Node> Finger, fingerTarget;
    bool RunGuide = false;
    bool RunWeakGuide = false;

private:
    void Present(const GuidePrompt& prompt);
    const engine::Node* FloorHand();
    /// Marks the windows that closing would leave the guide with no way on, and them only.
    void KeepOpen(const Varnik::Windows* subject) const;

    int guidStep = 0;
    bool isFingerWanted_ = false;
    std::vector<engine::Ref<engine::Node>> floorHands_;
};
