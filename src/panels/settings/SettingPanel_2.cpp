/*
 * Lists the languages, marks the current one and passes a choice on to the next window. The
 * buttons are tied to languages by node name through one table, which both the marking and the
 * click handler search. Nothing is applied or saved here.
 */
#include "panels/settings/SettingPanel_2.h"

#include "data/BeanBaseManager.h"
#include "engine/ui/Button.h"
#include "shell/windows/UIManagers.h"

using namespace Varnik;

namespace {

using enum SystemLanguage;

// Each name needs a node under "Info" with a "Current" child, since UpdateUI requires both.
constexpr std::pair<std::string_view, SystemLanguage> kButtons[]{
    {"Button_1", ChineseSimplified},
    {"Button_2", ChineseTraditional},
    {"Button_3", English},
    {"Button_4", French},
    {"Button_5", German},
    {"Button_6", Spanish},
    {"Button_7", Turkish},
    {"Button_8", Portuguese},
    {"Button_9", Russian},
};

}  // namespace

void SettingPanel_2::Init() {
    for (const engine::Node* child : node().Require("Info").Children()) {
        // Children without a button, such as plain decoration, are passed over.
        if (auto* button = child->Get<engine::Button>())
            button->onClick += {this, [this, name = child->Name()] { OnClick(name); }};
    }
}

void SettingPanel_2::UpdateUI() {
    const engine::Node& list = node().Require("Info");
    for (const auto& [name, itsLanguage] : kButtons)
        list.Require(name).Require("Current").SetActive(itsLanguage == BeanBaseManager::Language());
}

void SettingPanel_2::OnClick(std::string_view buttonName) {
    for (const auto& [name, itsLanguage] : kButtons) {
        if (name == buttonName) language = itsLanguage;
    }
    UIManagers::Instance->ShowWindow(Name(), "SettingPanel_3", language);
}
