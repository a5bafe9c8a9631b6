#pragma once

#include <string>

#include "engine/core/Service.h"
#include "engine/core/Strings.h"
#include "engine/gfx/Picture.h"

namespace engine {

/// The index of the baked pictures. Their pixels stay on disk until a renderer wants them.
class Atlas : public Service<Atlas> {
public:
    explicit Atlas(const std::string& folder);

    const Picture* Find(std::string_view path) const;
    const Picture& White() const { return *white_; }

    const std::string& PageFile() const { return pageFile_; }
    /// The height of the texture, glyphs included.
    int Rows() const { return rows_; }

private:
    StringMap<Picture> pictures_;
    const Picture* white_ = nullptr;
    std::string pageFile_;
    int rows_ = 0;
};

}  // namespace engine
