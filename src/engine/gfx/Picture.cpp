/*
 * Knows no pictures, so a lookup gives null whatever the path.
 */
#include "engine/gfx/Picture.h"

namespace engine {

const Picture* FindPicture(std::string_view) { return nullptr; }

}  // namespace engine
