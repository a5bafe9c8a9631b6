#pragma once

#include <cstddef>

namespace engine {

/// Nodes and components each begin a cache line, so that what a frame reads of one lies in a single line: with
/// thousands of them, the lines that a frame touches are most of its cost.
inline constexpr size_t kCacheLine = 64;

/// Memory for nodes and components, in cells of whole cache lines. They come and go by the thousand, as a list fills
/// or a scene ends, and the allocator's blocks that begin a line cost several times its plain ones. A freed cell is
/// kept for the next of its size. Like everything that a handle can point at, they are made on the main thread only.
namespace cells {

void* Take(size_t size);
void Give(void* cell, size_t size);

}  // namespace cells

}  // namespace engine
