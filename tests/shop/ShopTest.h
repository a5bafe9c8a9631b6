#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "engine/floor/Navigation.h"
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
    /// The footprint of the right bench of the waiting room, behind which coins may land.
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
