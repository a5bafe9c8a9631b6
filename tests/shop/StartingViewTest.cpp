// What the player can tap on the floor at the first look, what speaks there and whoever stands there a while is wholly
// on screen and clear of the HUD, at every shape of window: in a young shop, in one that has money to spend, and in a
// finished one; while it waits, and in the first view again after the bot has played for a while.

#include <gmock/gmock.h>

#include <glm/common.hpp>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "engine/floor/Camera.h"
#include "engine/floor/FloorGraphic.h"
#include "engine/floor/Navigation.h"
#include "engine/floor/Sprite.h"
#include "engine/gfx/Screen.h"
#include "engine/rig/Rig.h"
#include "engine/rig/RigData.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/WidgetGroup.h"
#include "playtest/Driver.h"
#include "playtest/Targets.h"
#include "playtest/bot/Bot.h"
#include "shell/IconFlyControl.h"
#include "shell/speech/DialogBox.h"
#include "shell/speech/DialogManager.h"
#include "shop/ShopTest.h"
#include "shop/drops/CoinThrower.h"
#include "shop/drops/DropCoin.h"
#include "shop/garbage/GarbageManager.h"
#include "shop/people/AbstractCharacter.h"
#include "shop/people/GuestQueue.h"
#include "shop/people/WatchArea.h"
#include "shop/stations/Service.h"

