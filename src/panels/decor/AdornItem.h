#pragma once

#include "panels/common/ListEntry.h"

struct Adorn;

/// A decoration's card in the list: its level, what it does, and the price of the next level.
class AdornItem : public ListEntry {
public:
    /// Shows the row's group at its saved level.
    void SetData(const ::Adorn& row);
    void Refill() override { SetData(*Adorn); }
    void RefreshBadge() override;

    const ::Adorn* Adorn = nullptr;

private:
    void OnChosen() override;
    bool WaitsForBackYard() const;
};
