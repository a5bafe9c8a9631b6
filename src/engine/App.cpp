/*
 * Makes the engine's services in one fixed order and drives them through each frame. The
 * constructor adds the engine's component types to the game's registry, and the world is then
 * built on that registry. Tick plays a frame as a fixed sequence of stages, whose order decides
 * what each stage sees of the others' work. Draw runs apart from Tick and fills a draw list from
 * the floor and the interface.
 */
#include "engine/App.h"

#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/floor/Camera.h"
#include "engine/floor/Collider.h"
#include "engine/floor/Floor.h"
#include "engine/floor/Navigation.h"
#include "engine/floor/SortingGroup.h"
#include "engine/floor/Sprite.h"
#include "engine/floor/SpriteMask.h"
#include "engine/floor/TriggerRelay.h"
#include "engine/gfx/Atlas.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/TextureCache.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/platform/Folders.h"
#include "engine/rig/Rig.h"
#include "engine/rig/RigImage.h"
#include "engine/rig/RigSplit.h"
#include "engine/rig/Rigs.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/store/Preferences.h"
#include "engine/text/Fonts.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Clip.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/WidgetGroup.h"

namespace engine {
namespace {

// Takes the registry by value: the game's components are already in it when the engine's join
// them. A new engine component has to be listed here before scene files can name it.
ComponentRegistry WithEngineComponents(ComponentRegistry registry) {
    // On the floor.
    registry.Add<Camera, SortingGroup, Sprite, SpriteMask>();

    // Rigs, paths and triggers.
    registry.Add<Collider, TriggerRelay, Obstacle, Walkable, Aisle>();
    registry.Add<Rig, RigImage, RigSplit>();

    // Widgets.
    registry.Add<Canvas, Rect, Clip, WidgetGroup, Image, Text, TextSizes, Row, Column, Grid>();
    registry.Add<Button, Toggle, ToggleGroup, Slider, TextInput, ScrollView>();

    return registry;
}

}  // namespace

/// In the order in which they are made. The world comes last, so that its components can use the rest to the end.
struct App::Services {
    // C++ initializes members in the order of their declaration, whatever the order of this list.
    // Members not named here are default-made at their place, so fonts, audio and floor come
    // between the atlas and the clock.
    Services(const AppConfig& config, ComponentRegistry gameComponents)
        : registry(WithEngineComponents(std::move(gameComponents))),
          device(config.device),
          assets(config.assetsFolder),
          atlas(config.bakedFolder.empty() ? ShippedFolder("baked") : config.bakedFolder),
          clock(config.simulatedStart),
          random(config.seed) {}

    ComponentRegistry registry;
    Device device;
    Assets assets;
    Atlas atlas;
    Fonts fonts;
    Audio audio;
    Floor floor;
    Clock clock;
    Random random;
    Scheduler scheduler;
    Tweens tweens;
    Rigs rigs;
    Colliders colliders;
    Navigation navigation;
    Input input;
    Pointer pointer;
    Interface interface;
    World world{registry};
};

App::App(const AppConfig& config, ComponentRegistry gameComponents)
    : preferences_(std::make_unique<Preferences>(config.saveFolder)),
      services_(std::make_unique<Services>(config, std::move(gameComponents))) {}

// Defaulted here and not in the header, because deleting through the two pointers needs the
// complete `Services` and `Preferences`.
App::~App() = default;

void App::Tick() {
    Services& s = *services_;
    // The clock goes first, since later stages reckon by its frame: `Audio::Advance` compares each
    // voice's end with it.
    s.clock.Tick();
    s.input.BeginFrame();
    s.audio.Advance();
    s.world.AdvanceLoad();
    s.scheduler.RunPosted();
    s.world.RunStarts();

    s.pointer.Route();
    // Starts run again after stages that can call into the game, so that what those bring in need
    // not wait for the next frame.
    s.world.RunStarts();

    s.world.RunUpdates();
    s.scheduler.RunTimedCalls();
    s.scheduler.RunRoutines(Routine::Phase::Update);

    s.tweens.Advance();
    s.rigs.Advance();
    s.colliders.ReportOverlaps();
    s.world.RunStarts();

    s.world.RunLateUpdates();
    s.scheduler.RunRoutines(Routine::Phase::EndOfFrame);
    s.world.RunStarts();

    s.interface.Settle();
    // Freeing comes after the stages that run game code, not between them.
    s.world.FreeDestroyed();
    preferences_->EndFrame();
}

void App::Draw(DrawList& list) {
    Services& s = *services_;
    s.interface.Settle();  // The window may have been resized since the frame.
    s.atlas.NoteDrawing();
    list.Texture().PlaceAhead(s.atlas);
    // A pass fills the whole list before the texture is asked. While `MakeRoom` returns true the
    // list is begun anew, so both draws may run several times for one frame and must not depend on
    // running once.
    do {
        list.Begin();
        s.floor.Draw(list);
        s.interface.Draw(list);
        list.End();
    } while (list.Texture().MakeRoom());
}

}  // namespace engine