namespace {

using engine::Box;
using engine::Node;
using Varnik::BeanManager;

enum class Shop { Young, Rich, Finished };

struct View {
    const char* size;
    Shop shop;
};

std::string Describe(const Box& box) {
    return fmt::format("({:.0f} {:.0f})-({:.0f} {:.0f})", box.min.x, box.min.y, box.max.x, box.max.y);
}

/// Each spot where one of the staff rests, stops on a round or makes a pitch, with the name of whose it is.
void ForEachStaffSpot(const Node& staff, const std::function<void(const Node& spot, std::string_view whose)>& visit) {
    constexpr std::string_view kRest = "Rest", kRound = "Round";
    for (const Node* spot : staff.Children()) {
        const std::string_view name = spot->Name();
        if (name.ends_with(kRest)) visit(*spot, name.substr(0, name.size() - kRest.size()));
        if (!name.ends_with(kRound)) continue;
        for (const Node* stop : spot->Children()) visit(*stop, name.substr(0, name.size() - kRound.size()));
    }
    visit(staff.Require("Pitch"), "Publicist");
}

bool IsWithin(const Box& inner, const Box& outer) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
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

/// A visitor on his way in or out may pass under the HUD, and a coin in the air; where they stop is what counts.
bool IsOnItsWay(const Node& node) {
    const auto* character = node.Get<AbstractCharacter>();
    const auto* drop = node.Get<Drop>();
    return (character && (character->IsLeaving || !character->IsReachedEndofCurrentPath())) ||
           (drop && !drop->IsLying());
}

/// What a person standing at `spot` shows in the pose that it has now, whichever way it faces.
Box PoseAt(const Node& person, const Node& spot) {
    const Box pose = person.Require<engine::Rig>().PosedBounds();
    const Box mirrored{{-pose.max.x, pose.min.y}, {-pose.min.x, pose.max.y}};
    const engine::Affine toCanvas =
        engine::FloorGraphic::ToCanvas(engine::Camera::Main->FloorToCanvas(), spot.ToWorld());
    const Box a = toCanvas * pose, b = toCanvas * mirrored;
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

/// The words of a speech bubble that is wholly shown. Left out are the rim that it lets the HUD cover, and how far a
/// hurried speaker takes it in the tenth of a second before its place is found again.
std::optional<Box> WordsOf(const Node& bubble) {
    if (!bubble.Get<DialogBox>() || engine::WidgetGroup::Of(const_cast<Node&>(bubble)).Alpha() < 1) return {};
    constexpr float kRim = 10, kDrift = 12;
    const Box body = bubble.Require<engine::Rect>("Body").CanvasBox();
    return Box{body.min + kRim + kDrift, body.max - kRim - kDrift};
}

/// The pictures of the HUD as they are now: its buttons, counters, buff rows and timers.
std::vector<std::pair<const Node*, Box>> HudPictures() {
    std::vector<std::pair<const Node*, Box>> pictures;
    for (const auto* image : engine::World::Get().Scene().Require("Canvas/MenuPanel").GetAll<engine::Image>()) {
        // A coin that flies to its counter is not part of the HUD.
        if (image->picture && image->Alpha() > 0 && !image->node().Get<Varnik::IconFlyControl>()) {
            pictures.emplace_back(&image->node(), playtest::BoxOf(image->node()));
        }
    }
    return pictures;
}

/// A box is wholly off the screen, or wholly inside the safe view and off every picture of the HUD.
bool IsClear(const Box& box) {
    if (!box.Overlaps(engine::Screen::Canvas())) return true;
    const auto pictures = HudPictures();
    return IsWithin(box, engine::Screen::SafeArea()) &&
           std::ranges::none_of(pictures, [&](const auto& picture) { return box.Overlaps(picture.second); });
}

void ExpectClear(const std::string& what, const Box& box, const std::string& when) {
    if (!box.Overlaps(engine::Screen::Canvas())) return;
    EXPECT_TRUE(IsWithin(box, engine::Screen::SafeArea())) << what << " at " << Describe(box) << " " << when;
    for (const auto& [picture, pictureBox] : HudPictures()) {
        EXPECT_FALSE(box.Overlaps(pictureBox)) << what << " at " << Describe(box) << " lies under " << picture->Path()
                                               << " at " << Describe(pictureBox) << " " << when;
    }
}

/// Every seat and style bought and every customer known; what the back yard holds waits for it.
void FillShop(playtest::Driver& game) {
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

class StartingViewTest : public testing::TestWithParam<View> {
protected:
    static playtest::DriverOptions Options() {
        auto options = playtest::DriverOptions::Parse({"--size", GetParam().size});
        // Litter is known too, or its introduction would take the view away.
        options.prefs = {
            {"GUIDE", BeanManager::kFinishedGuideStep}, {"Customer", EveryCustomerMet()}, {"JunkFirstShow", "True"}};
        if (GetParam().shop == Shop::Rich) {
            options.prefs.emplace("PlayerSilver", "20000000000");
            options.prefs.emplace("PlayerGold", "2000");
            options.prefs.emplace("PlayerPrestige", "100000");
        }
        return options;
    }

    /// What can be tapped, and what is said; the receptionist, who strolls about the reception; and the publicist
    /// wherever she dozes.
    void ExpectAllClear(const std::string& when, const std::vector<engine::Ref<Drop>>& landedOutOfView = {}) {
        for (const Node* node : playtest::ReactingNodes()) {
            const Drop* drop = node->Get<Drop>();
            const bool isExcused =
                IsOnItsWay(*node) ||
                (drop && std::ranges::find(landedOutOfView, drop, &engine::Ref<Drop>::Get) != landedOutOfView.end());
            if (IsOnFloor(*node) && !isExcused) ExpectClear(Name(*node), playtest::BoxOf(*node), when);
        }
        for (const Node* marker : engine::World::Get().Scene().Require("SceneUI").Children()) {
            if (const auto words = WordsOf(*marker)) ExpectClear("A speech bubble", *words, when);
        }
        const Node& scene = engine::World::Get().Scene();
        const Node& receptionist = scene.Require("Reception/Receptionist");
        ExpectClear("The receptionist", PoseAt(receptionist, receptionist), when);
        ExpectRestsClear(when);
        // Those who work in one place without walking, as at the treatments.
        for (const auto* rig : scene.GetAll<engine::Rig>()) {
            const Node& worker = rig->node();
            if (rig->Data().path.starts_with("Rigs/People/") && !worker.Get<AbstractCharacter>())
                ExpectClear(worker.Path(), PoseAt(worker, worker), when);
        }
    }

    /// Where each of the staff rests, stops on a round or works, with the pose that one has now.
    static void ExpectRestsClear(const std::string& when) {
        const Node& staff = engine::World::Get().Scene().Require("Staff");
        ForEachStaffSpot(staff, [&](const Node& spot, std::string_view whose) {
            ExpectClear(spot.Path(), PoseAt(staff.Require(whose), spot), when);
        });
    }

    playtest::Driver game{Options()};
};

TEST_P(StartingViewTest, WhatCanBeTappedOrReadIsWhollyInViewAndClearOfTheHud) {
    if (GetParam().shop == Shop::Finished) FillShop(game);
    engine::Camera& camera = *engine::Camera::Main;
    const engine::Vec2 firstView = camera.node().Position();
    const float firstSize = camera.viewSize;
    const auto lookAgain = [&] {
        camera.node().SetPosition(firstView);
        camera.viewSize = firstSize;
    };
    ASSERT_FALSE(HudPictures().empty());

    // A minute in, the tips are ready to collect and the first coins lie about.
    for (int second = 1; second <= 65; ++second) {
        game.Wait(1);
        ASSERT_EQ(camera.node().Position(), firstView);
        ExpectAllClear(fmt::format("after {} s", second));
    }

    // The player has been about the shop, bought what he could, and comes back to the first view.
    playtest::Bot bot(game, playtest::Videos::OnOffer);
    for (int minute = 1; minute <= 2; ++minute) {
        bot.Play(60);
        // A drop lands in sight of the view that the player has at the time.
        const auto lying = engine::World::Get().Scene().GetAll<Drop>();
        const std::vector<engine::Ref<Drop>> landedOutOfView(lying.begin(), lying.end());
        for (int second = 1; second <= 5; ++second) {
            lookAgain();
            game.Wait(1);
            lookAgain();
            ExpectAllClear(fmt::format("{} s after {} min of play", second, minute), landedOutOfView);
        }
    }
}

/// "720By1280" for a window of 720 x 1280.
std::string ShapeName(const testing::TestParamInfo<const char*>& info) {
    std::string name = info.param;
    name.replace(name.find('x'), 1, "By");
    return name;
}

/// Where a coin lands at the first view, when the floor under it is covered by the HUD or cut by the window's edge.
class LandingTest : public testing::TestWithParam<const char*> {
protected:
    static playtest::DriverOptions Options() {
        auto options = playtest::DriverOptions::Parse({"--size", GetParam()});
        options.prefs = {{"GUIDE", BeanManager::kFinishedGuideStep}, {"JunkFirstShow", "True"}};
        return options;
    }

    /// The floor under a canvas point.
    static engine::Vec2 FloorAt(engine::Vec2 canvasPoint) { return engine::Camera::Main->ToFloor(canvasPoint); }
    static engine::Vec2 Middle(const char* hudPicture) {
        return playtest::BoxOf(engine::World::Get().Scene().Require(hudPicture)).Center();
    }

    /// The coin that lands when one is thrown from `from`, to the right.
    DropCoin& Throw(engine::Vec2 from) {
        CoinThrower::Instance->ThrowCoin(1, "200", from, true);
        game.Wait(1);
        return *engine::World::Get().Scene().GetAll<DropCoin>().back();
    }

    playtest::Driver game{Options()};
};

TEST_P(LandingTest, ACoinBoundForTheHudOrTheEdgeLandsInSightNearBy) {
    // Thrown from so far to the left of each that it would land on it.
    constexpr float kJump = 1.35f;
    const Box canvas = engine::Screen::Canvas();
    const std::pair<const char*, engine::Vec2> covered[] = {
        {"the tasks' button", FloorAt(Middle("Canvas/MenuPanel/LeftMenu/TaskIcon"))},
        {"the silver counter", FloorAt(Middle("Canvas/MenuPanel/TopMenu/Silver"))},
        {"the styles' button", FloorAt(Middle("Canvas/MenuPanel/BottomMenu/HairIcon"))},
        {"the left edge", FloorAt({canvas.min.x, 0})},
        {"the right edge", FloorAt({canvas.max.x, canvas.min.y / 2})}};
    for (const auto& [what, at] : covered) {
        const DropCoin& coin = Throw(at - engine::Vec2{kJump, 0});
        ExpectClear(fmt::format("A coin bound for {}", what), playtest::BoxOf(coin.node()), "");
        EXPECT_LT(engine::Length(coin.node().Position() - at), 3.3f) << what;
        // Where the cashier can walk to pick it up, if the floor there is walked on at all: the pavement's is, the
        // road's below it is not.
        const engine::NavGrid& floor = engine::Navigation::Get().Grid();
        if (floor.IsWalkable(at)) {
            EXPECT_TRUE(floor.IsWalkable(coin.node().Position())) << what;
        }
    }
}

TEST_P(LandingTest, ACoinBoundForWhereItIsSeenWholeOrNotAtAllLandsThere) {
    // From the middle of the window, or the nearest point below it from which every landing lies on clear floor.
    const engine::NavGrid& floor = engine::Navigation::Get().Grid();
    const auto landsClear = [&](engine::Vec2 from) {
        for (float jump = 1.2f; jump <= 1.5f; jump += 0.05f) {
            if (!floor.IsClear(from + engine::Vec2{jump, 0})) return false;
        }
        return true;
    };
    float below = 0;
    while (!landsClear(FloorAt({0, below})) && below > engine::Screen::Canvas().min.y / 2) below -= 10;
    ASSERT_TRUE(landsClear(FloorAt({0, below})));
    for (const engine::Vec2 from : {FloorAt({0, below}), FloorAt({engine::Screen::Canvas().max.x + 300, 0})}) {
        const engine::Vec2 landed = Throw(from).node().Position();
        EXPECT_NEAR(landed.y, from.y, 1e-4f);
        EXPECT_THAT(landed.x - from.x, testing::AllOf(testing::Ge(1.2f - 1e-4f), testing::Le(1.5f + 1e-4f)));
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, LandingTest, testing::Values("720x1280", "720x1680", "960x1280"), ShapeName);

/// As many buffs as can run at once, each with a row in the left column: one of the two offers of more customers, for
/// each keeps the other from popping up, and the other three.
constexpr std::array kRunningBuffs{200, 300, 500, 600};

void RunBuffs(playtest::Driver& game) {
    BeanManager& beans = *BeanManager::Instance;
    beans.SetAdvertisingCustomOpne(200, true);
    beans.SetAdvertisingEarningsHair(300, true);
    beans.SetAdvertisingEarningsMeijia(500, true);
    beans.SetAdvertisingEarningsFood(600, true);
    for (const int offer : kRunningBuffs) beans.SetShowTime(offer, engine::Clock::Now() + std::chrono::hours(1));
    // The column counts down once a second.
    game.Wait(1);
    const Node& scene = engine::World::Get().Scene();
    for (const int offer : kRunningBuffs) {
        ASSERT_TRUE(
            scene.Require(fmt::format("Canvas/MenuPanel/LeftMenu/BufferPanel/Panel/Image_{}", offer)).IsActive());
    }
}

/// The receptionist at her till, and the tips over it, beside the left column with every buff running.
class BuffColumnTest : public testing::TestWithParam<const char*> {
protected:
    static playtest::DriverOptions Options() {
        auto options = playtest::DriverOptions::Parse({"--size", GetParam()});
        options.prefs = {{"GUIDE", BeanManager::kFinishedGuideStep},
                         {"Customer", EveryCustomerMet()},
                         {"JunkFirstShow", "True"},
                         {"Adorn", R"({"800":{"AdornGroup":800,"AdornLevel":1}})"},
                         {"TipBalance", "1000"}};
        return options;
    }

    playtest::Driver game{Options()};
};

TEST_P(BuffColumnTest, TheReceptionistAndTheTipsStandClearOfTheRunningBuffs) {
    RunBuffs(game);
    // The tips show at the first count of a minute.
    game.Wait(60);
    const Node& scene = engine::World::Get().Scene();
    const Box tips = playtest::BoxOf(scene.Require("SceneUI/XiaoFeiPanel/Collect/Pill"));
    ExpectClear("The tips", tips, "");
    // Not pressed against the window's edge, as the HUD's own buttons are not.
    constexpr float kMargin = 8;
    const Box safe = engine::Screen::SafeArea();
    EXPECT_TRUE(IsWithin(tips, {safe.min + kMargin, safe.max - kMargin})) << "The tips at " << Describe(tips);
    // Nobody who stops by the desk for a while shows behind them, as if they were stuck on that one.
    const auto expectNotBehind = [&](const Node& person, const Node& spot) {
        const Box figure = PoseAt(person, spot);
        EXPECT_FALSE(figure.Overlaps(tips)) << person.Path() << " at " << spot.Path() << " at " << Describe(figure)
                                            << " shows behind the tips at " << Describe(tips);
    };
    const Node& receptionist = scene.Require("Reception/Receptionist");
    for (const char* stop : {"Desk", "Corner", "Till", "Door"}) {
        const Node& spot = scene.Require("Reception").Require(stop);
        ExpectClear("The receptionist", PoseAt(receptionist, spot), fmt::format("at the {}", stop));
        expectNotBehind(receptionist, spot);
    }
    const Node& staff = scene.Require("Staff");
    for (const Node* round : staff.Children()) {
        const std::string_view name = round->Name();
        if (!name.ends_with("Round")) continue;
        const Node& worker = staff.Require(name.substr(0, name.size() - std::string_view("Round").size()));
        for (const Node* stop : round->Children()) expectNotBehind(worker, *stop);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, BuffColumnTest, testing::Values("720x1280", "720x1680", "960x1280"), ShapeName);

/// Everywhere that someone stands still for a while, in the first view: the stylists' strolls and their places at the
/// chairs, the visitors' stops, the places of the queues, and where customers wait to be let in or stroll before they
/// leave, and the staff's rests, rounds and pitch, idle or at work. The receptionist's stops are watched above,
/// with her, and the staff's places with whoever is there too.
class StandingPlaceTest : public testing::TestWithParam<const char*> {
protected:
    static playtest::DriverOptions Options() {
        auto options = playtest::DriverOptions::Parse({"--size", GetParam()});
        options.prefs = {
            {"GUIDE", BeanManager::kFinishedGuideStep}, {"Customer", EveryCustomerMet()}, {"JunkFirstShow", "True"}};
        return options;
    }

    /// What the visitors and customers do while they stand somewhere: the visitors' own gestures, the master's dance,
    /// and the customers wait as they came or with the new style.
    static const std::vector<std::string_view>& PosesOf(std::string_view rig) {
        static const std::map<std::string_view, std::vector<std::string_view>> kPoses = {
            {"Master", {"daiji", "tiaowu"}},
            {"Thief", {"daiji", "touqian", "beida"}},
            {"Gangster", {"daiji", "beida"}},
            {"Billionaire", {"daiji", "saqian"}},
            {"BalloonPromoter", {"chuaxian", "xuanchuan", "xiaoshi"}}};
        static const std::vector<std::string_view> kWaiting{"daiji", "daiji_xin"};
        const auto found = kPoses.find(rig);
        return found == kPoses.end() ? kWaiting : found->second;
    }

    /// What one of `rigs` shows anywhere on `floor`, in the canvas, at each moment of each of `poses` (by default what
    /// it does there), in each of its skins, facing either way.
    static std::vector<Box> FiguresOver(engine::Rig& probe, const Box& floor, const std::vector<std::string_view>& rigs,
                                        const std::vector<std::string_view>& poses = {}) {
        constexpr float kStep = 0.1f;
        const engine::Affine floorToCanvas = engine::Camera::Main->FloorToCanvas();
        std::vector<Box> figures;
        const auto addFigure = [&](const Box& pose) {
            for (const Box& faced : {pose, Box{{-pose.max.x, pose.min.y}, {-pose.min.x, pose.max.y}}}) {
                const Box a = engine::FloorGraphic::ToCanvas(floorToCanvas, engine::Affine::From(floor.min)) * faced;
                const Box b = engine::FloorGraphic::ToCanvas(floorToCanvas, engine::Affine::From(floor.max)) * faced;
                figures.push_back({glm::min(a.min, b.min), glm::max(a.max, b.max)});
            }
        };
        for (const std::string_view rig : rigs) {
            probe.SetData(fmt::format("Rigs/People/{}", rig));
            // In every skin it comes in, as the stylists do.
            for (const engine::RigData::Skin& skin : probe.Data().skins) {
                probe.SetSkin(skin.name);
                for (const std::string_view clip : poses.empty() ? PosesOf(rig) : poses) {
                    const engine::RigClip* found = probe.Data().FindClip(clip);
                    if (!found) {
                        ADD_FAILURE() << rig << " has no clip " << clip;
                        continue;
                    }
                    probe.Loop(clip);
                    for (float time = 0; time <= found->length; time += kStep) {
                        addFigure(probe.PosedBounds());
                        probe.Advance(kStep);
                    }
                }
            }
        }
        return figures;
    }

    playtest::Driver game{Options()};
};

TEST_P(StandingPlaceTest, WhoeverStandsStillSomewhereIsSeenWholeClearOfTheHud) {
    // With every button of the left column there, and every row of buffs under it.
    FillShop(game);
    RunBuffs(game);
    engine::Rig& probe = engine::Prefab("Prefabs/People/Stylist").Instantiate<engine::Rig>();
    const Node& scene = engine::World::Get().Scene();
    const auto at = [](const Node& node) { return Box{node.Position(), node.Position()}; };
    // Each moment of each pose whole: the first that is not is shown.
    const auto expectClear = [&](const Node& place, const Box& floor, const std::vector<std::string_view>& rigs,
                                 const std::vector<std::string_view>& poses = {}) {
        const std::vector<Box> figures = FiguresOver(probe, floor, rigs, poses);
        const auto hidden = std::ranges::find_if_not(figures, IsClear);
        if (hidden != figures.end()) ExpectClear(place.Path(), *hidden, "");
    };
    const std::vector<std::string_view> kCustomers{"Student",   "Clerk",  "Granny",   "Courier",
                                                   "Chef",      "Jogger", "Painter",  "Rocker",
                                                   "Scientist", "Sailor", "FilmStar", "Astronaut"};

    for (const Node* area : scene.Require("Haircuts").Children()) {
        // They may dance where they stop.
        if (const auto* stroll = area->Get<WatchArea>())
            expectClear(*area, stroll->Bounds(), {"Stylist"}, {"daiji", "tiaowu"});
    }
    // A stylist at work, or dancing when a cut is done.
    for (const Service* chair : scene.Require("Haircuts").GetAll<Service>()) {
        expectClear(*chair->workerPosition, at(*chair->workerPosition), {"Stylist"},
                    {"daiji", "lifa", "lifazhong", "tiaowu"});
    }
    const std::map<std::string_view, std::vector<std::string_view>> visitorsAt = {
        {"Investor", {"Investor"}},
        {"Master", {"Master"}},
        {"LeftAisle", {"Thief", "Gangster", "Billionaire"}},
        {"RightAisle", {"Thief", "Gangster", "Billionaire"}},
        {"RightArch", {"Billionaire"}},
        {"NailQueue", {"Gangster"}},
        {"BathQueue", {"Gangster"}},
        {"BeautyQueue", {"Gangster"}},
        {"FootQueue", {"Gangster"}}};
    for (const Node* stop : scene.Require("Stops").Children()) {
        const auto visitors = visitorsAt.find(stop->Name());
        if (visitors == visitorsAt.end()) {
            ADD_FAILURE() << "who stops at " << stop->Path() << "?";
            continue;
        }
        expectClear(*stop, at(*stop), visitors->second);
    }
    // The clowns of a promotion stand where they pop up for as long as it lasts.
    for (const Node* clown : scene.Require("BalloonPromoters").Children())
        expectClear(*clown, at(*clown), {"BalloonPromoter"});
    for (const GuestQueue* queue : scene.GetAll<GuestQueue>()) {
        for (size_t place = 0; place < static_cast<size_t>(queue->Capacity); ++place) {
            const engine::Vec2 spot = queue->Place(place);
            expectClear(queue->node(), {spot, spot}, kCustomers);
        }
    }
    // On the street and at the back gate they come and go; elsewhere they wait to be let in or stroll.
    for (const Node* area : scene.Require("Areas").Children()) {
        if (area->Name() != "Street" && area->Name() != "BackGate")
            expectClear(*area, area->Require<WatchArea>().Bounds(), kCustomers);
    }
    // The staff where they rest and on their rounds, idle or at their work.
    const std::map<std::string_view, std::string_view> kWork = {
        {"Cashier", "shouqian"},   {"Cleaner", "saodi"},  {"Guard", "da"},          {"Publicist", "xuanchuan"},
        {"Apprentice", "shuabao"}, {"Mechanic", "xiuli"}, {"Director", "shuashuai"}};
    const auto expectWorkerClear = [&](const Node& spot, std::string_view worker) {
        const auto work = kWork.find(worker);
        expectClear(spot, at(spot), {worker},
                    work == kWork.end() ? std::vector<std::string_view>{"daiji"}
                                        : std::vector<std::string_view>{"daiji", work->second});
    };
    ForEachStaffSpot(scene.Require("Staff"), expectWorkerClear);
}

// The cleaner sweeps wherever a piece of litter may lie, facing either way: all of her and her broom shows in the first
// view, clear of the HUD and of every row of buffs.
TEST_P(StandingPlaceTest, TheCleanerSweepsEveryPieceOfLitterWhollyInView) {
    FillShop(game);
    RunBuffs(game);
    engine::Rig& probe = engine::Prefab("Prefabs/People/Stylist").Instantiate<engine::Rig>();
    for (const auto& area : GarbageManager::Instance->garbageAreas) {
        const Box lies{area->Bounds().min + GarbageManager::kHop, area->Bounds().max + GarbageManager::kHop};
        const std::vector<Box> figures = FiguresOver(probe, lies, {"Cleaner"}, {"saodi", "daiji"});
        Box all = figures.front();
        for (const Box& figure : figures) all = {glm::min(all.min, figure.min), glm::max(all.max, figure.max)};
        EXPECT_TRUE(IsWithin(all, engine::Screen::SafeArea())) << area->node().Path() << " at " << Describe(all);
        const auto hidden = std::ranges::find_if_not(figures, IsClear);
        if (hidden != figures.end()) ExpectClear(area->node().Path(), *hidden, "sweeping");
    }
}

/// How much of a box the HUD's pictures hide: the most of it that any one of them covers, as a share.
float HiddenShare(const Box& box) {
    float most = 0;
    for (const auto& [picture, pictureBox] : HudPictures()) {
        const engine::Vec2 over = glm::max(glm::min(box.max, pictureBox.max) - glm::max(box.min, pictureBox.min), 0.f);
        most = std::max(most, over.x * over.y / (box.Size().x * box.Size().y));
    }
    return most;
}

// The left arch and the floor before it lie under the buttons down the left of the first view, and the front row of
// chairs ends a body's width from their edge. Whoever walks between the arch and the queue, the door or the litter
// left of the door shows most of the face beside them all the way from the front row's back to the arch's mouth, at
// each moment of the walk, in either facing; in the arch itself none can.
TEST_P(StandingPlaceTest, WhoeverWalksToOrFromTheLeftArchShowsAFaceClearOfTheButtons) {
    FillShop(game);
    RunBuffs(game);
    engine::Rig& probe = engine::Prefab("Prefabs/People/Stylist").Instantiate<engine::Rig>();
    const Node& scene = engine::World::Get().Scene();
    engine::NavGrid& grid = engine::Navigation::Get().Grid();
    const auto wayBetween = [&](engine::Vec2 from, engine::Vec2 to) {
        std::vector<Box> keepOff;
        for (const engine::Aisle* aisle : scene.GetAll<engine::Aisle>()) {
            if (!aisle->Bounds().Contains(from) && !aisle->Bounds().Contains(to)) keepOff.push_back(aisle->Bounds());
        }
        std::vector<engine::Vec2> way{from};
        std::ranges::copy(grid.FindPath(from, to, keepOff), std::back_inserter(way));
        return way;
    };
    const Box arch = scene.Require<engine::Walkable>("Footing/LeftArch").Bounds();
    const float rowBack = scene.Require<engine::Aisle>("Footing/UnderTheButtons").Bounds().min.y;
    const engine::Vec2 upstairs{arch.Center().x, arch.max.y - 0.5f};
    const std::pair<const char*, engine::Vec2> below[] = {
        {"the queue", scene.Require("Haircuts/Queue").Require<GuestQueue>().Place(0)},
        {"the door", scene.Require("Areas/Doormat").Position()},
        {"the litter left of the door", scene.Require("Areas/Aisle").Position()}};
    const engine::Affine floorToCanvas = engine::Camera::Main->FloorToCanvas();
    const std::string face = DialogManager::Instance->FaceSlot();
    for (const std::string_view rig : {"Student", "Granny", "Astronaut", "FilmStar"}) {
        probe.SetData(fmt::format("Rigs/People/{}", rig));
        probe.Loop("zoulu");
        for (const auto& [what, place] : below) {
            for (const auto& [from, to] : {std::pair{place, upstairs}, std::pair{upstairs, place}}) {
                const std::vector<engine::Vec2> way = wayBetween(from, to);
                for (size_t leg = 0; leg + 1 < way.size(); ++leg) {
                    for (float t = 0; t <= 1; t += 0.05f) {
                        const engine::Vec2 at = glm::mix(way[leg], way[leg + 1], t);
                        if (at.y < rowBack || at.y >= arch.min.y) continue;
                        probe.Advance(0.05f);
                        for (const bool flip : {false, true}) {
                            probe.flipX = flip;
                            const auto box = probe.SlotBox(
                                face, engine::FloorGraphic::ToCanvas(floorToCanvas, engine::Affine::From(at)));
                            if (!box) continue;
                            EXPECT_LT(HiddenShare(*box), 0.5f)
                                << rig << "'s face at (" << at.x << " " << at.y << ") " << Describe(*box)
                                << " on the way between " << what << " and the left arch";
                        }
                    }
                }
            }
        }
    }
}

/// The salon's back wall hides the treatment room's floor up to its top, and the first view shows a strip of it above;
/// nobody who stands or walks about up there reaches down into that strip, to show legs under the counters and no head.
TEST_P(StandingPlaceTest, NobodyUpstairsShowsInTheFirstViewAboveTheSalonsBackWall) {
    FillShop(game);
    game.Wait(1);
    engine::Rig& probe = engine::Prefab("Prefabs/People/Stylist").Instantiate<engine::Rig>();
    const engine::Camera& camera = *engine::Camera::Main;
    const auto& wall = engine::World::Get().Scene().Require("MirrorWall/SalonWall").Require<engine::Sprite>();
    const float wallTop = camera.ToFloor((wall.ToCanvas(camera.FloorToCanvas()) * wall.Bounds()).max).y;
    ASSERT_LT(wallTop, camera.ToFloor(engine::Screen::Canvas().max).y);
    // The room's floor, rather than an arch, which is passed through on the way.
    const engine::NavGrid& floor = engine::Navigation::Get().Grid();
    const auto isRoom = [&](engine::Vec2 at) {
        constexpr engine::Vec2 kPastAnArch{1, 0};
        return floor.IsWalkable(at) && (floor.IsWalkable(at - kPastAnArch) || floor.IsWalkable(at + kPastAnArch));
    };
    constexpr float kStep = 0.05f;
    std::optional<float> lowest;
    for (float y = wallTop; y < wallTop + 3 && !lowest; y += kStep) {
        for (float x = -9; x <= 9 && !lowest; x += kStep) {
            if (isRoom({x, y})) lowest = y;
        }
    }
    ASSERT_TRUE(lowest);
    for (const Box& figure :
         FiguresOver(probe, {{-9, *lowest}, {9, *lowest}},
                     {"Student", "Granny", "FilmStar", "Astronaut", "Gangster", "Cashier", "Cleaner"},
                     {"daiji", "daiji_xin", "zoulu", "zoulu_xin"})) {
        ASSERT_GT(figure.min.y, engine::Screen::Canvas().max.y) << "from the floor at y " << *lowest;
    }
}

/// Whoever walks up an arch, past the salon's back wall, shows in the first view only through the arch: the crest over
/// it hides the body and head of whoever would reach above the wall, where the view's top edge would cut the head off;
/// at most an arm or a broom shows beside it.
TEST_P(StandingPlaceTest, NobodyInAnArchShowsInTheFirstViewAboveTheSalonsBackWall) {
    FillShop(game);
    game.Wait(1);
    engine::Rig& probe = engine::Prefab("Prefabs/People/Stylist").Instantiate<engine::Rig>();
    const engine::Camera& camera = *engine::Camera::Main;
    const engine::Affine floorToCanvas = camera.FloorToCanvas();
    const Node& wall = engine::World::Get().Scene().Require("MirrorWall");
    const auto& salonWall = wall.Require("SalonWall").Require<engine::Sprite>();
    const float wallTop = (salonWall.ToCanvas(floorToCanvas) * salonWall.Bounds()).max.y;
    std::vector<Box> covers;
    for (const engine::Sprite* sprite : wall.GetAll<engine::Sprite>()) {
        if (sprite->picture && sprite->visible) covers.push_back(sprite->ToCanvas(floorToCanvas) * sprite->Bounds());
    }
    // The arches' floor beyond the wall, up to where the room's floor begins.
    const engine::NavGrid& floor = engine::Navigation::Get().Grid();
    constexpr float kStep = 0.05f;
    std::vector<Box> arches;
    for (float y = wall.Position().y + kStep; y < wall.Position().y + 6; y += kStep) {
        for (float x = -9; x <= 9; x += kStep) {
            if (!floor.IsWalkable({x, y}) || floor.IsWalkable({x - 1, y}) || floor.IsWalkable({x + 1, y})) continue;
            const auto arch =
                std::ranges::find_if(arches, [&](const Box& box) { return std::abs(box.Center().x - x) < 1; });
            if (arch == arches.end()) {
                arches.push_back({{x, y}, {x, y}});
            } else {
                *arch = {glm::min(arch->min, engine::Vec2{x, y}), glm::max(arch->max, engine::Vec2{x, y})};
            }
        }
    }
    ASSERT_EQ(arches.size(), 2u);
    const Box canvas = engine::Screen::Canvas();
    for (const Box& arch : arches) {
        for (const Box& figure :
             FiguresOver(probe, arch, {"Student", "Granny", "FilmStar", "Astronaut", "Gangster", "Cashier", "Cleaner"},
                         {"daiji", "daiji_xin", "zoulu", "zoulu_xin"})) {
            const Box body = BodyOf(figure);
            const Box above{{std::max(body.min.x, canvas.min.x), std::max(body.min.y, wallTop)},
                            {std::min(body.max.x, canvas.max.x), std::min(body.max.y, canvas.max.y)}};
            if (above.min.x >= above.max.x || above.min.y >= above.max.y) continue;
            ASSERT_TRUE(std::ranges::any_of(covers, [&](const Box& cover) { return IsWithin(above, cover); }))
                << "from the arch at x " << arch.Center().x << ": " << Describe(above);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, StandingPlaceTest, testing::Values("720x1280", "720x1680", "960x1280"), ShapeName);

std::vector<View> AllViews() {
    std::vector<View> views;
    for (const char* size : {"720x1280", "720x1680", "960x1280"}) {
        for (const Shop shop : {Shop::Young, Shop::Rich, Shop::Finished}) views.push_back({size, shop});
    }
    return views;
}

std::string NameOf(const testing::TestParamInfo<View>& info) {
    constexpr std::array kShops{"Young", "Rich", "Finished"};
    std::string name = fmt::format("{}Shop{}", kShops.at(static_cast<size_t>(info.param.shop)), info.param.size);
    name.replace(name.find('x'), 1, "By");
    return name;
}

INSTANTIATE_TEST_SUITE_P(Shapes, StartingViewTest, testing::ValuesIn(AllViews()), NameOf);

}  // namespace
