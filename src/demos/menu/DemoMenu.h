#pragma once

#include "demos/debug/LogView.h"
#include "engine/ui/Text.h"

/// Runs one demo at a time on the developer scene's stage. The message "Leave" leads back to the shop.
/// Attributes: stage, hint, log.
class DemoMenu : public engine::Component {
public:
    /// Ends the running demo, with its threads and timers, and starts this one on an empty log.
    void Show(engine::Prefab demo, std::string_view hint);

private:
    void Describe(engine::Fields& fields) override;
    void OnMessage(std::string_view name, std::string_view text) override;

    engine::Ref<engine::Node> stage_;
    engine::Ref<engine::Text> hint_;
    engine::Ref<LogView> log_;
};
