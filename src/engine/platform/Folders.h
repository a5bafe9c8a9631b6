#pragma once

#include <string>

namespace engine {

/// Where a folder that ships with the game is ("assets", "baked"): beside the program, as in the build folder, or
/// else where installing puts it.
std::string ShippedFolder(const std::string& name);

/// The game's own folder among the user's data, made if need be.
std::string UserDataFolder(const std::string& game);

/// The user's first choice, as in "en_US".
std::string SystemLocale();

}  // namespace engine
