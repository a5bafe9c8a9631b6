#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "engine/App.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "support/Folders.h"

namespace testing {

/// A running engine on an empty scene, with a temporary folder for its assets and its save.
class EngineTest : public Test {
protected:
    explicit EngineTest(engine::ComponentRegistry components = {});

    /// Makes a scene of these `<Node>` elements and plays its first frame.
    void Load(std::string_view nodes);
    void Frames(int64_t count);
    void Wait(double seconds) { Frames(engine::FramesIn(seconds)); }
    static engine::Node& Scene() { return engine::World::Get().Scene(); }

    TempFolder folder;
    engine::log::Recorder log;
    std::optional<engine::App> app;

private:
    int sceneCount_ = 0;
};

}  // namespace testing
