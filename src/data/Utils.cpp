/*
 * Formats numbers and countdowns for display, parses colours and builds the short tweens that show
 * and hide nodes. The window and scale effects share `Grow` and `Shrink`, which differ in when the
 * node is switched: before growing, but only after shrinking.
 */
#include "data/Utils.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "data/SystemLanguage.h"
#include "engine/Device.h"
#include "engine/core/Strings.h"
#include "engine/ui/Graphic.h"

namespace Varnik::Utils {
namespace {

using engine::Action;
using engine::Ease;
using engine::Node;
using engine::Tween;

constexpr float kPoppedOutScale = 0.4f;

Tween Grow(Node& node, float from, float seconds, Action action) {
    // The starting scale is set first, so that the node does not appear at its old size.
    node.SetScale(from);
    node.SetActive(true);
    return engine::tween::Scale(node, 1, seconds).OnComplete(std::move(action));
}

Tween Shrink(Node& node, float to, float seconds, Action action) {
    // The node is already off when the caller's action runs.
    const auto finish = [&node, action = std::move(action)] {
        node.SetActive(false);
        action();
    };
    return engine::tween::Scale(node, to, seconds).OnComplete({&node, finish});
}

/// A number written with a point, with the device's decimal mark in its place.
std::string WithDecimalMark(std::string text) {
    const char mark = engine::Device::Exists() ? DecimalMarkOfLocale(engine::Device::Get().locale) : '.';
    std::ranges::replace(text, '.', mark);
    return text;
}

}  // namespace

std::string BigNumberToString(int64_t number) {
    constexpr std::string_view kUnits = "KMBTqQ";
    std::string digits = std::to_string(number);
    // Each unit stands for three more digits: 1234567 has seven, (7 - 1) / 3 = 2, hence "M".
    const size_t thousands = std::min((digits.size() - 1) / 3, kUnits.size());
    if (thousands == 0) return digits;
    const auto divisor = static_cast<float>(std::pow(1000.0, thousands));
    // For 1062500 this is 1.0625, which the rounding below turns into "1.063M"; formatting alone
    // would give 1.062.
    const double quotient = static_cast<float>(number) / divisor;
    // Formatting alone would round a half to the even digit.
    return WithDecimalMark(fmt::format("{:.3f}{}", std::round(quotient * 1000) / 1000, kUnits[thousands - 1]));
}

std::string FractionToString(float number) { return WithDecimalMark(fmt::format("{:.7G}", number)); }

std::string CountdownToString(engine::TimeSpan remaining) {
    const int64_t seconds = std::max<int64_t>(0, std::chrono::ceil<std::chrono::seconds>(remaining).count());
    // 93909 seconds give 26 hours, 1565 % 60 = 5 minutes and 9 seconds.
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

bool SecondBeat::Tick() {
    elapsed_ += engine::kFrameTime;
    if (elapsed_ < 1) return false;
    // A beat reached at 1.01 carries 0.01 into the next second.
    elapsed_ = std::fmod(elapsed_, 1.0f);
    return true;
}

engine::Color HexToColor(std::string_view hex) {
    constexpr size_t kMostDigits = 8;
    // The first character is dropped unread and replaced by '#' below. Characters after the eighth
    // digit are ignored, and an empty text makes `substr` throw `std::out_of_range`.
    const std::string digits(hex.substr(1, kMostDigits));
    if (digits.size() != 6 && digits.size() != kMostDigits) throw std::out_of_range("a colour has 6 or 8 digits");
    return engine::ParseColor('#' + digits);
}

Tween PopShowWindow(Node& node, Action action) {
    return Grow(node, kPoppedOutScale, DoWinDuration, std::move(action)).SetEase(Ease::OutBack);
}

Tween PopHideWindow(Node& node, Action action) {
    return Shrink(node, kPoppedOutScale, DoWinDuration, std::move(action)).SetEase(Ease::InBack);
}

Tween ScaleIn(Node& node, Action action) { return Grow(node, 0, DoScaleDuration, std::move(action)); }
Tween ScaleOut(Node& node, Action action) { return Shrink(node, 0, DoScaleDuration, std::move(action)); }

Tween FadeIn(engine::Graphic& image, float endValue, Action action) {
    return engine::tween::Fade(image, endValue, DoWinDuration).OnComplete(std::move(action));
}

Tween FadeOut(engine::Graphic& image, float endValue, Action action) {
    // The same tween as `FadeIn`: `endValue` alone decides whether the image appears or vanishes.
    return FadeIn(image, endValue, std::move(action));
}

int32_t GetRandomSpeed() { return static_cast<int32_t>(std::random_device{}()); }

}  // namespace Varnik::Utils
