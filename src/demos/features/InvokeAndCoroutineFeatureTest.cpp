/*
 * Queues three calls under one name, then starts a routine and stops it at once, before its
 * one-second wait can end, so "coroutine1" isn't logged.
 */
#include "demos/features/InvokeAndCoroutineFeatureTest.h"

#include "engine/core/Log.h"

void InvokeAndCoroutineFeatureTest::invoke() { engine::log::Info("invoke1"); }

engine::Routine InvokeAndCoroutineFeatureTest::coroutine1() {
    co_await engine::Seconds{1};
    engine::log::Info("coroutine1");
}

void InvokeAndCoroutineFeatureTest::Start() {
    const engine::Action call{this, &InvokeAndCoroutineFeatureTest::invoke};
    Invoke("invoke", 3, call);
    Invoke("invoke", 6, call);
    InvokeRepeating("invoke", 1, 8, call);

    engine::RoutineId routine = StartRoutine(coroutine1());
    StopRoutine(routine);
}
