#pragma once

#include "panels/hud/MenuIcon.h"

// The buttons of the HUD that open a window. The node of each carries one of these.

/// Opens the window that the scene names, and does nothing else.
class WindowIcon : public MenuIcon {
    void Describe(engine::Fields& fields) override;
    void Press() override { Open(window); }

    std::string window;
};

/// "TaskIcon": the daily tasks and achievements, once the tutorial is over. Its badge shows a reward to claim.
class TaskIcon : public MenuIcon {
    void Press() override;
    bool HasNews() override;
};

/// "MainTask": the current main task. Its badge shows a task to claim, and a clock one still to do; it goes once the
/// line has ended.
class MainTaskIcon : public MenuIcon {
    void Awake() override;
    void Update() override;
    void Press() override { Open("MainTaskPanel"); }
    bool HasNews() override;

    engine::Ref<engine::Node> MainTaskSign;
};

/// "HairIcon": the hair styles, from the tutorial's step that asks for them.
class HairIcon : public MenuIcon {
    void Press() override;
    bool HasNews() override;
};

/// "AdornIcon": the decorations, which the tutorial opens first.
class AdornIcon : public MenuIcon {
    void Press() override;
    bool HasNews() override;
};

/// "EmployeeIcon": the staff, outside the tutorial and once the style that brings them is researched.
class EmployeeIcon : public MenuIcon {
    void Press() override;
    bool IsUnlocked() const override;
    bool HasNews() override;
};

/// An offer on the right bar, named after it: opens its video window, and steps aside until the HUD offers it again.
class OfferIcon : public MenuIcon {
    void Press() override;
};
