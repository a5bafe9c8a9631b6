#pragma once

#include <vector>

#include "shop/stations/Server.h"
#include "shop/yard/SceneProduct.h"

struct BagItemContext;
class WatchArea;

/// The product shelf, on the node of its seat. Customers try what is on it for free, and may leave prestige behind.
class ZhanJiaServer : public Server {
public:
    /// Once bought it takes everyone, even when it is bare.
    bool CanAcceptGuest() const override { return IsBought(); }

    void OnTargetClick();
    /// Puts the picked product in the first free place.
    void ShowMiniBig(const BagItemContext& pick);
    /// Makes what is drawn match the saved shelf.
    void RefreshProducts();

private:
    void Describe(engine::Fields& fields) override;
    void Start() override;
    void Update() override;
    void OnMessage(std::string_view name, std::string_view text) override;

    bool IsBought() const { return services.at(0)->currentLevel > 0; }
    /// Over the middle of the bare shelf, clear of the buttons at the window's side.
    void PlaceEmptyHint();
    engine::Routine Browse(engine::Ref<Tourist> guest);
    void Consume(const Tourist& guest);

    std::vector<engine::Ref<WatchArea>> guestAreas;
    std::vector<engine::Ref<engine::Node>> productPositions;
    engine::Ref<engine::Node> zhanjiaEmptyTips;
    std::vector<SceneProduct> sceneProductList;
};
