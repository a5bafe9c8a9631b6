#pragma once

#include <gmock/gmock.h>

#include <glm/common.hpp>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "engine/floor/Camera.h"
#include "engine/floor/FloorGraphic.h"
#include "engine/floor/Navigation.h"
#include "engine/rig/Rig.h"
#include "engine/rig/RigData.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "playtest/Driver.h"

/// The saved "Customer" text of a shop that has met every kind of customer, so that no introduction opens for one. The
/// first kind is unlocked, or with `allUnlocked` every kind; with `visitorsToo` every special visitor has been met too.
inline std::string EveryCustomerMet(bool allUnlocked = false, bool visitorsToo = false) {
    std::string customers = R"({"100":{"Group":100,"attended":true,"Unlocked":true})";
    for (int group = 200; group <= 1200; group += 100) {
        customers += allUnlocked ? fmt::format(R"(,"{0}":{{"Group":{0},"attended":true,"Unlocked":true}})", group)
                                 : fmt::format(R"(,"{0}":{{"Group":{0},"attended":true}})", group);
    }
    for (int group = 2100; visitorsToo && group <= 2500; group += 100) {
        customers += fmt::format(R"(,"{0}":{{"Group":{0},"attended":true}})", group);
    }
    return customers + "}";
}

/// What `rig` shows on the canvas while it stands at `feet` playing any of `clips`, facing either way.
inline engine::Box FigureAt(engine::Vec2 feet, std::string_view rig, std::initializer_list<std::string_view> clips) {
    constexpr float kStep = 0.1f;
    engine::Rig& probe = engine::Prefab("Prefabs/People/Stylist").Instantiate<engine::Rig>();
    probe.SetData(fmt::format("Rigs/People/{}", rig));
    std::optional<engine::Box> pose;
    for (const std::string_view clip : clips) {
        const engine::RigClip* found = probe.Data().FindClip(clip);
        if (!found) continue;
        probe.Loop(clip);
        for (float time = 0; time <= found->length; time += kStep, probe.Advance(kStep)) {
            const engine::Box now = probe.PosedBounds();
            pose = pose ? engine::Box{glm::min(pose->min, now.min), glm::max(pose->max, now.max)} : now;
        }
    }
    probe.node().Destroy();
    EXPECT_TRUE(pose) << rig << " plays none of its clips";
    if (!pose) return {feet, feet};
    const engine::Box faced{{std::min(pose->min.x, -pose->max.x), pose->min.y},
                            {std::max(pose->max.x, -pose->min.x), pose->max.y}};
    return engine::FloorGraphic::ToCanvas(engine::Camera::Main->FloorToCanvas(), engine::Affine::From(feet)) * faced;
}

/// The middle half of a figure's width, where its body and face are; the rest is arms, a cape, a broom or hair.
inline engine::Box BodyOf(const engine::Box& figure) {
    const float quarter = (figure.max.x - figure.min.x) / 4;
    return {{figure.min.x + quarter, figure.min.y}, {figure.max.x - quarter, figure.max.y}};
}

/// The real game on the first frame after its tutorial. Every kind of customer has been met, so no window opens for
/// one. A test fails if the game logs an error that `expectedErrors` does not count.
class ShopTest : public testing::Test {
protected:
    ShopTest() = default;
    /// With more of the driver's options, as in {"--tables", folder}.
    explicit ShopTest(std::vector<std::string> arguments) : game{Options(std::move(arguments))} {}
    ~ShopTest() override { EXPECT_EQ(game.Log().ErrorCount(), expectedErrors); }

    static Varnik::BeanManager& Beans() { return *Varnik::BeanManager::Instance; }
    static Varnik::DataManager& Tables() { return *Varnik::DataManager::Instance; }
    static engine::Node& Scene() { return engine::World::Get().Scene(); }
    /// Whether `at` lies in the footprint of any furniture.
    static bool InFurniture(engine::Vec2 at) {
        return std::ranges::any_of(Scene().GetAll<engine::Obstacle>(),
                                   [at](const engine::Obstacle* o) { return o->Bounds().Contains(at); });
    }
    /// The footprint of the right bench of the waiting room, on which customers sit and from which their coins jump.
    static engine::Box WaitingRoomBench() {
        for (const engine::Obstacle* furniture : Scene().GetAll<engine::Obstacle>()) {
            if (furniture->Bounds().Contains({3.3f, 19.3f})) return furniture->Bounds();
        }
        ADD_FAILURE() << "No bench in the waiting room";
        return {};
    }
    /// Keeps the HUD from ending an offer's buff once a test has switched it on.
    static void ProlongBuff(int offer) { Beans().SetShowTime(offer, engine::Clock::Now() + std::chrono::hours(1)); }

    playtest::Driver game{Options({})};
    int expectedErrors = 0;

private:
    static playtest::DriverOptions Options(std::vector<std::string> arguments) {
        auto options = playtest::DriverOptions::Parse(std::move(arguments));
        options.prefs = {{"GUIDE", 18}, {"Customer", EveryCustomerMet()}};
        return options;
    }
};
