#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Reflect.h"
#include "engine/gfx/Picture.h"
#include "engine/scene/Prefab.h"
#include "engine/time/Clock.h"
#include "engine/time/Tween.h"

namespace engine {
class Graphic;
}

/// Small things that every part of the game uses. `ButtonClick`, which needs sound, is in shell/widgets/ButtonClick.h.
namespace Varnik::Utils {

inline constexpr float DoWinDuration = 0.15f;
inline constexpr float DoScaleDuration = 0.15f;

/// 999 stays "999"; 1234 becomes "1.234K", and so on through M, B, T, q and Q, with the decimal mark of the device's
/// locale ("1,234K" in German).
std::string BigNumberToString(int64_t number);

/// A number with a fraction in the general form of a single-precision float, seven figures at most, with the decimal
/// mark of the device's locale: 2.5 is "2,5" in German, and twelve million is "1.2E+07".
std::string FractionToString(float number);

/// "26:05:09": the total hours, and never a negative time. The second that has begun counts, so that "00:00:00" shows
/// only once the time is up.
std::string CountdownToString(engine::TimeSpan remaining);

/// The once-a-second beat on which a countdown is written again. It keeps what a beat overran by, so that the beats
/// stay a second apart and no second of the countdown is skipped.
class SecondBeat {
public:
    /// `isDue` makes the first frame a beat.
    explicit SecondBeat(bool isDue = false) : elapsed_(isDue ? 1 : 0) {}

    /// Counts a frame; true when it is a beat. A countdown written out of turn in between keeps the beat, since it
    /// shows the same time as the beat would.
    bool Tick();

private:
    float elapsed_;
};

template <class E>
std::string GetNameFromEnum(E value) {
    return std::string(engine::EnumName(value));
}

/// The `T` at `path` below `root`, or null. Where it must exist, `Node::Require` says more when it does not.
template <class T>
T* Find(const engine::Node* root, std::string_view path) {
    return root ? root->Find<T>(path) : nullptr;
}

/// The packaged picture or template at `path`, or nothing.
template <class T>
auto GetRes(std::string_view path) {
    if constexpr (std::is_same_v<T, engine::Picture>) {
        return engine::FindPicture(path);
    } else {
        return T(path);
    }
}

engine::Color HexToColor(std::string_view hex);

/// Switches the node on and springs it to full size.
engine::Tween PopShowWindow(engine::Node& node, engine::Action action = {});
/// Shrinks the node and switches it off.
engine::Tween PopHideWindow(engine::Node& node, engine::Action action = {});
engine::Tween ScaleIn(engine::Node& node, engine::Action action = {});
engine::Tween ScaleOut(engine::Node& node, engine::Action action = {});
engine::Tween FadeIn(engine::Graphic& image, float endValue, engine::Action action = {});
engine::Tween FadeOut(engine::Graphic& image, float endValue, engine::Action action = {});

/// False only in an editor, of which this game has none.
inline bool IsPhone() { return true; }
/// Four bytes from the system's cryptographic source; the only chance that the seed does not decide.
int32_t GetRandomSpeed();

}  // namespace Varnik::Utils

/// A value with the time at which it was noted.
template <class T>
struct TimeStamp {
    T Value{};
    engine::DateTime ts{};

    void SetTimeStamp(engine::DateTime dt) { ts = dt; }
};
