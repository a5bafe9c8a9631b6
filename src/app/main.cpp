#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <random>

#include "app/Game.h"
#include "app/Options.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/platform/Folders.h"

namespace {

constexpr const char* kTitle = "Corner Barbershop";

/// False when the last save failed.
bool Play(Options& options) {
    engine::DesktopWindow window(kTitle, options.size);
    engine::AppConfig& config = options.config;
    config.device.windowSize = window.Size();
    config.assetsFolder = engine::ShippedFolder("assets");
    if (config.saveFolder.empty()) config.saveFolder = engine::UserDataFolder("corner-barbershop");

    Game game(config, options.launch);
    window.SetIcon("Textures/AppIcon");
    window.Run(game.App());
    return game.Quit();
}

}  // namespace

int main(int argc, char** argv) {
    try {
        Options options;
        options.config.seed = std::random_device{}();
        options.config.device.locale = engine::SystemLocale();
        CLI::App parser(fmt::format("{}: run a little barber and beauty shop.", kTitle));
        options.AddTo(parser);
        CLI11_PARSE(parser, argc, argv);
        return Play(options) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& fault) {
        fmt::print(stderr, "barbershop: {}\n", fault.what());
        engine::ShowFailure(kTitle, fault.what());
        return EXIT_FAILURE;
    }
}
