#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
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
        handlers_.push_back(std::move(handler));
        if (raising_ == 0) Sweep();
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
    static constexpr size_t kFirstSweep = 8, kNotSweeping = SIZE_MAX;
    /// More than one, so that a sweep outruns the additions.
    static constexpr int kSweptPerAddition = 2;

    /// Handlers whose owners have gone are dropped once the list has doubled since the last sweep, so that adding
    /// stays cheap however many there are. A few are looked at with each addition, so that no one addition pays for
    /// all that a list of thousands left behind. Those still to be looked at lie beyond a gap of empty handlers.
    void Sweep() {
        if (swept_ == kNotSweeping) {
            if (handlers_.size() < sweepAt_) return;
            swept_ = kept_ = 0;
        }
        for (int step = 0; step < kSweptPerAddition && swept_ < handlers_.size(); ++step, ++swept_) {
            auto& handler = handlers_[swept_];
            if (!handler) {
                handler = nullptr;
            } else if (kept_++ != swept_) {
                handlers_[kept_ - 1] = std::exchange(handler, nullptr);
            }
        }
        if (swept_ < handlers_.size()) return;
        handlers_.resize(kept_);
        sweepAt_ = std::max(kFirstSweep, 2 * kept_);
        swept_ = kNotSweeping;
    }

    std::vector<Callback<Args...>> handlers_;
    size_t sweepAt_ = kFirstSweep;
    /// While sweeping, those before `kept_` are the living among the first `swept_`.
    size_t swept_ = kNotSweeping, kept_ = 0;
    int raising_ = 0;
};

}  // namespace engine
