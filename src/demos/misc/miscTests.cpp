#include "demos/misc/miscTests.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/time/Clock.h"

bool miscTests::Pause::IsOver() const { return engine::Clock::Time() > end; }

void miscTests::Pause::Begin() { end = engine::Clock::Time() + seconds; }

miscTests::Handler<> miscTests::ExecuteWhenFirstTimeTrue(Predicate predicate, Handler<> handler) {
    return ExecuteWhen(std::move(predicate), OnlyTriggerOnceEventHandler(std::move(handler)));
}

miscTests::Handler<> miscTests::ExecuteWhenFirstTimeTrue(Predicate precondition, Predicate predicate,
                                                         Handler<> handler) {
    return [precondition = std::move(precondition), predicate = std::move(predicate), handler = std::move(handler),
            isDone = false]() mutable {
        if (isDone || !precondition() || !predicate()) return;
        isDone = true;
        handler();
    };
}

miscTests::Handler<> miscTests::ExecuteWhen(Predicate predicate, Handler<> handler) {
    return [predicate = std::move(predicate), handler = std::move(handler)] {
        if (predicate()) handler();
    };
}

miscTests::Handler<> miscTests::ExecuteWhen(Predicate predicate, Handler<> handler, float interval) {
    return [predicate = std::move(predicate), handler = std::move(handler), pause = Pause{interval}]() mutable {
        if (!pause.IsOver() || !predicate()) return;
        handler();
        pause.Begin();
    };
}

void miscTests::Start() {
    onlyOne = ExecuteWhenFirstTimeTrue([] { return engine::Input::WasKeyPressed(engine::Key::S); },
                                       [] { engine::log::Info("You pressed key S, this should only run once"); });
}
