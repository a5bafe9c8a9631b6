#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Service.h"
#include "engine/core/Strings.h"
#include "engine/gfx/Picture.h"

namespace engine {

/// The baked pictures. Only their index is held; the texels stay on disk until a renderer wants them.
class Atlas : public Service<Atlas> {
public:
    explicit Atlas(const std::string& folder);

    const Picture* Find(std::string_view path) const;
    const Picture& White() const { return *white_; }

    /// Replaces `rgba` with the picture's texels, padding included, top row first.
    void ReadTexels(const Picture& picture, std::vector<uint8_t>& rgba);

private:
    StringMap<Picture> pictures_;
    const Picture* white_ = nullptr;
    std::string pixelPath_;
    std::ifstream pixelFile_;
    std::vector<std::streamoff> offsets_{0};
    std::vector<char> packed_;
};

}  // namespace engine
