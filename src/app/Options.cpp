#include "app/Options.h"

#include <CLI/CLI.hpp>

namespace {

constexpr int kLeastSide = 100, kGreatestSide = 8192;

engine::Vec2 ParseSize(const std::string& text) {
    std::istringstream in(text);
    int width = 0, height = 0;
    char by = 0;
    if (!(in >> width >> by >> height) || by != 'x' || !in.eof() || std::min(width, height) < kLeastSide ||
        std::max(width, height) > kGreatestSide)
        throw CLI::ValidationError("--size", "expected a width and a height from 100 to 8192, as in 720x1280");
    return {width, height};
}

}  // namespace

void Options::AddTo(CLI::App& parser) {
    using engine::Platform;
    static const std::map<std::string, Platform> kPlatforms{
        {"desktop", Platform::Desktop}, {"android", Platform::Android}, {"ios", Platform::iOS}};

    parser.add_option("--save", config.saveFolder, "Keep the save in this folder")
        ->type_name("DIR")
        ->check([](const std::string& folder) { return folder.empty() ? "the save folder must be named" : ""; });
    parser
        .add_option_function<std::string>(
            "--platform", [this](const std::string& name) { config.device.platform = kPlatforms.at(name); },
            "What the game believes it runs on; on a phone the mouse is a finger")
        ->check(CLI::IsMember(kPlatforms));
    parser.add_option("--locale", config.device.locale, "The device's locale, as in en_US")->type_name("NAME");
    parser
        .add_option_function<std::string>(
            "--size", [this](const std::string& text) { size = config.device.windowSize = ParseSize(text); },
            "The window's size, as in 720x1280")
        ->type_name("WxH");
    parser.add_option("--seed", config.seed, "Make chance repeatable")->type_name("N");
    parser.add_flag("--debug", launch.debug, "Show the debug panel and skip reward videos");
}
