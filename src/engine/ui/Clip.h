#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// Cuts off the drawing and the presses of everything below its node at the node's rectangle.
class Clip final : public Widget {};

}  // namespace engine
