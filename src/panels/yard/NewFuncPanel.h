#pragma once

#include "data/Codes.h"
#include "shell/windows/Windows.h"

class BackYardLock;

namespace Varnik {
class Multilingual;
}

/// Sells the back yard. Its argument is a `Ref` to the lock that is to open, or nothing.
class NewFuncPanel : public Varnik::Windows {
public:
    /// The back yard's row in the `UnlockFunc` table.
    static constexpr int BALDNESS = UnlockFuncId::BackYard;

private:
    void Init() override;
    void UpdateUI() override;
    void Unlock();

    engine::Ref<engine::Button> confirm;
    engine::Ref<Varnik::Multilingual> confirmTxt, unlockNeedNum;
    engine::Ref<engine::Image> confirmImg;
    engine::Ref<engine::Node> confirmDisable, unlockNeed;
    engine::Ref<BackYardLock> backYardLock;
};
