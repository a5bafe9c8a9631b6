#pragma once

#include <vector>

#include "panels/common/ListEntry.h"

struct Hair;

namespace engine {
class Image;
struct Picture;
}  // namespace engine

namespace Varnik {
class ImageText;
class Multilingual;
}  // namespace Varnik

/// A hair style's card in the list: its picture, once researched, and the price of its next level.
class HairItem : public ListEntry {
public:
    void SetData(const Hair& row);
    void Refill() override { SetData(*CurrHair); }
    void RefreshBadge() override;

    const Hair* CurrHair = nullptr;

private:
    void Describe(engine::Fields& fields) override;
    void Awake() override;
    bool IsLocked() const override;
    void OnChosen() override;
    void ShowPrice(bool isResearched);

    engine::Ref<engine::Image> Background, Icon, disc;
    engine::Ref<Varnik::Multilingual> Name;
    engine::Ref<engine::Node> Lock, topLevel;
    engine::Ref<Varnik::ImageText> CostNum;
    /// The card and the plate under its price: researched, then not researched.
    std::vector<const engine::Picture*> ItemBgImg, priceBgImg;
    /// Behind the picture: researched styles take these in turn.
    std::vector<engine::Color> discColors;
    engine::Color unknownDiscColor;
};
