#include "engine/store/WalLog.h"

#include <cstdint>

namespace engine {
namespace {

constexpr size_t kHeaderSize = 32;
constexpr size_t kFrameHeaderSize = 24;
constexpr uint32_t kMagic = 0x377f0682;  // Its lowest bit says that the checksums read big-endian words.
constexpr uint32_t kLeastPage = 512, kGreatestPage = 65536;

uint32_t BigEndian(std::string_view bytes, size_t at) {
    uint32_t word = 0;
    for (size_t i = 0; i < 4; ++i) word = word << 8 | static_cast<uint8_t>(bytes[at + i]);
    return word;
}

uint32_t LittleEndian(std::string_view bytes, size_t at) {
    uint32_t word = 0;
    for (size_t i = 4; i-- > 0;) word = word << 8 | static_cast<uint8_t>(bytes[at + i]);
    return word;
}

struct Checksum {
    uint32_t first = 0;
    uint32_t second = 0;

    bool operator==(const Checksum&) const = default;
};

/// The running checksum of the format: each pair of words is added to both halves in turn.
Checksum Add(Checksum sum, std::string_view bytes, bool isBigEndian) {
    for (size_t at = 0; at + 8 <= bytes.size(); at += 8) {
        sum.first += (isBigEndian ? BigEndian(bytes, at) : LittleEndian(bytes, at)) + sum.second;
        sum.second += (isBigEndian ? BigEndian(bytes, at + 4) : LittleEndian(bytes, at + 4)) + sum.first;
    }
    return sum;
}

Checksum Stored(std::string_view bytes, size_t at) { return {BigEndian(bytes, at), BigEndian(bytes, at + 4)}; }

}  // namespace

WalLog::Walk WalLog::Check() const {
    Walk walk;
    if (bytes_.size() < kHeaderSize) {
        walk.headerFault = "is shorter than its header";
        return walk;
    }
    const uint32_t magic = BigEndian(bytes_, 0);
    const uint32_t pageSize = BigEndian(bytes_, 8);
    const bool isBigEndian = magic & 1;
    if ((magic & ~1u) != kMagic || pageSize < kLeastPage || pageSize > kGreatestPage || (pageSize & (pageSize - 1))) {
        walk.headerFault = "has no header";
        return walk;
    }
    Checksum sum = Add({}, bytes_.substr(0, kHeaderSize - 8), isBigEndian);
    if (sum != Stored(bytes_, kHeaderSize - 8)) {
        walk.headerFault = "has a header that does not check";
        return walk;
    }

    // A frame that carries other salts was left from before the log last began again, and ends it; the log begins
    // again from its first frame, so one that comes before a frame with the log's own salts is damaged.
    const std::string_view salts = bytes_.substr(16, 8);
    const size_t frameSize = kFrameHeaderSize + pageSize;
    const auto isOwn = [&](size_t at) { return bytes_.substr(at + 8, 8) == salts; };
    size_t ownEnd = kHeaderSize;
    for (size_t at = kHeaderSize; at + frameSize <= bytes_.size(); at += frameSize) {
        if (isOwn(at)) ownEnd = at + frameSize;
    }
    bool isBroken = false;
    for (size_t at = kHeaderSize; at + frameSize <= bytes_.size(); at += frameSize) {
        const std::string_view frame = bytes_.substr(at, frameSize);
        if (!isOwn(at)) {
            if (at >= ownEnd) break;
            isBroken = true;
            continue;
        }
        if (isBroken) {
            ++walk.framesPassedOver;
            continue;
        }
        const Checksum next =
            Add(Add(sum, frame.substr(0, 8), isBigEndian), frame.substr(kFrameHeaderSize), isBigEndian);
        if (next != Stored(frame, 16) || BigEndian(frame, 0) == 0) {
            isBroken = true;
            continue;
        }
        sum = next;
        ++walk.soundFrames;
    }
    return walk;
}

}  // namespace engine
