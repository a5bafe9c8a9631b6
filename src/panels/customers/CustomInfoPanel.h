#pragma once

#include "panels/customers/CustomerCard.h"
#include "shell/widgets/Phrase.h"

/// A customer type's page in the collection: its skill, its favourite styles and what it takes to draw it in.
class CustomInfoPanel : public CustomerCard {
    void UpdateUI() override;
    void OnRewardTaken() override;

    /// Shows a row of "Infotmation" with `text` on its node `label`, or hides the row when there is nothing to say.
    void ShowFact(std::string_view row, std::string_view label, const Varnik::Phrase& text);
};
