#pragma once

#include "panels/common/ListEntry.h"

struct Adorn;

namespace engine {
class Image;
}

namespace Varnik {
class ImageText;
class Multilingual;
}  // namespace Varnik

/// A decoration's card in the list: its level, what it does, and the price of the next level.
class AdornItem : public ListEntry {
public:
    /// Shows the row's group at its saved level.
    void SetData(const ::Adorn& row);
    void Refill() override { SetData(*Adorn); }
    void RefreshBadge() override;

    const ::Adorn* Adorn = nullptr;

private:
    void Awake() override;
    void OnChosen() override;
    bool WaitsForBackYard() const;

    engine::Ref<Varnik::Multilingual> NameLV, Attri_1, description;
    engine::Ref<Varnik::ImageText> CostInfo;
    engine::Ref<engine::Image> AdornIcon;
    engine::Ref<engine::Node> unbought, yardLock, topLevel;
};
