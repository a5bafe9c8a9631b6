#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Service.h"

namespace engine {

/// The whole content of a file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

/// The folder of packaged files: tables, scenes, templates, rigs and sounds.
class Assets : public Service<Assets> {
public:
    explicit Assets(std::string folder) : folder_(std::move(folder)) {}

    /// Where "Datas/Hair.json" is on disk.
    static std::string PathOf(std::string_view name) { return Get().folder_ + "/" + std::string(name); }
    static std::optional<std::string> Read(std::string_view name) { return ReadFile(PathOf(name)); }

private:
    std::string folder_;
};

}  // namespace engine
