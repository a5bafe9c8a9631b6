// The commands that pass time and work the mouse, the fingers and the keys.

#include <fmt/format.h>

#include "engine/gfx/Screen.h"
#include "playtest/Commands.h"
#include "playtest/Hand.h"
#include "playtest/Targets.h"

namespace playtest {
namespace {

// Seconds that "until" waits when the line gives no time of its own.
constexpr double kDefaultPatience = 60;

engine::Vec2 CanvasPoint(const Call& call, size_t index) { return engine::Screen::ToCanvas(call.Pair(index)); }

// A leading "not" moves the other words along by one: in "until not Shop 5" the target is word 1
// and the patience word 2.
void Until(const Call& call) {
    const bool wantsNone = call.Word(0) == "not";
    const size_t first = wantsNone ? 1 : 0;
    const std::string& target = call.Word(first);
    const double seconds = call.NumberOr(first + 1, kDefaultPatience);
    // True when something is found and wanted, or when nothing is found and "not" was given, so
    // one test serves both ways of waiting.
    const auto waited = call.driver.Until(seconds, [&] { return FindTargets(target).empty() == wantsNone; });
    if (!waited)
        throw std::runtime_error(
            fmt::format("{} is {} there after {} s", target, wantsNone ? "still" : "not", seconds));
    call.answer["waited"] = *waited;
}

void Tap(const Call& call) {
    // Both tests are needed: "120,300" is a point, while a bare "12" has no comma and is looked up
    // as a node's name.
    const bool isPoint = call.Word(0).find_first_not_of("0123456789.,-") == std::string::npos &&
                         call.Word(0).find(',') != std::string::npos;
    Hand hand(call.driver);
    isPoint ? hand.TapAt(CanvasPoint(call, 0)) : hand.Tap(RequireTarget(call.Word(0)));
}

void Wheel(const Call& call) {
    // Comes before the wheel turns, so that the steps are made at the given point; without one the
    // mouse stays where it was.
    if (call.words.size() > 1) engine::Input::Get().MoveMouse(CanvasPoint(call, 1));
    Hand(call.driver).Wheel(static_cast<float>(call.Number(0)));
}

void PressKey(const Call& call) {
    std::string name = call.Word(0);
    // Leaves one capital followed by small letters, so "ESCAPE" and "escape" both become "Escape";
    // "return" becomes "Return" and is then looked up as "Enter".
    for (size_t i = 0; i < name.size(); ++i) {
        const auto letter = static_cast<unsigned char>(name[i]);
        name[i] = static_cast<char>(i == 0 ? std::toupper(letter) : std::tolower(letter));
    }
    const std::optional<engine::Key> key = engine::EnumFromName<engine::Key>(name == "Return" ? "Enter" : name);
    if (!key) throw std::invalid_argument("there is no key '" + call.Word(0) + "'");
    Hand(call.driver).Press(*key);
}

}  // namespace

void AddInputCommands(CommandTable& table) {
    table["wait"] = {"SECONDS", [](const Call& call) { call.driver.Wait(call.Number(0)); }};
    table["until"] = {"[not] TARGET [SECONDS]", Until};
    table["tap"] = {"TARGET|X,Y", Tap};
    table["drag"] = {"X,Y X,Y",
                     [](const Call& call) { Hand(call.driver).Drag(CanvasPoint(call, 0), CanvasPoint(call, 1)); }};
    table["wheel"] = {"STEPS [X,Y]", Wheel};
    table["pinch"] = {"PIXELS", [](const Call& call) {
                          // The command counts window pixels and Pinch canvas pixels: at a scale
                          // of 2, "pinch 200" spreads the fingers by 100.
                          Hand(call.driver).Pinch(static_cast<float>(call.Number(0)) / engine::Screen::Scale());
                      }};
    table["key"] = {"NAME", PressKey};
    table["type"] = {"TEXT...",
                     [](const Call& call) { Hand(call.driver).Type(fmt::to_string(fmt::join(call.words, " "))); }};
}

}  // namespace playtest
