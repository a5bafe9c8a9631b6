#include "engine/gfx/Atlas.h"

#include <lz4.h>

#include <iomanip>

#include "engine/core/Fault.h"
#include "engine/gfx/AtlasFormat.h"

namespace engine {
namespace {

std::istream& operator>>(std::istream& in, Box& box) { return in >> box.min.x >> box.min.y >> box.max.x >> box.max.y; }

}  // namespace

Atlas::Atlas(const std::string& folder)
    : pixelPath_(folder + "/" + atlas::kPixelFile), pixelFile_(pixelPath_, std::ios::binary) {
    const std::string indexFile = folder + "/" + atlas::kIndexFile;
    std::ifstream in(indexFile);
    std::streamoff bytes = 0;
    for (Picture read; in >> std::quoted(read.path) >> read.box >> read.ink >> read.slice[0] >> read.slice[1] >>
                       read.slice[2] >> read.slice[3] >> read.tiles >> read.texelWidth >> read.texelHeight >> bytes;
         ++read.number) {
        pictures_[read.path] = read;
        offsets_.push_back(offsets_.back() + bytes);
    }
    white_ = Find(atlas::kWhite);
    if (!in.eof() || !white_) throw FatalError(indexFile + " is missing or damaged");
    for (auto& [path, picture] : pictures_) picture.grey = Find(path + atlas::kGreySuffix);
}

const Picture* Atlas::Find(std::string_view path) const {
    const auto found = pictures_.find(path);
    return found == pictures_.end() ? nullptr : &found->second;
}

void Atlas::ReadTexels(const Picture& picture, std::vector<uint8_t>& rgba) {
    const std::streamoff begin = offsets_[picture.number], size = offsets_[picture.number + 1] - begin;
    const int unpackedSize = picture.texelWidth * picture.texelHeight * atlas::kBytesPerTexel;
    packed_.resize(size);
    rgba.resize(unpackedSize);
    if (!pixelFile_.seekg(begin).read(packed_.data(), size) ||
        LZ4_decompress_safe(packed_.data(), reinterpret_cast<char*>(rgba.data()), static_cast<int>(size),
                            unpackedSize) != unpackedSize)
        throw FatalError(pixelPath_ + " is missing or damaged");
}

const Picture* FindPicture(std::string_view path) { return Atlas::Get().Find(path); }

}  // namespace engine
