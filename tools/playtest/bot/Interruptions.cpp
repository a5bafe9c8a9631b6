// What stands between the bot and the floor: the guide, windows and the two bags.

#include <algorithm>

#include "playtest/bot/Errands.h"
#include "shell/guide/GuideManager.h"
#include "shell/windows/UIManagers.h"
#include "shell/windows/Windows.h"

namespace playtest::errands {

using engine::Node;
using Varnik::Windows;

namespace {

// Their confirm button is tapped only while `Player::WatchesVideos` holds; otherwise they are
// closed.
constexpr std::string_view kVideoWindows[] = {"ADPanel", "ZorbelADPanel", "AdvertiseClickPanel"};

// The window with the highest sibling index counts as the front one. Windows that are kept open
// without being modal are dropped first, or the bot would keep trying to close them.
Windows* FrontWindow() {
    std::vector<Windows*> shown = Varnik::UIManagers::Instance->GetShowedWindows();
    std::erase_if(shown, [](const Windows* window) { return window->KeptOpen && !window->Modal; });
    const auto front = std::ranges::max_element(shown, {}, [](const Windows* w) { return w->node().SiblingIndex(); });
    return front == shown.end() ? nullptr : *front;
}

// Looks once and does not wait, unlike `Player::Tap` with a path, so a button that the window
// lacks costs no time.
bool TapIfShown(Player& player, const Windows& window, std::string_view path) {
    Node* button = window.node().Find(path);
    return button && button->IsActive() && player.Tap(*button);
}

}  // namespace

bool FollowGuide(Player& player) {
    const GuidePanel& panel = *GuideManager::Instance->GuidePanel;
    if (!panel.node().IsActive()) return false;
    // A showing dialog goes first; the guide's subject is tapped only when the dialog image is not
    // there.
    if (panel.node().Require("Dialog/Image").IsActive()) return player.Tap(panel.node().Require("Dialog/DialogBg"));
    Node* subject = panel.Subject();
    return subject && subject->IsActive() && player.Tap(*subject);
}

// True whenever a window was up, even if none of its buttons could be tapped.
bool AnswerWindow(Player& player, Journal& journal) {
    const engine::Ref<Windows> window = FrontWindow();
    if (!window) return false;

    const bool isVideo = std::ranges::find(kVideoWindows, window->Name()) != std::end(kVideoWindows);
    const bool isWelcome = isVideo ? player.WatchesVideos() : window->Name().starts_with("Reservation");
    if (TapIfShown(player, *window, "GetReward/Enable")) journal.NoteClaim();
    // A video that fails leaves its window open, and is not asked for again.
    if (isWelcome && TapIfShown(player, *window, "Confirm")) player.Await([&] { return !window->IsShow; });
    // `IsShow` is asked again after a failed tap, so that Escape is pressed only while this window
    // is still up.
    if (window->IsShow && !TapIfShown(player, *window, "Close") && window->IsShow) player.PressBack();
    return true;
}

bool CloseBags(Player& player) {
    for (const char* path : {"PostManBagPanel/Close", "BagMiniPanel/btn"}) {
        if (Node* close = Player::FindOnCanvas(path); close && player.Tap(*close)) return true;
    }
    return false;
}

}  // namespace playtest::errands
