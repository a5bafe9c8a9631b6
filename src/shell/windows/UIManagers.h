#pragma once

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "shell/windows/BagItemContext.h"

class BulletBubblePanel;

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace Varnik {

class Windows;

/// Knows every window by name, opens them, keeps the back stack and answers the phone's back key.
class UIManagers : public engine::Owner {
public:
    using IsShowWindow = engine::Event<bool, const std::string&>;

    static inline engine::Ref<UIManagers> Instance;

    UIManagers() { Instance = this; }

    /// Opens `called` with an argument (a table row goes as a `const Row*`). The window `calling`, if it is shown,
    /// hides until this one closes, unless `called` is modal. Null when `called` was shown already.
    Windows* ShowWindow(std::string_view calling, std::string_view called, std::any argument = {});
    /// The same for a caller that is not a window: it steps in front of the first shown one, if any.
    Windows* ShowOverCurrent(std::string_view called, std::any argument = {});

    /// Raises the bag picker. Every pick goes to `pick` until the picker is closed or asked for again. `over` is what
    /// on the floor it was raised for, which is then kept in view above it.
    void ShowMiniBig(BagPick pick, const engine::Node* over = nullptr);
    /// Opens the overlay in which the postman is loaded and sent off.
    void ShowPostManPanel();

    Windows* GetWindow(std::string_view name) const;
    /// Every registered window, in registration order.
    std::vector<Windows*> GetWindows() const;
    /// The first shown window in registration order, or null.
    Windows* GetShowedWindow() const;
    std::vector<Windows*> GetShowedWindows() const;
    /// Empties the back stack and closes the first shown window.
    void HideAllWindow();
    /// Closes every shown window except `kept`, which may be null, and lets none come back from the stack. Raises
    /// `HideAllHandel`, on which what is not a window, such as a bag that slides in, puts itself away.
    void HideAllBut(const Windows* kept);

    void AddWindow(std::string name, Windows& window);
    /// False when the window is on the back stack already.
    bool PushWindow(Windows& window);
    Windows& PopWindow();
    size_t StackCount() const { return WindowStack.size(); }
    /// Lets go of a window that is being destroyed.
    void Forget(const Windows& window);

    void OnIsShowWindow(bool isShow, const std::string& name);
    void Update();

    /// A window has opened, or the last one has closed.
    IsShowWindow IsShowWindowHandel;
    engine::Event<> HideAllHandel;
    engine::Ref<::BulletBubblePanel> BulletBubblePanel;
    /// What dims the game behind a window.
    engine::Ref<engine::Image> ShieldImage;

private:
    void GoBack();
    void RepairShield();

    struct Entry {
        std::string name;
        engine::Ref<Windows> window;
    };
    std::vector<Entry> UIList;
    std::vector<engine::Ref<Windows>> WindowStack;
};

}  // namespace Varnik
