#pragma once

#include <optional>
#include <span>
#include <vector>

#include "shell/IconFlyControl.h"
#include "shell/widgets/Phrase.h"
#include "shell/windows/BagItemContext.h"

class BagMiniPanel;
class PostManBagPanel;

namespace engine {
class Graphic;
class Image;
class Rect;
struct Picture;
}  // namespace engine

namespace Varnik {

class Multilingual;

/// Runs the main canvas: registers its windows, opens and ends the tutorial, shows the new-day banner and flies
/// rewards to the HUD.
class CanvasM : public engine::Component {
public:
    static inline engine::Ref<CanvasM> Instance;

    /// The amount of a reward waits where it was earned, then rises and is gone.
    static constexpr float kAmountWaitSeconds = 0.8f;
    static constexpr float kAmountRiseSeconds = 1.5f;

    /// Flies `count` icons between two canvas points; unless `num` is empty, the amount rises where they start.
    void FlyIcon(IconFlyControl::ResType type, engine::Vec2 startPos, engine::Vec2 endPos, const std::string& num,
                 int count);
    /// `FlyIcon` from any node to the HUD counter of a currency code. With `within`, such as the row of a list that
    /// holds `from`, the amount rises within it where it can rather than over its neighbours.
    void FlyReward(int currency, const engine::Node& from, int64_t amount, int count = 10,
                   const engine::Node* within = nullptr);
    /// A text that waits at a canvas point, rises over `seconds` and is gone. Where it would cross the words of a
    /// bubble or another such text, or leave the canvas box `within`, it starts a line lower or higher; and it passes
    /// behind a bubble that comes over it.
    void ShowRisingText(Phrase text, engine::Vec2 at, float seconds, std::optional<engine::Box> within = {});

    /// Offers the first finished reservation, unless a window is shown.
    static void GetFinishedAppointment();

    /// Raises the bag picker; see `UIManagers::ShowMiniBig`.
    void ShowMiniBig(BagPick pick, const engine::Node* over = nullptr);
    /// Opens the overlay in which the postman is loaded.
    void ShowPostManBag();

    /// A button of the HUD for the guide to point at, such as "BottomMenu/HairIcon".
    engine::Graphic* HudTarget(std::string_view path) const;
    /// Where the pictures of the HUD's bars lie now, in canvas pixels: what nothing to be read or tapped should lie
    /// under. The answer lasts until the next call.
    std::span<const engine::Box> HudBoxes() const;
    /// Whether words at `box`, in canvas pixels, lie under the HUD or above the top of the screen, where nobody reads
    /// them.
    bool HidesWords(const engine::Box& box) const;

    /// The HUD's icons of silver, gold and prestige.
    std::vector<engine::Ref<engine::Node>> Currency;
    /// The HUD's bars.
    std::vector<engine::Ref<engine::Node>> hud;
    engine::Ref<::BagMiniPanel> BagMiniPanel;
    engine::Ref<::PostManBagPanel> PostManBagPanel;

private:
    void Describe(engine::Fields& fields) override;
    void Awake() override { Instance = this; }
    void Start() override;
    void Update() override;

    void OpenTutorial();
    engine::Routine GreetTheDay();
    /// A window, either overlay of the bag or the guide lies over the screen, where the banner would show through.
    bool IsBannerCovered() const;
    engine::Routine HintAtSecondChair();
    engine::Routine PutFingerAway();

    /// Seconds spent at the tutorial's last step.
    float deltay = 0;
    /// The banner of a new day.
    engine::Ref<engine::Node> FloatBar;
    engine::Ref<Multilingual> FloatBarTxt;
    /// The banner is up, but stays away while something covers the shop.
    bool isGreeting_ = false;

    /// What rises with an amount of that currency: its caption and `num`.
    static Phrase AmountText(IconFlyControl::ResType type, const std::string& num);

    /// A node of a HUD bar, with the place of its parent among the bar's nodes.
    struct HudPart {
        const engine::Node* node;
        const engine::Image* image;
        size_t parent;
    };
    /// What a picture of a bar that was on was when the bar's boxes were worked out: the picture, and the size and
    /// pivot of its rectangle.
    struct HudPicture {
        const engine::Image* image;
        const engine::Rect* rect;
        const engine::Picture* picture;
        engine::Vec2 size, pivot;
    };
    /// A bar's nodes in the order of the tree, as they were at its `BranchRevision` `revision`, and the boxes of its
    /// pictures as they were worked out at its `BranchMoveRevision` `moves`.
    struct HudBar {
        std::optional<uint64_t> revision, moves;
        std::vector<HudPart> parts;
        /// The bar is a canvas of its own, rather than lying in its parent's.
        bool isCanvas = false;
        engine::Affine toCanvas;
        std::vector<HudPicture> pictures;
        std::vector<engine::Affine> transforms;
        std::vector<engine::Box> boxes;
    };
    /// Adds `node` and everything below it that holds a picture or lies over one to `parts`, parents first, as
    /// `Node::ToWorld` takes them. Answers whether it added anything.
    static bool AddHudParts(const engine::Node& node, size_t parent, std::vector<HudPart>& parts);
    /// Works out the boxes of the bar's pictures, which lies at `toCanvas`.
    static void PlacePictures(HudBar& bar, const engine::Affine& toCanvas);

    /// The texts that `ShowRisingText` has shown and that are still rising, and what a new one keeps off.
    std::vector<engine::Ref<engine::Node>> amounts_;
    std::vector<engine::Box> keepOff_;

    mutable std::vector<HudBar> hudBars_;
    mutable std::vector<engine::Box> hudBoxes_;
};

}  // namespace Varnik
