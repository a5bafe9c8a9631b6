// What the player can tap on the floor at the first look is wholly on screen and clear of the HUD, at every shape of
// window.

#include <gmock/gmock.h>

#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "engine/gfx/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "playtest/Driver.h"
#include "playtest/Targets.h"
#include "shop/drops/CoinThrower.h"
#include "shop/drops/DropCoin.h"

namespace {

using engine::Box;
using engine::Node;
using Varnik::BeanManager;

enum class Shop { New, Full };

struct View {
    const char* size;
    Shop shop;
};

std::string Describe(const Box& box) {
    return fmt::format("({:.0f} {:.0f})-({:.0f} {:.0f})", box.min.x, box.min.y, box.max.x, box.max.y);
}

bool IsWithin(const Box& inner, const Box& outer) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

/// The pictures of the HUD: its buttons, counters and buff rows.
std::vector<std::pair<const Node*, Box>> HudPictures() {
    std::vector<std::pair<const Node*, Box>> pictures;
    for (const auto* image : engine::World::Get().Scene().Require("Canvas/MenuPanel").GetAll<engine::Image>()) {
        if (image->picture && image->Alpha() > 0) pictures.emplace_back(&image->node(), playtest::BoxOf(image->node()));
    }
    return pictures;
}

/// The waiter drops a tip every minute wherever he is, and on his way to and from his bench he passes through the
/// side arches of the salon, which lie under the left column and by the narrow view's right edge.
bool IsWaitersTip(const Node& node) {
    const auto* coin = node.Get<DropCoin>();
    return coin && coin->group == CoinThrower::kWaiterGroup;
}

/// Its path, and whose coin it is.
std::string Name(const Node& node) {
    const auto* coin = node.Get<DropCoin>();
    return coin ? fmt::format("{} of {}", node.Path(), coin->group) : node.Path();
}

bool IsOnFloor(const Node& node) {
    const Node& canvas = engine::World::Get().Scene().Require("Canvas");
    for (const Node* above = &node; above; above = above->Parent()) {
        if (above == &canvas) return false;
    }
    return true;
}

class StartingViewTest : public testing::TestWithParam<View> {
protected:
    static playtest::DriverOptions Options() {
        auto options = playtest::DriverOptions::Parse({"--size", GetParam().size});
        std::string customers = R"({"100":{"Group":100,"attended":true,"Unlocked":true})";
        for (int group = 200; group <= 1200; group += 100) {
            customers += fmt::format(R"(,"{0}":{{"Group":{0},"attended":true}})", group);
        }
        options.prefs = {{"GUIDE", BeanManager::kFinishedGuideStep}, {"Customer", customers + "}"}};
        return options;
    }

    /// Every seat and style bought and every customer known; what the back yard holds waits for it.
    void FillShop() {
        BeanManager& beans = *BeanManager::Instance;
        for (const auto& [group, rows] : Varnik::DataManager::Instance->GetAllAdorns()) {
            if (group < AdornGroups::FirstInYard) beans.SetAdornLv(group, static_cast<int>(rows.size()) - 1);
        }
        for (const auto& [group, rows] : Varnik::DataManager::Instance->GetAllHairs())
            beans.SetHairLv(group, static_cast<int>(rows.size()) - 1);
        for (const auto& [group, rows] : Varnik::DataManager::Instance->GetAllEmployees()) {
            if (group <= StaffGroups::LastInShop) beans.SetEmployeeLv(group, static_cast<int>(rows.size()) - 1);
        }
        for (int group = 200; group <= 1200; group += 100) beans.SetCustomerUnlock(group, true);
        game.Restart(0);
    }

    playtest::Driver game{Options()};
};

TEST_P(StartingViewTest, WhatCanBeTappedIsWhollyInViewAndClearOfTheHud) {
    // A minute in, the tips are ready to collect and the first coins lie about.
    constexpr double kSeconds = 65;
    if (GetParam().shop == Shop::Full) FillShop();
    const Box safe = engine::Screen::SafeArea();
    const auto hud = HudPictures();
    ASSERT_FALSE(hud.empty());

    for (double second = 0; second < kSeconds; ++second) {
        game.Wait(1);
        for (const Node* node : playtest::ReactingNodes()) {
            const Box box = playtest::BoxOf(*node);
            if (!IsOnFloor(*node) || IsWaitersTip(*node) || !box.Overlaps(engine::Screen::Canvas())) continue;
            EXPECT_TRUE(IsWithin(box, safe)) << Name(*node) << " at " << Describe(box) << " after " << second << " s";
            for (const auto& [picture, pictureBox] : hud) {
                EXPECT_FALSE(box.Overlaps(pictureBox)) << Name(*node) << " at " << Describe(box) << " lies under "
                                                       << picture->Path() << " after " << second << " s";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, StartingViewTest,
                         testing::Values(View{"720x1280", Shop::New}, View{"720x1680", Shop::New},
                                         View{"960x1280", Shop::New}, View{"720x1280", Shop::Full},
                                         View{"720x1680", Shop::Full}, View{"960x1280", Shop::Full}),
                         [](const testing::TestParamInfo<View>& info) {
                             std::string name = fmt::format("{}Shop{}", info.param.shop == Shop::New ? "New" : "Full",
                                                            info.param.size);
                             name.replace(name.find('x'), 1, "By");
                             return name;
                         });

}  // namespace
