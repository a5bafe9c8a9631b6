#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Service.h"
#include "engine/scene/Component.h"

namespace engine {

class Blueprints;
class ComponentRegistry;
struct XmlElement;

/// A scene on its way in. It is built over several frames, then waits at `kReady` while it is held back.
struct SceneLoad : Owner {
    static constexpr float kReady = 0.9f;

    float progress = 0;
    bool allowSceneActivation = true;
};

/// Holds the current scene and the nodes that outlive scenes, and runs their components.
class World : public Service<World> {
public:
    explicit World(const ComponentRegistry& registry);
    ~World();

    /// The nameless parent of the scene's top-level nodes.
    Node& Scene() const { return *scene_; }
    const std::string& SceneName() const { return sceneName_; }
    /// The nameless parent of the nodes that outlive scenes.
    Node& Survivors() const { return *survivors_; }
    /// The parent of both, and so of everything that is drawn.
    Node& Root() const { return *root_; }

    void KeepAcrossScenes(Node& node) { node.SetParent(*survivors_); }

    /// Replaces the scene at the start of the next frame.
    void LoadScene(std::string_view name);
    Ref<SceneLoad> LoadSceneAsync(std::string_view name);

    /// Destroys every node, as at the end of the game. Without `withHooks` no `OnDestroy` runs, as after a crash.
    void Clear(bool withHooks = true);

    // The frame loop's steps.
    void AdvanceLoad();
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void FreeDestroyed() { graveyard_.clear(); }

    // For the rest of scene/.
    Blueprints& GetBlueprints() const { return *blueprints_; }
    Node& Instantiate(const XmlElement& blueprint);
    /// The scene that `node` is being loaded with, or else the current one.
    Node& SceneOf(const Node* node) const;
    void QueueStart(Component& component) { unstarted_.emplace_back(component); }
    void Bury(std::unique_ptr<Node> node) { graveyard_.push_back(std::move(node)); }
    uint64_t NextSerial() { return ++lastSerial_; }

private:
    struct PendingScene;

    /// The components that a hook is called on every frame, in the order in which they were made. A frame reads only
    /// the handles; the serials, which keep that order as components start, lie apart.
    struct Tickers {
        std::vector<Ref<Component>> components;
        std::vector<uint64_t> serials;

        void Add(Component& component);
        template <void (Component::*hook)(), bool Component::*hasHook>
        void Tick();
    };

    const ComponentRegistry& registry_;
    std::unique_ptr<Blueprints> blueprints_;
    std::unique_ptr<Node> root_;
    Node* scene_;
    Node* survivors_;
    std::string sceneName_;
    std::unique_ptr<PendingScene> pending_;

    std::vector<Ref<Component>> unstarted_, starting_;
    Tickers updating_, lateUpdating_;
    std::vector<std::unique_ptr<Node>> graveyard_;
    uint64_t lastSerial_ = 0;
};

}  // namespace engine
