#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

/// Joins operations that report their end through a callback. As a component it does nothing.
class rxnet : public engine::Component {
public:
    using Done = std::function<void()>;
    using Operation = std::function<void(Done)>;

    /// Starts the operations in order. `allDone` runs at every completion that finds them all complete. An empty
    /// operation is not started and never completes.
    static void WhenAll(const Done& allDone, const std::vector<Operation>& operations);
    static void WhenAll(Operation a, Operation b, const Done& allDone);
};
