/*
 * Hooks the button's click at waking, so that a press asks `ScenesManager` for the test scene.
 */
#include "shell/startup/RunGame.h"

#include "data/Utils.h"
#include "engine/ui/Button.h"
#include "shell/startup/ScenesManager.h"

using namespace Varnik;

void RunGame::Awake() {
    node().Require<engine::Button>().onClick +=
        {this, [] { ScenesManager::Instance->LoadScene(Utils::GetNameFromEnum(SceneName::Test)); }};
}
