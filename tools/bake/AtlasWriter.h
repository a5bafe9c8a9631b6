#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "bake/Raster.h"

namespace bake {

/// Writes the index and the texels of the pictures, given by path, into `folder`.
void WriteAtlas(const std::map<std::string, Raster>& pictures, const std::filesystem::path& folder);

}  // namespace bake
