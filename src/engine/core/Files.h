#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Service.h"

namespace engine {

/// The whole content of a file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

/// The folder of packaged files: tables, scenes, templates, rigs and sounds.
class Assets : public Service<Assets> {
public:
    explicit Assets(std::string folder) : folder_(std::move(folder)) {}

    /// Where "Datas/Hair.json" is on disk.
    static std::string PathOf(std::string_view name);
    static std::optional<std::string> Read(std::string_view name) { return ReadFile(PathOf(name)); }

    /// From now on a file in `folder` is read in place of the one of its name in the packaged `subfolder` ("Datas").
    void Override(std::string subfolder, std::string folder) {
        overrides_.push_back({std::move(subfolder) + "/", std::move(folder) + "/"});
    }

private:
    struct Replacement {
        std::string prefix;
        std::string folder;
    };

    std::string folder_;
    std::vector<Replacement> overrides_;
};

}  // namespace engine
