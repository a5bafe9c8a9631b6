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
    void Describe(engine::Fields& fields) override;
    void Start() override;
    void OnDestroy() override;

    void OnConfirm();
    void Slide(bool in);
    void ReturnItems();
    void LendSlots() const;
    std::string PocketText() const;
    std::vector<Varnik::PocketBean> PocketLoad() const;
    /// The three slots in their order.
    std::array<PostManBag*, 3> Slots() { return {&item1, &item2, &item3}; }
    std::array<const PostManBag*, 3> Slots() const { return {&item1, &item2, &item3}; }

    const engine::Picture* plugIcon = nullptr;
    /// The two halves, each resting just off the screen while the overlay is closed.
    engine::Ref<engine::Node> miniBag, postManBag;
    engine::Vec2 miniBagOrgPos{}, postManBagOrgPos{}, miniBagTargetPos{}, postManBagTargetPos{};
    PostManBag item1, item2, item3;
    bool isOpen_ = false;
};
