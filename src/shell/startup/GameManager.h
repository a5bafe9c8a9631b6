#pragma once

#include <memory>
#include <vector>

#include "data/GameEvents.h"
#include "engine/scene/Component.h"

class RedDotSystem;

namespace engine {
struct Picture;
}

namespace Varnik {

class DataExchangeCenter;

/// The start-up: it makes every manager in order, outlives all scenes, and is the public face of the three global
/// events (`OnDataModify`, `OnNotify`, `OnLanguageModify` and their handler lists), which it inherits.
class GameManager : public engine::Component, public GameEvents {
public:
    static inline engine::Ref<GameManager> Instance;
    static inline engine::Ref<DataExchangeCenter> DataCenter;

    GameManager();
    ~GameManager() override;

    /// The host's reply that carries the debug flag, "True" or "False".
    void OnDebug(std::string_view text);

    /// Shows the debug console and panel, and makes reward videos succeed at once.
    bool IsDebug = false;
    /// Each style as it sits on a head, by hair group / 100.
    std::vector<const engine::Picture*> Hair;
    engine::Ref<RedDotSystem> redDotSystem;

private:
    struct Managers;

    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnMessage(std::string_view name, std::string_view text) override;

    void StartUp();
    void ShowDebugConsole();

    engine::Ref<engine::Node> debugConsole_;
    std::unique_ptr<Managers> managers_;
};

}  // namespace Varnik
