/*
 * Brings the game up on one node that outlives the scenes. Waking runs the whole start-up in one
 * go: the debug flag and tween capacity, then the node's components, the managers, and last the
 * main scene by way of the loading screen. After that each frame is passed on to the windows, a
 * host message can change the debug flag, and destruction saves the bean.
 */
#include "shell/startup/GameManager.h"

#include "data/AchieveManager.h"
#include "data/BeanManager.h"
#include "data/BoolText.h"
#include "data/DataManager.h"
#include "data/Tools.h"
#include "data/Utils.h"
#include "data/config/TableChecks.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "shell/DataExchangeCenter.h"
#include "shell/SoundManager.h"
#include "shell/badges/RedDotSystem.h"
#include "shell/bridge/Host.h"
#include "shell/bridge/SDK.h"
#include "shell/guide/GuideManager.h"
#include "shell/startup/Launch.h"
#include "shell/startup/ScenesManager.h"
#include "shell/startup/TaskManager.h"
#include "shell/windows/UIManagers.h"

namespace Varnik {
namespace {

constexpr size_t kTweenCapacity = 200;
constexpr size_t kSequenceCapacity = 800;

/// Refuses the tables before anything has used them.
struct CheckedTables {
    explicit CheckedTables(const DataManager& tables) { CheckTables(tables); }
};

}  // namespace

/// Made in this order; each may use those above it.
struct GameManager::Managers {
    explicit Managers(engine::Node& home) : sound(home) {}

    DataManager data{Launch::Get().tablesFolder};
    // Here for its constructor's effect. Members are built in the order of declaration, so if the
    // check throws, none of those below is made.
    CheckedTables checked{data};
    BeanManager beans;
    ScenesManager scenes;
    SoundManager sound;
    TaskManager tasks;
    UIManagers windows;
    AchieveManager achievements;
    GuideManager guide;
};

GameManager::GameManager() = default;
GameManager::~GameManager() = default;

void GameManager::Describe(engine::Fields& fields) {
    fields("IsDebug", IsDebug);
    fields("Hair", Hair);
    fields("debugConsole", debugConsole_);
}

void GameManager::Awake() {
    try {
        StartUp();
    } catch (const std::exception& fault) {
        // Keeps the message but changes the type to the engine's fatal error.
        throw engine::FatalError(fault.what());
    }
}

void GameManager::StartUp() {
    Instance = this;
    // Or-ed in, so that a flag already set through the node's fields stays on without the command
    // line asking for it.
    IsDebug |= Launch::Get().debug;
    engine::Tweens::Get().SetCapacity(kTweenCapacity, kSequenceCapacity);
    node().Add<SDK>();
    DataCenter = node().Add<DataExchangeCenter>();
    engine::World::Get().KeepAcrossScenes(node());
    ShowDebugConsole();
    if (Tools::IsAndroid()) HostActivity::Get().requestConfig();
    managers_ = std::make_unique<Managers>(node());
    redDotSystem = node().Add<RedDotSystem>();
    managers_->scenes.LoadScene(Utils::GetNameFromEnum(SceneName::Main));
}

void GameManager::Update() {
    if (UIManagers::Instance) UIManagers::Instance->Update();
}

void GameManager::OnDestroy() {
    // There are no managers when start-up threw before they were complete, and then there is
    // nothing to save.
    if (managers_) managers_->beans.SaveBean();
}

void GameManager::OnMessage(std::string_view name, std::string_view text) {
    if (name == "OnDebug") OnDebug(text);
}

void GameManager::OnDebug(std::string_view text) {
    IsDebug = engine::ParseBool(text);
    ShowDebugConsole();
    engine::log::Info("应用debug设置{}", BoolText(IsDebug));
}

void GameManager::ShowDebugConsole() {
    if (debugConsole_) debugConsole_->SetActive(IsDebug);
}

}  // namespace Varnik
