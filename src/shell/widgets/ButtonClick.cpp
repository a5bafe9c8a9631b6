/*
 * Gives a button a click sound and a short shrink-and-grow bounce, and runs its action when the
 * bounce completes. The latest tween is kept in a component on the button itself, which is how a
 * later press can tell that a bounce is still running.
 */
#include "shell/widgets/ButtonClick.h"

#include "engine/ui/Button.h"
#include "shell/SoundManager.h"

namespace Varnik::Utils {
namespace {

constexpr float kPressedScale = 0.9f;
constexpr float kHalfBounce = 0.05f;

/// Remembers a button's latest bounce.
struct Bounce : engine::Component {
    engine::Tween tween;
};

}  // namespace

engine::Tween ButtonClick(engine::Node& button, engine::Action action, Repeats repeats) {
    using namespace engine::tween;
    Bounce* known = button.Get<Bounce>();
    Bounce& bounce = known ? *known : button.Add<Bounce>();
    // An ignored press gets an empty tween back, and its action is dropped.
    if (repeats == Repeats::Ignored && bounce.tween.IsRunning()) return {};

    SoundManager::Instance->PlaySound("BtnClick");
    bounce.tween = Sequence(button, {Scale(button, kPressedScale, kHalfBounce), Scale(button, 1, kHalfBounce)});
    return bounce.tween.OnComplete(std::move(action));
}

void OnBouncingClick(engine::Node& button, engine::Action action, Repeats repeats) {
    // The handler keeps its own action and copies it for each press, so it can run many times.
    button.Require<engine::Button>().onClick +=
        {&button, [&button, action = std::move(action), repeats] { ButtonClick(button, action, repeats); }};
}

}  // namespace Varnik::Utils
