#pragma once

#include <cstddef>

#include "engine/core/Cells.h"

namespace engine {

/// Asks for the memory of `object` ahead of its use, in a loop over thousands of objects that lie far apart, such as
/// the nodes and components of a long list: a few steps ahead of the loop, so that the next is there when it is met.
template <class T>
void Prefetch(const T* object) {
    if (!object) return;
    const char* bytes = reinterpret_cast<const char*>(object);
    for (size_t offset = 0; offset < sizeof(T); offset += kCacheLine) __builtin_prefetch(bytes + offset);
}

}  // namespace engine
