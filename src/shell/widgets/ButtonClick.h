#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"
#include "engine/time/Tween.h"

namespace Varnik::Utils {

/// What a press does while the button still bounces from the last one.
enum class Repeats { Ignored, Counted };

/// Clicks, bounces the button for 0.1 s and then runs `action`.
engine::Tween ButtonClick(engine::Node& button, engine::Action action, Repeats repeats = Repeats::Ignored);

/// Makes every press of the `Button` on that node go through `ButtonClick`.
void OnBouncingClick(engine::Node& button, engine::Action action, Repeats repeats = Repeats::Ignored);

}  // namespace Varnik::Utils
