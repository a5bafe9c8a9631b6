#pragma once

#include <cstdint>

namespace bench {

/// How often this thread has called `operator new`.
int64_t AllocationCount();

}  // namespace bench
