#pragma once

#include "data/GameEvents.h"
#include "engine/scene/Component.h"

class Garbage;

namespace Varnik {

/// Hears every game event and turns it into progress, sounds, comments, camera moves and the guide's explanations.
class DataExchangeCenter : public engine::Component {
public:
    void DataNotify(Notify notify, const NotifyBody& value);

private:
    void Start() override;

    void IntroduceDecoration(int group);
    void OnNewGarbage(Garbage& piece);
    engine::Routine GarbageBubble();

    engine::RoutineId garbageBubble{};
};

}  // namespace Varnik
