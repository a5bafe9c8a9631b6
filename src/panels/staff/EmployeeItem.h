#pragma once

#include "panels/common/ListEntry.h"

struct Employee;

namespace engine {
class Image;
}

namespace Varnik {
class ImageText;
class Multilingual;
}  // namespace Varnik

/// A staff group's card in the list: its level and shift, and the price of the next step or the wait for it.
class EmployeeItem : public ListEntry {
public:
    void SetData(const Employee& row);
    void Refill() override { SetData(*CurrEmployee); }
    void RefreshBadge() override;

private:
    void Awake() override;
    void OnChosen() override;

    engine::Ref<engine::Image> Icon, Progress;
    engine::Ref<Varnik::Multilingual> Name, Unlock, UpdateTime, level;
    engine::Ref<Varnik::ImageText> Cost;
    engine::Ref<engine::Node> Lock, Rest, Work, ProgressBg, topLevel, watchToUnlock;
    const Employee* CurrEmployee = nullptr;
};
