#pragma once

#include "engine/scene/Component.h"

/// The overlay that follows a developer through every scene, with the log and two money buttons. The buttons reach
/// it by messages named after its operations.
class DebugConsole : public engine::Component {
public:
    void AddMoney();
    void Addprestige();

private:
    void Start() override;
    void OnMessage(std::string_view name, std::string_view text) override;
};
