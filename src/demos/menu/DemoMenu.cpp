#include "demos/menu/DemoMenu.h"

#include "data/Utils.h"
#include "engine/scene/Fields.h"
#include "shell/startup/ScenesManager.h"

using namespace Varnik;

namespace {

/// Long enough for the hint to be drawn, even while frames are being caught up, before a demo that blocks begins.
constexpr double kStartDelay = 0.2;

}  // namespace

void DemoMenu::Describe(engine::Fields& fields) {
    fields.Require("stage", stage_);
    fields.Require("hint", hint_);
    fields.Require("log", log_);
}

void DemoMenu::Show(engine::Prefab demo, std::string_view hint) {
    stage_->DestroyChildren();
    log_->Clear();
    hint_->SetText(hint);
    CancelInvoke();
    Invoke("StartDemo", kStartDelay, {this, [this, demo] { demo.Instantiate(*stage_); }});
}

void DemoMenu::OnMessage(std::string_view name, std::string_view) {
    if (name == "Leave") ScenesManager::Instance->LoadScene(Utils::GetNameFromEnum(SceneName::Main));
}
