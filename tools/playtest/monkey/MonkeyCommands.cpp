// The commands that try to break the game.

#include "engine/scene/World.h"
#include "playtest/Commands.h"
#include "playtest/monkey/Inspector.h"
#include "playtest/monkey/Monkey.h"
#include "shop/drops/Drop.h"

namespace playtest {
namespace {

template <void (Monkey::*play)(double)>
void Unleash(const Call& call) {
    const double seconds = call.Number(0);
    Monkey monkey(call.driver);
    (monkey.*play)(seconds);
    call.answer["taps"] = monkey.Taps();
}

/// Switched on or off, but without the drops, which may pile up for as long as nobody collects them.
int CountNodes(const engine::Node& node) {
    if (node.Get<Drop>()) return 0;
    int count = 1;
    for (const engine::Node* child : node.Children()) count += CountNodes(*child);
    return count;
}

void Inspect(const Call& call) {
    call.answer["visits"] = Inspector::OnDuty().Visits();
    call.answer["nodes"] = CountNodes(engine::World::Get().Root());
}

}  // namespace

void AddMonkeyCommands(CommandTable& table) {
    table["monkey"] = {"SECONDS", Unleash<&Monkey::Play>};
    table["soak"] = {"SECONDS", Unleash<&Monkey::Soak>};
    table["inspect"] = {"", Inspect};
}

}  // namespace playtest
