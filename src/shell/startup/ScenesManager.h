#pragma once

#include <string>

#include "engine/core/Ref.h"

/// A scene is loaded by its member's name.
enum class SceneName { Start, Loading, Test, Main };

namespace Varnik {

/// Changes scenes by way of the loading screen.
class ScenesManager : public engine::Owner {
public:
    static inline engine::Ref<ScenesManager> Instance;

    ScenesManager() { Instance = this; }

    void LoadScene(std::string name);

    /// The scene that the loading screen is to load, or last loaded.
    std::string CurrentScene;
};

}  // namespace Varnik
