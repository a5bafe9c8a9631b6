#include "demos/misc/RegexpTest.h"

#include <array>
#include <numbers>
#include <regex>

#include "demos/stage/Vector3.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"

namespace {

using engine::log::Info;

constexpr int kLastStep = 5;
constexpr float kStepSeconds = 1;

Vector3 RandomOnUnitSphere() {
    // Slices of a sphere that are equally thick have equal surfaces, so an even depth gives an even spread.
    const float z = engine::Random::Float(-1, 1);
    const float angle = engine::Random::Float(0, 2 * std::numbers::pi_v<float>);
    return {engine::Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(1 - z * z), z};
}

}  // namespace

std::string RegexpTest::FillIn(const std::string& source) {
    constexpr std::array kEntries{"END", "a", "b", "c"};
    const std::regex placeholder(R"(\{(\d)\})");

    std::string result;
    auto rest = source.begin();
    for (std::smatch match; std::regex_search(rest, source.end(), match, placeholder); rest = match[0].second)
        result += match.prefix().str() + kEntries.at(std::stoul(match[1]));
    return result.append(rest, source.end());
}

void RegexpTest::Start() {
    const std::string source = "A {1}  C {3} B {2} end {0}";
    Info("source:{}", source);
    Info("source:{}", FillIn(source));

    StartRoutine(HopAbout({this, [] { Info("自定义异步完成"); }}));
    Info("start call finished");
}

void RegexpTest::Update() {
    if (engine::Input::WasKeyPressed(engine::Key::U)) Info("main thread is not blocking");
}

engine::Routine RegexpTest::HopAbout(engine::Action onComplete) {
    for (int step = 1; step < kLastStep; ++step) {
        Info("step{}{}", step, node().Name());
        SetPosition(node(), RandomOnUnitSphere());
        co_await engine::Seconds{kStepSeconds};
    }
    SetPosition(node(), RandomOnUnitSphere());
    Info("step{}{}", kLastStep, node().Name());
    onComplete();
}
