#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/time/Tween.h"

enum class Bean;

namespace engine {
class Rect;
class Text;
}  // namespace engine

/// The HUD's frame: four bars round the screen, the currency counters, and the offers that pop up now and then.
class MenuPanel : public engine::Component {
public:
    static inline engine::Ref<MenuPanel> Instance;

    /// The group of the offer icon with that name, or 0.
    static int OfferGroupOf(std::string_view iconName);
    /// Whether that offer's icon may pop up.
    static bool BuffShow(const engine::Node& icon);

    /// Slides the side and bottom bars away, as a window does, while an overlay that is no window (the postman's bag)
    /// covers the shop, and keeps them away until it and every window have gone.
    void SetCovered(bool covered);

    engine::Ref<engine::Node> mainTask;
    /// `Left` and `Right` arrange their children, so anything else put there needs a loose `Rect`.
    engine::Ref<engine::Rect> Top, Bottom, Left, Right;

private:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    void Init();
    void CurrencyChange(Bean bean, const std::string& value);
    void IsShowWindow(bool shown, const std::string& name);
    void MoveOut();
    void MoveIn();
    void SlideBars(float inward, engine::Ease ease);

    void Shuffle();
    engine::Routine ADIconShow();
    // The pool holds four icons or more, of which three at most are out.
    void ShowFirst() { PopUp(*ADIconTmp.back()); }
    void ShowSecond() { PopUp(*ADIconTmp.front()); }
    void ShowThreed() { PopUp(*ADIconTmp.back()); }
    void PopUp(engine::Node& icon);
    engine::Routine ADIconHide(engine::Ref<engine::Node> icon);

    engine::Ref<engine::Text> PlayerSliver, PlayerGold, PlayerPrestige;
    bool IsOut = false;
    /// Its place among the canvas's children while no window is open.
    size_t restingIndex = 0;
    bool isOverShield = false;
    bool isCovered = false;

    /// All the offer icons, and those that may pop up next.
    std::vector<engine::Ref<engine::Node>> ADIcon, ADIconTmp;
    /// Seconds counted in this cycle of pop-ups.
    int delayed = 0;
};
