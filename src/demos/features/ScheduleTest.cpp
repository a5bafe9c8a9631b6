#include "demos/features/ScheduleTest.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"

using general::TimerScheduler;
using namespace std::chrono_literals;

void ScheduleTest::Start() {
    const auto say = [this](const char* text) {
        return engine::Action(this, [text] { engine::log::Info("{}", text); });
    };
    TimerScheduler& scheduler = TimerScheduler::GetInstance();
    const engine::DateTime soon = engine::Clock::Now() + 5s;

    action = scheduler.Timer(say("loop..."), 3, 1);
    scheduler.Timer(say("one shot..."), 3, 0);
    scheduler.DateTime(say("DateTime one shot..."), soon, 0s);
    scheduler.DateTime(say("DateTime loop..."), soon, 5s);
    scheduler.Frame(say("Frame Delay one shot..."), 200, 0);
    scheduler.Frame(say("Frame Delay loop..."), 200, 900);
}

void ScheduleTest::Update() {
    if (action && engine::Input::IsKeyHeld(engine::Key::C)) TimerScheduler::GetInstance().Cancel(action);
}
