/*
 * Loads the index of the baked pictures at once and their texels only on demand, either straight
 * from disk with `ReadTexels` or ahead of time on a second thread. A picture asked for with
 * `Prepare` waits in `toPrepare_`, is in hand while the thread reads and halves it outside the
 * lock, and then lies in `prepared_` until it is taken, forgotten or pushed out by newer ones. The
 * mutex guards that passage; the index and the offsets are fixed once the constructor ends, so
 * both threads read them without it.
 */
#include "engine/gfx/Atlas.h"

#include <lz4.h>

#include <algorithm>
#include <cstring>
#include <iomanip>

#include "engine/core/Fault.h"
#include "engine/gfx/AtlasFormat.h"

namespace engine {
namespace {

std::istream& operator>>(std::istream& in, Box& box) { return in >> box.min.x >> box.min.y >> box.max.x >> box.max.y; }

/// Of two texels side by side and the two below them. Every other channel is summed at once, in 16 bits each.
void AverageOfFour(const uint8_t* upper, const uint8_t* lower, uint8_t* out) {
    constexpr uint64_t kEveryOther = 0x00FF00FF00FF00FF;
    uint64_t above = 0, below = 0;
    std::memcpy(&above, upper, sizeof above);
    std::memcpy(&below, lower, sizeof below);
    const auto average = [&](int shift) {
        // Each 16-bit lane sums to at most 4 * 255 + 2 = 1022, so none spills into the next. The 2
        // rounds to nearest: 10, 11, 12 and 14 give 49 >> 2 = 12. The mask then removes the bits
        // that the shift brought down from the lane above.
        const uint64_t columns = (above >> shift & kEveryOther) + (below >> shift & kEveryOther);
        return static_cast<uint32_t>((columns + (columns >> 32) + 0x00020002) >> 2 & kEveryOther) << shift;
    };
    const uint32_t texel = average(0) | average(8);
    std::memcpy(out, &texel, sizeof texel);
}

size_t BytesOf(const Texels& texels) { return texels.rgba.size() + texels.halfSize.size(); }

}  // namespace

void MakeHalfSize(const std::vector<uint8_t>& rgba, int width, int height, std::vector<uint8_t>& halfSize) {
    using atlas::kBytesPerTexel;
    const bool inPlace = &rgba == &halfSize;
    if (!inPlace) halfSize.resize(rgba.size() / 4);
    // In place, a texel is written only after the four that it comes from have been read.
    const int pitch = width * kBytesPerTexel;
    uint8_t* out = halfSize.data();
    for (int y = 0; y < height; y += 2) {
        const uint8_t* const row = &rgba[y * pitch];
        // The step is two texels and the end is tested with `!=`, so an odd width would run past
        // it.
        for (const uint8_t* in = row; in != row + pitch; in += 2 * kBytesPerTexel, out += kBytesPerTexel)
            AverageOfFour(in, in + pitch, out);
    }
}

Atlas::Atlas(const std::string& folder)
    : pixelPath_(folder + "/" + atlas::kPixelFile), reader_{std::ifstream(pixelPath_, std::ios::binary)} {
    const std::string indexFile = folder + "/" + atlas::kIndexFile;
    std::ifstream in(indexFile);
    std::streamoff bytes = 0;
    for (Picture read; in >> std::quoted(read.path) >> read.box >> read.ink >> read.slice[0] >> read.slice[1] >>
                       read.slice[2] >> read.slice[3] >> read.tiles >> read.texelWidth >> read.texelHeight >> bytes;
         ++read.number) {
        pictures_[read.path] = read;
        // Holds one entry more than there are pictures: sizes of 100 and 50 give 0, 100, 150, and
        // the second picture spans 100 to 150.
        offsets_.push_back(offsets_.back() + bytes);
    }
    white_ = Find(atlas::kWhite);
    if (!in.eof() || !white_) throw FatalError(indexFile + " is missing or damaged");
    // Linked once all are read, as a twin may come after its picture in the index; without a twin,
    // `grey` is null.
    for (auto& [path, picture] : pictures_) picture.grey = Find(path + atlas::kGreySuffix);
}

// `preparer_` is declared last and so is destroyed first: it asks the thread to stop and joins it
// while the mutex and the queues still exist.
Atlas::~Atlas() = default;

const Picture* Atlas::Find(std::string_view path) const {
    const auto found = pictures_.find(path);
    return found == pictures_.end() ? nullptr : &found->second;
}

void Atlas::ReadTexels(const Picture& picture, std::vector<uint8_t>& rgba) { Read(picture, reader_, rgba); }

// `reader` brings its own file and buffer, so that the preparing thread and `ReadTexels` never
// share a file position.
void Atlas::Read(const Picture& picture, Reader& reader, std::vector<uint8_t>& rgba) const {
    const std::streamoff begin = offsets_[picture.number], size = offsets_[picture.number + 1] - begin;
    const int unpackedSize = picture.texelWidth * picture.texelHeight * atlas::kBytesPerTexel;
    reader.packed.resize(size);
    rgba.resize(unpackedSize);
    if (!reader.file.seekg(begin).read(reader.packed.data(), size) ||
        LZ4_decompress_safe(reader.packed.data(), reinterpret_cast<char*>(rgba.data()), static_cast<int>(size),
                            unpackedSize) != unpackedSize)
        throw FatalError(pixelPath_ + " is missing or damaged");
}

void Atlas::Prepare(const Picture& picture) {
    const std::scoped_lock lock(mutex_);
    if (&picture == inHand_) inHandWanted_ = true;
    if (&picture == inHand_ || prepared_.contains(&picture) ||
        std::ranges::find(toPrepare_, &picture) != toPrepare_.end())
        return;
    toPrepare_.push_back(&picture);
    BeginPreparing();
}

void Atlas::Expect(const Picture& picture) {
    // Must come before the lock, which `Prepare` takes itself and which one thread can't take
    // twice.
    Prepare(picture);
    const std::scoped_lock lock(mutex_);
    expected_.insert(&picture);
}

void Atlas::NoteDrawing() {
    if (isDrawn_) return;
    const std::scoped_lock lock(mutex_);
    isDrawn_ = true;
    BeginPreparing();
}

void Atlas::BeginPreparing() {
    if (!isDrawn_ || toPrepare_.empty()) return;
    if (!preparer_.joinable()) preparer_ = std::jthread([this](std::stop_token stop) { PrepareInTurn(stop); });
    changed_.notify_all();
}

void Atlas::Forget(const Picture& picture) {
    const std::scoped_lock lock(mutex_);
    if (&picture == inHand_) inHandWanted_ = false;
    std::erase(toPrepare_, &picture);
    expected_.erase(&picture);
    if (const auto found = prepared_.find(&picture); found != prepared_.end()) Drop(found);
}

bool Atlas::TakePrepared(const Picture& picture, Texels& texels) {
    const std::scoped_lock lock(mutex_);
    const auto found = prepared_.find(&picture);
    if (found == prepared_.end()) return false;
    // Counted off before the swap, which leaves the caller's old buffers in the entry, to be freed
    // with it.
    preparedBytes_ -= BytesOf(found->second);
    std::swap(texels, found->second);
    prepared_.erase(found);
    expected_.erase(&picture);
    std::erase(preparedInTurn_, &picture);
    return true;
}

bool Atlas::CopyPrepared(const Picture& picture, Texels& texels) {
    const std::scoped_lock lock(mutex_);
    const auto found = prepared_.find(&picture);
    if (found == prepared_.end()) return false;
    texels.rgba.assign(found->second.rgba.begin(), found->second.rgba.end());
    texels.halfSize.assign(found->second.halfSize.begin(), found->second.halfSize.end());
    return true;
}

void Atlas::ListExpected(std::vector<const Picture*>& pictures) {
    pictures.clear();
    const std::scoped_lock lock(mutex_);
    if (expected_.empty()) return;
    for (const Picture* picture : preparedInTurn_) {
        if (expected_.contains(picture)) pictures.push_back(picture);
    }
}

void Atlas::Drop(std::unordered_map<const Picture*, Texels>::iterator prepared) {
    preparedBytes_ -= BytesOf(prepared->second);
    std::erase(preparedInTurn_, prepared->first);
    prepared_.erase(prepared);
}

void Atlas::FinishPreparing() {
    std::unique_lock lock(mutex_);
    // Until the game is drawn the queue isn't worked on, so waiting for it to empty could go on
    // for ever.
    changed_.wait(lock, [&] { return (toPrepare_.empty() || !isDrawn_) && !inHand_; });
}

void Atlas::PrepareInTurn(std::stop_token stop) {
    Reader reader{std::ifstream(pixelPath_, std::ios::binary)};
    std::unique_lock lock(mutex_);
    // What is still asked for at the end is dropped.
    while (changed_.wait(lock, stop, [&] { return !toPrepare_.empty(); }) && !stop.stop_requested()) {
        const Picture& picture = *toPrepare_.front();
        toPrepare_.pop_front();
        // Set under the same lock as the removal from the queue, so that `Prepare` finds the
        // picture in one place or the other and doesn't queue it twice.
        inHand_ = &picture;
        inHandWanted_ = true;
        lock.unlock();
        Texels texels;
        try {
            Read(picture, reader, texels.rgba);
            MakeHalfSize(texels.rgba, picture.texelWidth, picture.texelHeight, texels.halfSize);
        } catch (const FatalError&) {
            // The frame that draws it will read it, and report the damage.
            texels = {};
        }
        lock.lock();
        // Texels over the limit by themselves are refused, so the loop below ends at the latest
        // when only the new ones are left. A picture as large as a page takes 1360 * 1536 * 4
        // bytes and a quarter more, 10,444,800 of the 16,777,216 allowed, so two such are never
        // kept together.
        if (inHandWanted_ && !texels.rgba.empty() && BytesOf(texels) <= kPreparedBytes) {
            preparedBytes_ += BytesOf(texels);
            prepared_[&picture] = std::move(texels);
            preparedInTurn_.push_back(&picture);
            while (preparedBytes_ > kPreparedBytes) Drop(prepared_.find(preparedInTurn_.front()));
        }
        inHand_ = nullptr;
        changed_.notify_all();
    }
}

const Picture* FindPicture(std::string_view path) { return Atlas::Get().Find(path); }

}  // namespace engine
