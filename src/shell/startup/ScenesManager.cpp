/*
 * Stores the wanted scene's name before it loads the loading screen, which reads it from
 * `CurrentScene`.
 */
#include "shell/startup/ScenesManager.h"

#include "data/Utils.h"
#include "engine/scene/World.h"

namespace Varnik {

void ScenesManager::LoadScene(std::string name) {
    CurrentScene = std::move(name);
    engine::World::Get().LoadScene(Utils::GetNameFromEnum(SceneName::Loading));
}

}  // namespace Varnik
