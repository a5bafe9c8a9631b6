/*
 * Checks when scheduled actions run and which subscribers a published message reaches. The
 * callbacks append letters to one shared string while the tests let frames pass or publish
 * messages, so comparing that string shows both what ran and in which order. Callbacks are tied to
 * an owner and capture the fixture, and the returned handles serve to cancel, dispose or ask
 * whether an action is finished.
 */
#include "demos/DemoTest.h"
#include "shell/general/MessageBroker.h"
#include "shell/general/TimerScheduler.h"

namespace {

using namespace general;
using namespace std::chrono_literals;

class General : public DemoTest {
protected:
    engine::Action Note(char letter) {
        return {&owner, [this, letter] { heard += letter; }};
    }
    engine::Callback<const MessageBody&> NoteInfo(char letter) {
        return {&owner, [this, letter](const MessageBody& message) { heard += letter + message.info; }};
    }

    engine::Owner owner;
    std::string heard;
    TimerScheduler& scheduler = TimerScheduler::GetInstance();
};

TEST_F(General, FramesCountFromTheDelayAndThenTheInterval) {
    // A delay of 0 means the next frame, so the dot marks each frame and the letters after it ran
    // in that same frame: a in 2, 5 and 8, b in 3. An interval of 0 means a single run.
    scheduler.Frame(Note('.'), 0, 1);
    scheduler.Frame(Note('a'), 2, 3);
    const auto once = scheduler.Frame(Note('b'), 3, 0);
    Frames(8);
    EXPECT_EQ(heard, "..a.b..a...a");
    EXPECT_TRUE(once->IsFinished);
}

TEST_F(General, OverdueDatesCatchUpByOneRunAFrame) {
    // Due 25, 15 and 5 seconds ago and then in 5 seconds: two frames make up two runs, the wait
    // makes up the third, and the fourth is still ahead.
    scheduler.DateTime(Note('a'), engine::Clock::Now() - 25s, 10s);
    Frames(2);
    EXPECT_EQ(heard, "aa");
    Wait(4);
    EXPECT_EQ(heard, "aaa");
}

TEST_F(General, AFailingActionIsLoggedOnceAndSparesTheOthers) {
    scheduler.Frame({&owner, [] { throw std::runtime_error("broken"); }}, 1, 1);
    scheduler.Frame(Note('a'), 1, 1);
    Frames(3);
    // Three frames have passed, yet the failure is reported only once.
    EXPECT_EQ(Logged(), Texts{"TimerScheduler execute action error:broken"});
    EXPECT_EQ(heard, "aaa");
}

TEST_F(General, ACallbackMayScheduleAndCancel) {
    TimerScheduler::Handle self, victim;
    // The handles are captured by reference, as they are assigned only below, before the first
    // frame runs this.
    const auto meddle = [&] {
        scheduler.Cancel(self);
        scheduler.Cancel(victim);
        for (int i = 0; i < 3; ++i) scheduler.Frame(Note('n'), 0, 0);
    };
    self = scheduler.Frame({&owner, meddle}, 1, 1);
    victim = scheduler.Frame(Note('v'), 1, 1);
    scheduler.Frame(Note('.'), 1, 1);
    Frames(3);
    // The victim is cancelled before its turn in the same frame, and what is scheduled meanwhile
    // waits for the next frame, after the older dot.
    EXPECT_EQ(heard, "..nnn.");
}

TEST_F(General, ARepeatingActionEndsWithItsOwner) {
    engine::Node& node = Scene().AddChild("Owner");
    const auto timer = scheduler.Timer({&node, [] {}}, 0, 0.1f);
    Wait(1);
    EXPECT_FALSE(timer->IsFinished);
    node.Destroy();
    Wait(1);
    EXPECT_TRUE(timer->IsFinished);
}

TEST_F(General, MessagesReachTheirExactTypeOnTheirOwnBroker) {
    struct Derived : MessageBody {};
    MessageBroker& broker = MessageBroker::Default();
    const auto first = broker.Subscribe(NoteInfo('a'));
    // Dropping the returned handle does not end the subscription, as b is still heard at the end.
    broker.Subscribe(NoteInfo('b'));
    broker.Publish(MessageBody("1"));
    broker.Publish(Derived{MessageBody("2")});
    MessageBroker::Create("Other").Publish(MessageBody("3"));
    first->Dispose();
    first->Dispose();
    MessageBroker::Default().Publish(MessageBody("4"));
    EXPECT_EQ(heard, "a1b1b4");
}

TEST_F(General, AHandlerMaySubscribeAndDispose) {
    MessageBroker& broker = MessageBroker::Default();
    std::shared_ptr<IDisposable> self, victim;
    const auto meddle = [&](const MessageBody&) {
        self->Dispose();
        victim->Dispose();
        broker.Subscribe(NoteInfo('n'));
    };
    self = broker.Subscribe<MessageBody>({&owner, meddle});
    victim = broker.Subscribe(NoteInfo('v'));
    const auto last = broker.Subscribe(NoteInfo('z'));
    broker.Publish(MessageBody("1"));
    broker.Publish(MessageBody("2"));
    // For the first message v is already gone and n not yet included; n hears the second, after z.
    EXPECT_EQ(heard, "z1z2n2");

    Load("");
    last->Dispose();  // Its broker has gone with the scene.
}

}  // namespace
