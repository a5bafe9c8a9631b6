#include "demos/misc/rxnet.h"

#include <algorithm>
#include <memory>

void rxnet::WhenAll(const Done& allDone, const std::vector<Operation>& operations) {
    const auto completed = std::make_shared<std::vector<bool>>(operations.size());
    for (size_t i = 0; i < operations.size(); ++i) {
        if (!operations[i]) continue;
        operations[i]([completed, allDone, i] {
            (*completed)[i] = true;
            if (allDone && std::ranges::all_of(*completed, std::identity())) allDone();
        });
    }
}

void rxnet::WhenAll(Operation a, Operation b, const Done& allDone) { WhenAll(allDone, {std::move(a), std::move(b)}); }
