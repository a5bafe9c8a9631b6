#pragma once

#include "data/GameEvents.h"
#include "engine/scene/Component.h"

class Garbage;
class Visitor;

namespace Varnik {

/// Hears every game event and turns it into progress, sounds, comments, camera moves and the guide's explanations.
class DataExchangeCenter : public engine::Component {
public:
    void DataNotify(Notify notify, const NotifyBody& value);

private:
    void Start() override;

    void IntroduceDecoration(int group);
    void OnVisitorSeen(const NotifyBody& value, int comments, const char* introduction);
    void IntroduceVisitor(Visitor& visitor, const char* words);
    void OnNewGarbage(Garbage& piece);
    void IntroduceGarbage(Garbage& piece);
    engine::Routine GarbageBubble();

    /// Glides to something new on the floor and has the guide `explain` it. Whatever window the player has open is
    /// left alone: the introduction waits until it is closed, and is dropped if its subject goes first.
    void Introduce(engine::Node& subject, engine::Action explain);
    engine::Routine OnceWindowsClosed(engine::Ref<engine::Node> subject, engine::Action then);

    engine::RoutineId garbageBubble{};
    engine::Ref<Garbage> garbageIntroduced_;
};

}  // namespace Varnik
