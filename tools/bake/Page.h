#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "bake/Raster.h"

namespace bake {

/// Packs the pictures, given by path, and writes the atlas's page and index into `folder`.
void WritePage(const std::map<std::string, Raster>& pictures, const std::filesystem::path& folder);

}  // namespace bake
