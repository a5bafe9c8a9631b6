/*
 * Tests claims against the player's state, and supplies the text, colour and dialog that tell of a
 * need.
 */
#include "panels/common/Needs.h"

#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "data/GroupLevel.h"
#include "data/Utils.h"
#include "shell/windows/DialogPanel.h"
#include "shell/windows/UIManagers.h"

using namespace Varnik;

namespace Needs {

// A claim below 1 passes before the player's prestige is even read.
bool HasPrestige(int claim) { return claim < 1 || BeanManager::Instance->GetPlayerPrestige() >= claim; }
bool HasLetter(int claim) { return claim < 1 || BeanManager::Instance->GetHadLetter(claim); }

bool HasDecoration(std::string_view claim) {
    const auto need = GroupLevel::ParseCondition(claim);
    // No parsed condition means no need. A higher level also serves: level 3 meets a need for 2.
    return !need || BeanManager::Instance->GetAdornLv(need->group) >= need->level;
}

// Looks the letter up without the below-1 test of HasLetter, so it is for real claims only.
Phrase LetterText(int claim) { return Phrase("key_xuyaoxinjian") + DataManager::Instance->GetLetter(claim).Name; }
engine::Color TextColor(bool isMet) { return Utils::HexToColor(isMet ? "#7C5246" : "#E0302A"); }

void AskForBackYard(std::string_view caller) {
    UIManagers::Instance->ShowWindow(caller, "DialogPanel", DialogPanel::Texts::Keys("提示,请先解锁脱发治疗中心"));
}

}  // namespace Needs
