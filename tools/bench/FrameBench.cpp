// The finished shop's own work for drawn frames: playing, saving, making the triangles and filling the texture.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <algorithm>

#include "bench/Allocations.h"
#include "bench/FinishedShop.h"
#include "bench/Meters.h"
#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/floor/Camera.h"
#include "engine/gfx/Atlas.h"
#include "engine/gfx/TextureCache.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/Snapshot.h"
#include "engine/scene/World.h"
#include "engine/time/Scheduler.h"
#include "panels/mail/MailBoxPanel.h"
#include "shell/badges/RedDotNode.h"
#include "shell/windows/UIManagers.h"
#include "shop/drops/CoinThrower.h"
#include "shop/drops/DropCoin.h"
#include "shop/staff/EmployeeManager.h"
#include "shop/staff/IEmpolyee.h"
#include "support/Folders.h"

namespace bench {
namespace {

using Varnik::UIManagers;

/// The finished shop with a stopwatch on every frame.
class DrawnShop : public FinishedShop {
public:
    DrawnShop() {
        DrawUntimed();
        game.playFrame = [this](engine::App& app) { Measure(app); };
    }

    /// Gets what is on screen into the texture, where play would have put it bit by bit.
    void DrawUntimed() { renderer_.Prepare(game.GetGame().App()); }

    /// Runs `action` inside the next frame, as a tap would.
    static void InNextFrame(std::function<void()> action) {
        engine::Scheduler::Get().Post({&engine::Scheduler::Get(), std::move(action)});
    }

    void Report(benchmark::State& state) {
        state.counters["meanMs"] = milliseconds_.Mean();
        state.counters["p99.9Ms"] = milliseconds_.Percentile(99.9);
        state.counters["worstMs"] = milliseconds_.Percentile(100);
        state.counters["medianAllocations"] = MedianAllocations();
        state.counters["drawCalls"] = renderer_.Submit();
        state.counters["mostOfTexture"] = mostOfTexture_;
        state.counters["pagesEmptied"] = static_cast<double>(renderer_.Texture().PagesEmptied());
    }

    double MedianAllocations() const { return allocations_.Percentile(50); }
    double PercentileMs(double percentile) const { return milliseconds_.Percentile(percentile); }
    double MeanMs() const { return milliseconds_.Mean(); }
    double LastMs() const { return lastMs_; }

private:
    void Measure(engine::App& app) {
        const int64_t before = AllocationCount();
        const double seconds = ThreadSecondsOf([&] {
            app.Tick();
            renderer_.Prepare(app);
        });
        allocations_.Add(static_cast<double>(AllocationCount() - before));
        lastMs_ = seconds * 1000;
        milliseconds_.Add(lastMs_);
        mostOfTexture_ = std::max(mostOfTexture_, renderer_.Texture().ShareInUse());
    }

