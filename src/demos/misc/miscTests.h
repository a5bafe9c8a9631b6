#pragma once

#include <functional>
#include <utility>

#include "engine/scene/Component.h"

/// Wrappers that make a condition or an event act only once, or only so often. The caller runs what they answer on
/// every frame or event; each copy of it keeps its own count.
class miscTests : public engine::Component {
public:
    using Predicate = std::function<bool()>;
    template <class... Args>
    using Handler = std::function<void(Args...)>;

    /// Goes on asking `predicate` after the handler has run.
    static Handler<> ExecuteWhenFirstTimeTrue(Predicate predicate, Handler<> handler);
    /// Asks `predicate` only while `precondition` holds, and neither after the handler has run.
    static Handler<> ExecuteWhenFirstTimeTrue(Predicate precondition, Predicate predicate, Handler<> handler);
    static Handler<> ExecuteWhen(Predicate predicate, Handler<> handler);
    /// Does not ask `predicate` for `interval` seconds after the handler has run.
    static Handler<> ExecuteWhen(Predicate predicate, Handler<> handler, float interval);

    template <class... Args>
    static Handler<Args...> OnlyTriggerOnceEventHandler(Handler<Args...> handler) {
        return [handler = std::move(handler), isDone = false](Args... args) mutable {
            if (!std::exchange(isDone, true)) handler(args...);
        };
    }

    template <class T>
    static Handler<T> TimeIntervalEventHandler(Handler<T> handler, float interval) {
        return [handler = std::move(handler), pause = Pause{interval}](T argument) mutable {
            if (!pause.IsOver()) return;
            handler(argument);
            pause.Begin();
        };
    }

private:
    struct Pause {
        bool IsOver() const;
        void Begin();

        float seconds;
        double end = 0;
    };

    void Start() override;
    void Update() override { onlyOne(); }

    Handler<> onlyOne;
};
