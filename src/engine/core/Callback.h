#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

/// A function that ends with its owner: `{this, &Thief::Exit}` or `{this, [this] { ... }}`.
/// Calling one that is empty or whose owner is gone does nothing.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class T, class F>
    Callback(T* owner, F function) : owner_(static_cast<const Owner*>(owner)) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            function_ = std::make_shared<Function>([owner, function](Args... args) { (owner->*function)(args...); });
        } else {
            function_ = std::make_shared<Function>(std::move(function));
        }
    }

    explicit operator bool() const { return static_cast<bool>(owner_); }
    const Owner* GetOwner() const { return owner_.Get(); }

    void operator()(Args... args) const {
        if (!owner_) return;
        const auto running = function_;  // The function may replace this very callback.
        (*running)(args...);
    }

private:
    using Function = std::function<void(Args...)>;

    Ref<const Owner> owner_;
    std::shared_ptr<Function> function_;
};

using Action = Callback<>;

/// Handlers that run in the order in which they subscribed: `button->onClick += {this, &Panel::OnConfirm}`.
/// A handler's exception ends the raise and reaches the raiser. One added during a raise waits for the next.
template <class... Args>
class Event {
public:
    void operator+=(Callback<Args...> handler) {
        // Handlers whose owners have gone are dropped once the list has doubled since the last time, so that adding
        // stays cheap however many there are.
        if (raising_ == 0 && handlers_.size() >= dropAt_) {
            std::erase_if(handlers_, [](const auto& old) { return !old; });
            dropAt_ = std::max(kFirstDrop, 2 * handlers_.size());
        }
        handlers_.push_back(std::move(handler));
    }

    /// Removes the handlers of `owner`. Only needed while it lives on.
    void operator-=(const Owner* owner) {
        for (auto& handler : handlers_) {
            if (handler.GetOwner() == owner) handler = nullptr;
        }
    }

    void operator()(Args... args) {
        struct Raise {
            int& depth;
            ~Raise() { --depth; }
        } raise{++raising_};
        for (size_t i = 0, count = handlers_.size(); i < count; ++i) handlers_[i](args...);
    }

private:
    static constexpr size_t kFirstDrop = 8;

    std::vector<Callback<Args...>> handlers_;
    size_t dropAt_ = kFirstDrop;
    int raising_ = 0;
};

}  // namespace engine
