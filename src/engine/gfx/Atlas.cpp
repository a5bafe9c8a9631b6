#include "engine/gfx/Atlas.h"

#include <fstream>
#include <iomanip>

#include "engine/core/Fault.h"
#include "engine/gfx/AtlasFormat.h"

namespace engine {
namespace {

std::istream& operator>>(std::istream& in, Box& box) { return in >> box.min.x >> box.min.y >> box.max.x >> box.max.y; }

}  // namespace

Atlas::Atlas(const std::string& folder) : pageFile_(folder + "/" + atlas::kPageFile) {
    const std::string indexFile = folder + "/" + atlas::kIndexFile;
    std::ifstream in(indexFile);
    in >> rows_;
    rows_ += atlas::kGlyphRows;
    for (Picture read; in >> std::quoted(read.path) >> read.box >> read.ink >> read.uv >> read.slice[0] >>
                       read.slice[1] >> read.slice[2] >> read.slice[3] >> read.tiles;) {
        pictures_[read.path] = read;
    }
    white_ = Find(atlas::kWhite);
    if (!in.eof() || !white_) throw FatalError(indexFile + " is missing or damaged");
    for (auto& [path, picture] : pictures_) picture.grey = Find(path + atlas::kGreySuffix);
}

const Picture* Atlas::Find(std::string_view path) const {
    const auto found = pictures_.find(path);
    return found == pictures_.end() ? nullptr : &found->second;
}

const Picture* FindPicture(std::string_view path) { return Atlas::Get().Find(path); }

}  // namespace engine
