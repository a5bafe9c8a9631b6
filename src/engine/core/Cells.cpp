#include "engine/core/Cells.h"

#include <array>
#include <new>
#include <utility>

namespace engine::cells {
namespace {

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer then watches each block on its own, and sees a cell used after it was freed.
constexpr size_t kLargestCell = 0;
#else
constexpr size_t kLargestCell = 16 * kCacheLine;
#endif
constexpr size_t kSlabSize = 64 * 1024;

struct FreeCell {
    FreeCell* next;
};

/// The freed cells of each size, and the rest of the slab that new ones are cut from. Slabs are never given back.
struct CellStore {
    std::array<FreeCell*, kLargestCell / kCacheLine> freed{};
    char* cut = nullptr;
    size_t left = 0;
};

CellStore& Store() {
    static CellStore& store = *new CellStore;  // Never destroyed, as a node may outlive the statics.
    return store;
}

size_t LinesIn(size_t size) { return (size + kCacheLine - 1) / kCacheLine; }

}  // namespace

void* Take(size_t size) {
    if (size > kLargestCell) return ::operator new (size, std::align_val_t{kCacheLine});
    CellStore& store = Store();
    FreeCell*& freed = store.freed[LinesIn(size) - 1];
    if (freed) return std::exchange(freed, freed->next);

    const size_t bytes = LinesIn(size) * kCacheLine;
    if (store.left < bytes) {
        store.cut = static_cast<char*>(::operator new (kSlabSize, std::align_val_t{kCacheLine}));
        store.left = kSlabSize;
    }
    store.left -= bytes;
    return std::exchange(store.cut, store.cut + bytes);
}

void Give(void* cell, size_t size) {
    if (size > kLargestCell) return ::operator delete (cell, size, std::align_val_t{kCacheLine});
    FreeCell*& freed = Store().freed[LinesIn(size) - 1];
    freed = new (cell) FreeCell{freed};
}

}  // namespace engine::cells
