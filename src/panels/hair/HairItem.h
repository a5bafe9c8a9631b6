#pragma once

#include <vector>

#include "panels/common/ListEntry.h"

struct Hair;

namespace engine {
struct Picture;
}

/// A hair style's card in the list: its picture, once researched, and the price of its next level.
class HairItem : public ListEntry {
public:
    void SetData(const Hair& row);
    void Refill() override { SetData(*CurrHair); }
    void RefreshBadge() override;

    const Hair* CurrHair = nullptr;

private:
    void Describe(engine::Fields& fields) override;
    bool IsLocked() const override;
    void OnChosen() override;
    void ShowPrice(bool isResearched);

    /// The card and the plate under its price: researched, then not researched.
    std::vector<const engine::Picture*> ItemBgImg, priceBgImg;
    /// Behind the picture: researched styles take these in turn.
    std::vector<engine::Color> discColors;
    engine::Color unknownDiscColor;
};
