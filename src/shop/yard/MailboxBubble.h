#pragma once

#include "engine/ui/Image.h"
#include "shop/markers/FloorMarker.h"

/// The bubble over the seated postman. It offers a trip, or holds the parcel that he has brought home.
class MailboxBubble : public FloorMarker {
public:
    /// A click opens the postman's bag.
    void ShowLetter();
    /// A click collects the parcel.
    void ShowCargo();

private:
    void Describe(engine::Fields& fields) override;
    void OnPointerClick() override { OnClick(); }

    void Show(const engine::Picture* picture, engine::Action click);
    void CollectParcel();
    void Pay(int currency, int amount);

    engine::Ref<engine::Image> image;
    const engine::Picture* cargo = nullptr;
    const engine::Picture* letter = nullptr;
    engine::Action OnClick;
};
