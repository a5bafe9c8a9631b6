/*
 * Runs an engine on one temporary folder, feeding it generated scene files and stepping it by
 * ticks.
 */
#include "support/EngineTest.h"

namespace testing {

EngineTest::EngineTest(engine::ComponentRegistry components) {
    engine::AppConfig config;
    config.assetsFolder = folder.Path();
    config.saveFolder = folder.Path();
    config.simulatedStart = engine::DateTime{engine::kUnixEpoch};
    app.emplace(config, std::move(components));
}

void EngineTest::Load(std::string_view nodes) {
    // Counting up first gives Scene1, Scene2 and so on, so no load overwrites an earlier scene's
    // file.
    const std::string name = fmt::format("Scene{}", ++sceneCount_);
    folder.Write("Scenes/" + name + ".xml", fmt::format("<Scene>{}</Scene>", nodes));
    engine::World::Get().LoadScene(name);
    Frames(1);
}

void EngineTest::Frames(int64_t count) {
    while (count-- > 0) app->Tick();
}

}  // namespace testing
