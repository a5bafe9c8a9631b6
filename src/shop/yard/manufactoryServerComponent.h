#pragma once

#include <string>

#include "data/Codes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/time/Clock.h"

struct BagItemContext;
struct Product;
class ManuFactoryBuildBubble;
class ManuFactoryCountDown;

namespace engine {
class Rig;
}

/// A production machine, beside its seat. Only its finish time is saved, so it works on while the game is closed.
class manufactoryServerComponent : public engine::Component {
public:
    enum class ManuState { Waiting, Working, Completed };

    /// Works out the state from the saved finish time.
    void Init();
    void OnTargetClick();
    void ShowManuFacturing(const Product&) { ShowWorking(); }
    /// Brings the finish forward and shows by how much. False, with nothing done, unless there is time left to save.
    bool SpeedUp(float seconds);

    ManuState currentState = ManuState::Waiting;

private:
    void Describe(engine::Fields& fields) override;
    void Start() override;
    void OnMessage(std::string_view name, std::string_view text) override;

    int Level() const;
    engine::DateTime FinishTime() const;
    void ShowIdle(ManuState state);
    void ShowCompleted();
    void ShowWorking();
    engine::Routine Refresh();
    void Collect();
    void FlyProductToBag();
    void OnSpeedUpPicked(const BagItemContext& pick);

    engine::Prefab bubblePrefab, countDownprefab;
    engine::Ref<ManuFactoryBuildBubble> manuBubble;
    engine::Ref<ManuFactoryCountDown> countDown;
    int groupId = AdornGroups::WigLoom;
    int ItemGroup = 0;
    engine::Ref<engine::Rig> skAnimation;
    /// The idle and the working clip, without the level that ends their names.
    std::string daiji = "daiji", shengchan = "shengchan";
    engine::Ref<engine::Node> mainUIRectTransform, bagImage;
};
