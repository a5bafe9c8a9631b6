#include "engine/scene/World.h"

#include <algorithm>
#include <unordered_map>

#include "engine/scene/Blueprints.h"
#include "engine/scene/NodeBuilder.h"

namespace engine {
namespace {

/// The frames over which a scene that loads in the background is built.
constexpr size_t kLoadFrames = 8;

/// The sibling indices from the root down: sorting by these is tree order. The children of a parent that is asked about
/// often are counted once, so that a list of thousands of entries starts in time that grows only with its length.
class PlacesInTree {
public:
    std::vector<size_t> Of(const Node& node) {
        if (!node.Parent()) return {};
        std::vector<size_t> place = Of(*node.Parent());
        place.push_back(SiblingIndex(node));
        return place;
    }

private:
    /// Below this a search is cheaper, the more so as a new node is the last of its siblings.
    static constexpr int kAsksBeforeCounting = 8;

    struct Siblings {
        int asked = 0;
        std::unordered_map<const Node*, size_t> indices;
    };

    size_t SiblingIndex(const Node& node) {
        const Node& parent = *node.Parent();
        Siblings& siblings = parents_[&parent];
        if (siblings.indices.empty()) {
            if (++siblings.asked <= kAsksBeforeCounting) return node.SiblingIndex();
            for (size_t index = 0; index < parent.ChildCount(); ++index) {
                siblings.indices.emplace(&parent.Child(index), index);
            }
        }
        return siblings.indices.at(&node);
    }

    std::unordered_map<const Node*, Siblings> parents_;
};

}  // namespace

struct World::PendingScene : SceneLoad {
    PendingScene(std::string_view name, const ComponentRegistry& registry) : name(name), builder(registry) {}

    std::string name;
    NodeBuilder builder;
    std::optional<XmlElement> blueprint;
    std::unique_ptr<Node> root = std::make_unique<Node>("");
    size_t framesLeft = 1;

    void BuildSome(Blueprints& blueprints) {
        if (!blueprint) blueprint = blueprints.LoadScene(name);
        const size_t total = blueprint->children.size();
        const size_t goal = root->ChildCount() + (total - root->ChildCount()) / framesLeft--;
        while (root->ChildCount() < goal) {
            const XmlElement& next = blueprint->children[root->ChildCount()];
            builder.Build(root->AddChild({}), next);
        }
        progress = kReady * (1 - static_cast<float>(framesLeft) / kLoadFrames);
        if (framesLeft == 0) builder.Describe();
    }
};

World::World(const ComponentRegistry& registry)
    : registry_(registry), blueprints_(std::make_unique<Blueprints>()), root_(std::make_unique<Node>("")) {
    root_->active_ = true;
    scene_ = &root_->AddChild({});
    survivors_ = &root_->AddChild({});
}

World::~World() { Clear(); }

void World::LoadScene(std::string_view name) { pending_ = std::make_unique<PendingScene>(name, registry_); }

Ref<SceneLoad> World::LoadSceneAsync(std::string_view name) {
    LoadScene(name);
    pending_->framesLeft = kLoadFrames;
    return *pending_;
}

void World::AdvanceLoad() {
    while (pending_) {  // A scene may ask for the next one as it wakes.
        if (pending_->framesLeft > 0) pending_->BuildSome(*blueprints_);
        if (pending_->framesLeft > 0 || !pending_->allowSceneActivation) return;

        const std::unique_ptr<PendingScene> load = std::move(pending_);
        scene_->Destroy();
        scene_ = load->root.get();
        sceneName_ = load->name;
        root_->Adopt(std::move(load->root));
        scene_->SetAsFirstSibling();
    }
}

void World::Clear(bool withHooks) {
    pending_.reset();
    if (!withHooks) {
        std::vector<Node*> nodes;
        root_->Collect(nodes);
        for (const Node* node : nodes) {
            for (const auto& component : node->Components()) component->isAwake_ = false;
        }
    }
    scene_->DestroyChildren();
    survivors_->DestroyChildren();
    FreeDestroyed();
}

Node& World::Instantiate(const XmlElement& blueprint) {
    auto made = std::make_unique<Node>("");
    Node& node = *made;
    NodeBuilder builder(registry_);
    builder.Build(node, blueprint);
    builder.Describe();
    scene_->Adopt(std::move(made));
    return node;
}

Node& World::SceneOf(const Node* node) const {
    while (node && node->Parent()) node = node->Parent();
    return pending_ && node == pending_->root.get() ? *pending_->root : *scene_;
}

void World::RunStarts() {
    while (!unstarted_.empty()) {
        std::vector<std::pair<std::vector<size_t>, Component*>> batch;
        PlacesInTree places;
        for (const Ref<Component>& component : std::exchange(unstarted_, {})) {
            if (component && component->isEnabled_) batch.emplace_back(places.Of(component->node()), component.Get());
        }
        std::ranges::stable_sort(batch, {}, &decltype(batch)::value_type::first);

        for (const auto& entry : batch) {
            Component& component = *entry.second;
            if (!component.isEnabled_ || std::exchange(component.hasStarted_, true)) continue;
            for (auto* tickers : {&updating_, &lateUpdating_}) {
                const auto place = std::ranges::upper_bound(*tickers, component.serial_, {}, &Ticker::serial);
                tickers->insert(place, {component.serial_, component});
            }
            Guard(&component, [&] { component.Start(); });
        }
    }
}

void World::RunUpdates() { Tick(updating_, &Component::Update, &Component::hasUpdate_); }
void World::RunLateUpdates() { Tick(lateUpdating_, &Component::LateUpdate, &Component::hasLateUpdate_); }

void World::Tick(std::vector<Ticker>& tickers, void (Component::*hook)(), bool Component::*hasHook) {
    size_t kept = 0;
    for (const Ticker& ticker : tickers) {
        Component* component = ticker.component.Get();
        if (!component) continue;
        if (component->isEnabled_) Guard(component, [&] { (component->*hook)(); });
        if (!(component->*hasHook)) continue;
        // Until one leaves, each stays where it is.
        if (&ticker != &tickers[kept]) tickers[kept] = ticker;
        ++kept;
    }
    tickers.resize(kept);
}

}  // namespace engine
