/*
 * Reads whole files and turns asset names into paths on disk.
 */
#include "engine/core/Files.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

std::optional<std::string> ReadFile(const std::string& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

std::string Assets::PathOf(std::string_view name) {
    // The earliest override whose file exists wins; otherwise the packaged path is returned
    // unchecked. With "Datas/" mapped to "mods/", "Datas/Hair.json" becomes "mods/Hair.json".
    for (const auto& [prefix, folder] : Get().overrides_) {
        if (!name.starts_with(prefix)) continue;
        std::string path = folder + std::string(name.substr(prefix.size()));
        if (std::filesystem::exists(path)) return path;
    }
    return Get().folder_ + "/" + std::string(name);
}

}  // namespace engine
