#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "panels/mail/PostManBag.h"
#include "shell/windows/BagItemContext.h"

namespace Varnik {
struct PocketBean;
}

/// The overlay in which the postman is loaded and sent off: his three slots come down from the top and the player's
/// bag up from the bottom. Attribute: plugIcon, the picture of an empty slot.
class PostManBagPanel : public engine::Component {
public:
    /// See `UIManagers::ShowPostManPanel`.
    void ShowPostManBag();
    /// Gives back what is in the slots. Does nothing unless the overlay is open.
    void OnClose();
    void Refresh() { Refresh({this, &PostManBagPanel::BagItem}); }
    void Refresh(BagPick pick);
    /// Moves one unit of the pick into the first free slot.
    void BagItem(const BagItemContext& context);

private:
    /// One of the two halves, which rests just off the screen.
    struct Sheet {
        /// `inwards` is 1 for the one that comes up and -1 for the one that comes down.
        void Init(engine::Node& sheet, float inwards);
        void Slide(bool in) const;

        engine::Ref<engine::Node> node;
        engine::Vec2 orgPos{}, targetPos{};
    };

    void Describe(engine::Fields& fields) override;
    void Start() override;
    void OnDestroy() override;

    void OnConfirm();
    void Slide(bool in);
    void ReturnItems();
    void LendSlots() const;
    std::string PocketText() const;
    std::vector<Varnik::PocketBean> PocketLoad() const;

    const engine::Picture* plugIcon = nullptr;
    Sheet miniBag, postManBag;
    std::array<PostManBag, 3> slots_;
    bool isOpen_ = false;
};
