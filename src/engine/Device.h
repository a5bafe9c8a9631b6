#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Service.h"

namespace engine {

enum class Platform { Desktop, Android, iOS };

/// What the game believes that it runs on.
struct DeviceInfo {
    Platform platform = Platform::Desktop;
    /// As in "en_US".
    std::string locale = "en_US";
    /// In window pixels.
    Vec2 windowSize{720, 1280};
    /// The window pixels that notches and gesture bars take: left, top, right, bottom.
    Vec4 unsafeInsets{};
};

class Device : public Service<Device>, public DeviceInfo {
public:
    explicit Device(DeviceInfo info = {}) : DeviceInfo(std::move(info)) {}
};

}  // namespace engine
