#pragma once

#include "engine/scene/Component.h"

namespace engine {
struct SceneLoad;
class Slider;
class Text;
}  // namespace engine

namespace Varnik {

/// The loading screen: it loads `ScenesManager::CurrentScene`, counts up to 100 % and lets that scene in.
class SceneLoading : public engine::Component {
private:
    void Awake() override;
    engine::Routine Load();
    void ShowProgress();

    engine::Ref<engine::SceneLoad> async;
    /// The percentage that is counted towards, and the one that is shown.
    int toProgress = 0;
    int displayProgress = 0;
    engine::Ref<engine::Slider> progress;
    engine::Ref<engine::Text> progressTxt;
};

}  // namespace Varnik