    engine::Snapshot snapshot_;
    engine::Renderer& renderer_ = snapshot_.GetRenderer();
    Samples milliseconds_, allocations_;
    float mostOfTexture_ = 0;
    double lastMs_ = 0;
};

/// At most 1 ms on average, and under 4 ms at the 99.9th percentile. The median frame makes nothing, and so allocates
/// nothing.
void FramesOfPlay(benchmark::State& state) {
    DrawnShop shop;
    for (auto _ : state) shop.Play(5);
    shop.Report(state);
    if (shop.MedianAllocations() > 0) state.SkipWithError("the median frame of play allocates");
}
BENCHMARK(FramesOfPlay)->Iterations(1)->Unit(benchmark::kSecond);

/// Every window that the player can call up, with every row that it can show.
std::vector<std::pair<std::string, std::any>> AllWindows() {
    std::vector<std::pair<std::string, std::any>> windows;
    for (const char* name : {"HairPanel", "AdornPanel", "EmployeePanel", "CustomPanel", "TaskPanel", "MainTaskPanel",
                             "SettingPanel", "SettingPanel_2", "MailBoxPanel", "BagBigPanel", "AdvertisePanel",
                             "AdvertiseClickPanel", "NewFuncPanel", "ParyPanel", "ExitGamePanel"})
        windows.emplace_back(name, std::any());

    const auto& tables = *Varnik::DataManager::Instance;
    const auto addGroups = [&](const char* name, const auto& table) {
        for (const auto& [group, rows] : table) windows.emplace_back(name, &rows.back());
    };
    addGroups("HairInfoPanel", tables.GetAllHairs());
    addGroups("AdornInfoPanel", tables.GetAllAdorns());
    addGroups("EmployeeInfoPanel", tables.GetAllEmployees());
    addGroups("ADPanel", tables.GetAllAdvertisings());
    for (const Customer& customer : tables.GetAllCustomer()) windows.emplace_back("CustomInfoPanel", &customer);
    for (const Letter& letter : tables.GetAllLetter()) windows.emplace_back("MailInfoPanel", &letter);
    return windows;
}

/// The same limits while a window opens every second, each for the first time: the hardest case for the texture.
/// "mailboxMs" is the frame in which the mailbox first opens, which brings the largest pictures; it should cost no
/// more than the 99.9th percentile. Only a tap on the mailbox opens it, so its letters have been prepared while it was
/// in view, and they are brought into the texture while the finger rests on it.
void FramesOfWindows(benchmark::State& state, SystemLanguage language) {
    constexpr double kPress = 0.1;
    DrawnShop shop;
    DrawnShop::InNextFrame([=] { Varnik::BeanManager::SetLanguage(language); });
    double mailboxMs = 0;
    for (auto _ : state) {
        const auto windows = AllWindows();
        for (auto window = windows.begin(); window != windows.end(); ++window) {
            DrawnShop::InNextFrame([&] { UIManagers::Instance->ShowOverCurrent(window->first, window->second); });
            shop.game.Frames(1);
            if (window->first == "MailBoxPanel") mailboxMs = shop.LastMs();
            shop.game.Wait(0.7);
            DrawnShop::InNextFrame([] { UIManagers::Instance->HideAllBut(nullptr); });
            if (window + 1 == windows.end() || window[1].first != "MailBoxPanel") {
                shop.game.Wait(0.3);
                continue;
            }
            Varnik::MailBoxPanel::PrepareLetters(true);
            engine::Atlas::Get().FinishPreparing();
            shop.game.Wait(0.3 - kPress);
            Varnik::MailBoxPanel::ExpectLetters();
            shop.game.Wait(kPress);
        }
    }
    shop.Report(state);
    state.counters["mailboxMs"] = mailboxMs;
    // With a margin for a machine that is busy with other work.
    if (mailboxMs > 1.5 * shop.PercentileMs(99.9)) state.SkipWithError("the mailbox's first opening is slow");
}
BENCHMARK_CAPTURE(FramesOfWindows, English, SystemLanguage::English)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(FramesOfWindows, Chinese, SystemLanguage::ChineseSimplified)->Iterations(1)->Unit(benchmark::kSecond);

/// 5,000 coins in view, which lie there or are all picked up by one tap. A frame has 16.7 ms, and the tap should cost
/// no frame more than a few frames' work. The watch lasts until the last of them has flown to the purse.
void FramesOfDrops(benchmark::State& state, bool collects) {
    constexpr std::string_view kGroup = CoinThrower::kBillionaireGroup;
    DrawnShop shop;
    auto measure = std::exchange(shop.game.playFrame, &engine::App::Tick);
    for (const auto& employee : EmployeeManager::Instance->employees) employee->StartRest();
    for (int i = 0; i < 5000; ++i) {
        const engine::Vec2 place = engine::Camera::Main->Center() + engine::Random::InUnitCircle() * 4.0f;
        CoinThrower::Instance->ThrowCoin(1, kGroup, place, i % 2 == 0);
    }
    shop.game.Wait(1);
    shop.DrawUntimed();
    if (!CoinThrower::Instance->IsCoinGroupExist(kGroup)) return state.SkipWithError("somebody took the coins");

    shop.game.playFrame = std::move(measure);
    if (collects) DrawnShop::InNextFrame([=] { CoinThrower::Instance->CollectCoinGroup(kGroup); });
    for (auto _ : state) shop.game.Wait(2.5);
    const auto isLeft = [=](const DropCoin* coin) { return coin->group == kGroup; };
    if (collects && std::ranges::any_of(engine::World::Get().Scene().GetAll<DropCoin>(), isLeft))
        return state.SkipWithError("coins were left");
    shop.Report(state);
    // A few frames' work at the most, with a margin for a machine that is busy with other work.
    if (shop.PercentileMs(100) > 5 * shop.MeanMs()) state.SkipWithError("one frame of the coins is slow");
}
BENCHMARK_CAPTURE(FramesOfDrops, lying, false)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(FramesOfDrops, collected, true)->Iterations(1)->Unit(benchmark::kSecond);

/// A customer table of `count` types, one a line: the shipped ones, then visitors like the last of them.
std::string CustomerTypes(int64_t count) {
    const auto shipped =
        nlohmann::ordered_json::parse(engine::ReadFile(testing::ShippedAssets() + "/Datas/Customer.json").value());
    std::string rows = "[\n";
    for (int64_t index = 0; index < count; ++index) {
        auto row = shipped[std::min<size_t>(static_cast<size_t>(index), shipped.size() - 1)];
        if (index >= std::ssize(shipped)) {
            row["ID"] = index;
            row["Group"] = 100'000 + index;
        }
        rows += row.dump() + (index + 1 < count ? ",\n" : "\n]\n");
    }
    return rows;
}

/// The first opening of the customer window with `range(0)` types of customer, and with `range(1)`: the frame in
/// which it opens, by this thread's processor time. "ratio" should stay near the ratio of the two numbers. A player
/// opens it long after the floor's first ways have been found, so the shop plays a while before.
void CustomerWindowOpens(benchmark::State& state) {
    constexpr double kSettleSeconds = 30;
    const auto open = [](int64_t types) {
        const testing::TempFolder tables;
        tables.Write("Customer.json", CustomerTypes(types));
        playtest::DriverOptions options = AfterTutorial();
        options.launch.tablesFolder = tables.Path();
        playtest::Driver game(std::move(options));
        game.Wait(kSettleSeconds);
        DrawnShop::InNextFrame([] { UIManagers::Instance->ShowOverCurrent("CustomPanel"); });
        const double seconds = ThreadSecondsOf([&] { game.Frames(1); });
        if (UIManagers::Instance->GetShowedWindow() != UIManagers::Instance->GetWindow("CustomPanel"))
            throw std::runtime_error("the customer window did not open");
        return seconds;
    };
    double shorter = 0, longer = 0;
    for (auto _ : state) {
        shorter += open(state.range(0));
        longer += open(state.range(1));
    }
    const auto rounds = static_cast<double>(state.iterations());
    state.counters["shortS"] = shorter / rounds;
    state.counters["longS"] = longer / rounds;
    state.counters["ratio"] = longer / shorter;
}
BENCHMARK(CustomerWindowOpens)->Args({5000, 20'000})->Iterations(1)->Unit(benchmark::kSecond);

/// A list of `range(0)` entries with a badge each, and one of `range(1)`, destroyed: its destruction and the next look
/// at the badges. "ratio" should stay near the ratio of their lengths; letting go of each badge alone made it that
/// ratio squared.
void BadgesLetGo(benchmark::State& state) {
    playtest::Driver game(AfterTutorial());
    game.Wait(1);
    const auto letGo = [&](int64_t count) {
        engine::Node& list = engine::World::Get().Scene().AddChild("List");
        for (int64_t i = 0; i < count; ++i) {
            RedDotSystem::Instance->AddRedDot(list.AddChild("Entry").Add<Varnik::RedDotNode>());
        }
        game.Frames(1);
        const double seconds = ThreadSecondsOf([&] {
            list.Destroy();
            benchmark::DoNotOptimize(RedDotSystem::Instance->GetRedDots().size());
        });
        game.Frames(1);
        return seconds;
    };
    CompareSizes(state, letGo);
}
BENCHMARK(BadgesLetGo)->Args({2000, 16'000})->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
