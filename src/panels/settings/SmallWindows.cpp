/*
 * Sets up a few small windows that share the same frame, whose close button is found by one common
 * path. Most of the work is wiring buttons in Init; the quit window also picks its message
 * whenever its UI is updated.
 */
#include "panels/settings/SmallWindows.h"

#include "data/BeanBaseManager.h"
#include "engine/App.h"
#include "engine/ui/Button.h"
#include "shell/guide/GuideManager.h"
#include "shell/widgets/Multilingual.h"

using engine::Button;
using namespace Varnik;

Button* SmallWindow::HideButton() const { return node().Find<Button>("Image/Close"); }

void ExitGamePanel::Init() {
    Modal = true;
    node().Require<Button>("Image/Btn_Ok").onClick += {this, [] { engine::App::Get().Quit(); }};
    node().Require<Button>("Image/Btn_No").onClick += {this, &Windows::Close};
}

void ExitGamePanel::UpdateUI() {
    // Asked on each update and not in Init, because the answer changes as the tutorial advances.
    const bool startsOver = GuideManager::Instance->StartsOverIfLeft();
    node().Require<Multilingual>("Image/Message").SetKey(startsOver ? "key_exitgame_guide" : "key_exitgame");
}

void BagsPanel::Init() {
    using enum SystemLanguage;
    constexpr std::pair<std::string_view, SystemLanguage> kButtons[]{
        {"Image/Button", English},
        {"Image/Button (1)", ChineseSimplified},
        {"Image/Button (2)", ChineseTraditional},
        {"Image/Button (3)", French},
        {"Image/Button (4)", German},
        {"Image/Button (5)", Spanish},
        {"Image/Button (6)", Turkish},
        {"Image/Button (7)", Russian},
    };
    node().Require<Multilingual>("Image/MultilingualTxt").SetKey("key_setting");
    for (const auto& [path, language] : kButtons) {
        // A button that the layout lacks is skipped. The handler copies the language, since the
        // table is local to Init and gone by the time of a click.
        if (auto* button = node().Find<Button>(path))
            button->onClick += {this, [chosen = language] { BeanBaseManager::SetLanguage(chosen); }};
    }
}

void SigninPanel::Init() { node().Require<Button>("Image/Button").onClick += {this, &SigninPanel::Others}; }
