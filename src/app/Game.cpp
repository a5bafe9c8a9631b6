#include "app/Game.h"

#include "app/components/Components.h"
#include "data/Utils.h"
#include "engine/scene/World.h"
#include "engine/store/Preferences.h"
#include "shell/startup/ScenesManager.h"

namespace {

engine::ComponentRegistry GameComponents() {
    engine::ComponentRegistry registry;
    AddShellComponents(registry);
    AddShopComponents(registry);
    AddPanelComponents(registry);
    AddDemoComponents(registry);
    return registry;
}

}  // namespace

Game::Game(const engine::AppConfig& config, LaunchOptions options)
    : launch_(std::move(options)), app_(config, GameComponents()) {
    engine::World::Get().LoadScene(Varnik::Utils::GetNameFromEnum(SceneName::Start));
    app_.Tick();
}

bool Game::Quit() {
    engine::World::Get().Clear();
    return engine::Preferences::Get().Close();
}

void Game::Crash() {
    engine::Preferences::Get().Abandon();
    engine::World::Get().Clear(/*withHooks=*/false);
}
