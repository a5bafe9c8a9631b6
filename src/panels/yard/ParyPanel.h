#pragma once

#include <optional>

#include "data/state/ParyContext.h"
#include "shell/windows/Windows.h"

struct Product;

namespace engine {
class RigImage;
}

namespace Varnik {
class Multilingual;
}

/// The wishing well's window: the day's free prayers, then those for a video. Its argument is a `ParyResult` or
/// nothing. A prize is the player's from the moment of the prayer; what follows is only show.
class ParyPanel : public Varnik::Windows {
public:
    /// Sets the button from the prayers that are left.
    void Refresh();
    void OnConfirmClick();
    /// One prayer.
    void RefreshProduct();
    /// Spins for a prize; null when the wheel stops beyond the table's weights.
    static const Product* GetProduct();

private:
    void Init() override;
    void UpdateUI() override;
    void WindowShowed() override;
    void WindowHiding() override;
    void WindowHided() override;

    bool CanPray() const { return context && context->Count > 0 && !isPraying_; }
    // The video's callbacks: only a video watched to its end grants the prayer.
    void AdStartHandler() {}
    void AdCompletehandler() { RefreshProduct(); }
    void AdFailedHandler() {}
    engine::Routine UpdateTime();
    void OnPlayComplete(std::string_view clip);
    engine::Routine ParySpineComplete();

    engine::Ref<Varnik::Multilingual> btnFreeTxt, btnAdTxt, cdTime;
    engine::Ref<engine::Button> confirm;
    engine::Ref<engine::Node> confirmDisable;
    engine::Ref<engine::RigImage> parySpine;
    std::optional<ParyContext> context;
    /// The prize that has yet to fly.
    const Product* product = nullptr;
    bool isPraying_ = false;
    engine::RoutineId countdown_{}, closing_{};
};
