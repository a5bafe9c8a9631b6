#pragma once

#include <any>
#include <stdexcept>

#include "engine/scene/Component.h"
#include "engine/time/Tween.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Varnik {

/// The base of every window: a direct child of the main canvas, named after its class. It gives them all the same
/// opening and closing, dimming shield and close button, and calls the hooks below.
class Windows : public engine::Component {
public:
    /// The layer of scrolling comments, which goes back on top after every close.
    static inline engine::Ref<engine::Node> BulletBubble;

    /// Registers the window with the shared shield, and switches it off.
    void OnStart(engine::Image* shield);

    /// See `UIManagers::ShowWindow`.
    Windows* ShowWindow(std::string_view calling, std::string_view called, std::any argument, bool isHideCalling);
    /// Closes the named window and shows the top of the back stack.
    static void HideWindow(std::string_view name);
    /// `HideWindow` under this window's own name.
    void Close() { HideWindow(Name()); }
    void HideClick();
    /// A shield of the window's own, for one that cannot use the canvas's.
    engine::Image& CreateShield();

    const std::string& Name() const { return node().Name(); }

    /// Whether the back key may close it.
    bool IsClosable() const { return Modal || (!CloseSign && !KeptOpen); }

    /// Changes as the animation begins.
    bool IsShow = false;
    /// The back key leaves this window open.
    bool CloseSign = false;
    /// Declared by a window that stands over the others, such as a question: its opening hides no caller, its closing
    /// brings nothing back from the back stack, and the back key closes it whatever is below.
    bool Modal = false;
    /// Set by a guide that waits on the window: the back key leaves it open, and it takes no press while it opens.
    bool KeptOpen = false;

protected:
    /// The child "Close", unless a window keeps it elsewhere.
    virtual engine::Button* HideButton() const;
    /// Once, at registration: find the children here.
    virtual void Init() {}
    virtual void WindowsDestroy() {}
    virtual void ShieldClick() {}
    /// First step of every opening: fill the window from its argument here.
    virtual void UpdateUI() {}
    virtual void WindowShowed() {}
    virtual void WindowShowing() {}
    virtual void WindowHided() {}
    virtual void WindowHiding() {}

    /// The argument of the last opening if it is a `T`, or else null.
    template <class T>
    const T* TryArgument() const {
        return std::any_cast<T>(&Object);
    }

    /// The argument, which must be a `T`.
    template <class T>
    const T& Argument() const {
        const T* argument = TryArgument<T>();
        if (!argument) throw std::invalid_argument("not find Object form call this window");
        return *argument;
    }

    /// The argument, which must be a row of that table.
    template <class Row>
    const Row& RowArgument() const {
        const Row* row = Argument<const Row*>();
        if (!row) throw std::invalid_argument(Name() + " was opened without a row");
        return *row;
    }

    std::any Object;

private:
    void OnDestroy() final;
    void Show();
    void Hide();
    void RaiseShield();
    void LowerShield();

    engine::Ref<engine::Image> ShieldImage;
    engine::Ref<engine::Button> ShieldButton;
    engine::Tween transition_;
};

}  // namespace Varnik
