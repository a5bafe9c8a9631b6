/*
 * Finds windows by name, opens them, and keeps those that stepped aside on a stack. An opening
 * passes from ShowWindow to the window itself, which comes back to PushWindow for the caller it
 * hides and to OnIsShowWindow for the event. Whether a window is shown is read from its own IsShow
 * flag, so the lookups depend on the window having set that flag first. Once a frame Update
 * answers the back key, then puts right a shield left without a window.
 */
#include "shell/windows/UIManagers.h"

#include <algorithm>

#include "data/Tools.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "shell/CanvasM.h"
#include "shell/windows/Windows.h"

namespace Varnik {
namespace {

constexpr std::string_view kQuitWindow = "ExitGamePanel";

}  // namespace

Windows* UIManagers::ShowWindow(std::string_view calling, std::string_view called, std::any argument) {
    Windows* window = GetWindow(called);
    if (!window) throw std::out_of_range("there is no window named '" + std::string(called) + "'");
    return window->ShowWindow(calling, called, std::move(argument), !window->Modal);
}

Windows* UIManagers::ShowOverCurrent(std::string_view called, std::any argument) {
    const Windows* current = GetShowedWindow();
    // If the first shown window is the called one, both names match and the window is filled and
    // opened afresh.
    return ShowWindow(current ? current->Name() : "", called, std::move(argument));
}

void UIManagers::ShowMiniBig(BagPick pick, const engine::Node* over) {
    CanvasM::Instance->ShowMiniBig(std::move(pick), over);
}

void UIManagers::ShowPostManPanel() { CanvasM::Instance->ShowPostManBag(); }

Windows* UIManagers::GetWindow(std::string_view name) const {
    const auto found = std::ranges::find(UIList, name, &Entry::name);
    return found == UIList.end() ? nullptr : found->window.Get();
}

std::vector<Windows*> UIManagers::GetWindows() const {
    std::vector<Windows*> windows;
    for (const Entry& entry : UIList) windows.push_back(entry.window.Get());
    return windows;
}

Windows* UIManagers::GetShowedWindow() const {
    const auto found = std::ranges::find_if(UIList, [](const Entry& entry) { return entry.window->IsShow; });
    return found == UIList.end() ? nullptr : found->window.Get();
}

std::vector<Windows*> UIManagers::GetShowedWindows() const {
    std::vector<Windows*> shown;
    for (const Entry& entry : UIList) {
        if (entry.window->IsShow) shown.push_back(entry.window.Get());
    }
    return shown;
}

void UIManagers::HideAllWindow() {
    // Emptied before the closing, since Close shows whatever is on top of the stack.
    WindowStack.clear();
    if (Windows* shown = GetShowedWindow()) shown->Close();
}

void UIManagers::HideAllBut(const Windows* kept) {
    for (Windows* window : GetShowedWindows()) {
        if (window == kept) continue;
        // A plain window would bring one back as it closes; a modal one pops nothing.
        if (!window->Modal) WindowStack.clear();
        window->Close();
    }
    HideAllHandel();
}

void UIManagers::AddWindow(std::string name, Windows& window) {
    if (GetWindow(name)) throw std::invalid_argument("there are two windows named '" + name + "'");
    UIList.push_back({std::move(name), window});
}

bool UIManagers::PushWindow(Windows& window) {
    if (std::ranges::find(WindowStack, &window, &engine::Ref<Windows>::Get) != WindowStack.end()) return false;
    WindowStack.emplace_back(window);
    return true;
}

Windows& UIManagers::PopWindow() {
    // On an empty stack the index wraps to the largest size_t and at() throws, so HideWindow looks
    // at StackCount first.
    Windows& top = *WindowStack.at(WindowStack.size() - 1);
    WindowStack.pop_back();
    return top;
}

// The lookups use a listed window without a null check, so a destroyed one must not stay behind.
void UIManagers::Forget(const Windows& window) {
    std::erase_if(UIList, [&](const Entry& entry) { return entry.window.Get() == &window; });
    std::erase_if(WindowStack, [&](const auto& stacked) { return stacked.Get() == &window; });
}

void UIManagers::OnIsShowWindow(bool isShow, const std::string& name) {
    // When one window replaces another, the first hides before the second is shown, so listeners
    // hear false and then true. Closing a modal window over a shown one raises nothing.
    if (isShow || !GetShowedWindow()) IsShowWindowHandel(isShow, name);
}

void UIManagers::Update() {
    using engine::Input, engine::Key;
    if (!ShieldImage) return;  // This scene has no windows.
    if (Tools::IsAndroid() && (Input::WasKeyPressed(Key::Escape) || Input::WasKeyPressed(Key::Backspace))) GoBack();
    RepairShield();
}

void UIManagers::GoBack() {
    for (Windows* window : GetShowedWindows()) {
        if (window->IsClosable()) return window->Close();
    }
    ShowWindow("", kQuitWindow);
}

void UIManagers::RepairShield() {
    engine::Node& shield = ShieldImage->node();
    if (!shield.IsActiveSelf()) return;
    if (std::ranges::any_of(UIList, [](const Entry& entry) { return entry.window->node().IsActiveSelf(); })) return;

    shield.SetActive(false);
    shield.SetAsFirstSibling();
    // Raised directly, because an IsShow flag still set would make OnIsShowWindow hold it back.
    IsShowWindowHandel(false, "");
    // A flag left set would make the next Show return at once.
    for (const Entry& entry : UIList) entry.window->IsShow = false;
    WindowStack.clear();
}

}  // namespace Varnik
