/*
 * Adds a fixed amount of silver or prestige to the player state for each matching message, and
 * ignores other names. Start leaves the node active only while the game's debug flag is set.
 */
#include "demos/debug/DebugConsole.h"

#include "data/BeanManager.h"
#include "shell/startup/GameManager.h"

using namespace Varnik;

namespace {

constexpr int kSilverPerTap = 999'999;
constexpr int kPrestigePerTap = 999;

}  // namespace

void DebugConsole::AddMoney() { BeanManager::Instance->AddPlayerSilver(kSilverPerTap); }

void DebugConsole::Addprestige() { BeanManager::Instance->AddPlayerPrestige(kPrestigePerTap); }

void DebugConsole::Start() { node().SetActive(GameManager::Instance->IsDebug); }

void DebugConsole::OnMessage(std::string_view name, std::string_view) {
    if (name == "AddMoney") AddMoney();
    if (name == "Addprestige") Addprestige();
}
