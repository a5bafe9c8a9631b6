#pragma once

#include <any>
#include <string>

#include "engine/core/Strings.h"
#include "engine/scene/Component.h"
#include "shell/badges/RedDotSystem.h"

struct Advertise;

namespace engine {
class Button;
}

namespace Varnik {
class RedDotNode;
}

/// A button of the HUD. Each kind is a component of its own, which says what a press does and when the button wears
/// its lock or its badge: those that open a window are in MenuIcons.h, the two of the street promotion in
/// PromotionIcons.h.
class MenuIcon : public engine::Component {
public:
    /// By the name of its node; the first of a name wins.
    static inline engine::StringMap<engine::Ref<MenuIcon>> Instance;

    /// The row of the promotion's level.
    static const Advertise& CurrentPromotion();
    /// Asks for the promotion's video.
    static void AdvertiseADClick();

    void ButtonClick();
    /// Opens a window from this button, unless another window came up while the button bounced. False when nothing
    /// opened.
    bool Open(std::string_view window, std::any argument = {}) const;

protected:
    void Awake() override;
    void Update() override;

    /// What a press does, once the button has bounced.
    virtual void Press() = 0;
    /// A button with a lock wears it until this holds.
    virtual bool IsUnlocked() const { return false; }
    /// A button with a badge shows it while this holds.
    virtual bool HasNews() { return false; }
    /// Whether presses quicker than the bounce count each, rather than being let go.
    virtual bool CountsRepeats() const { return false; }

    /// The dialog that names what the button waits for, with the same proviso as `Open`.
    static void ExplainLock(const std::string& needed);
    /// `Open` with the caller named, or "" for none.
    static bool OpenFromTheBar(std::string_view calling, std::string_view window, std::any argument = {});
    /// Whether any entry of that kind of list has something to buy.
    static bool AnyEntryShows(RedDotSystem::RedDot kind, void (*evaluate)(Varnik::RedDotNode&, int));

    engine::Ref<engine::Button> button;
    engine::Ref<Varnik::RedDotNode> redDotNode;
    engine::Ref<engine::Node> lockImage;
};
