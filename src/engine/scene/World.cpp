#include "engine/scene/World.h"

#include <algorithm>
#include <span>
#include <unordered_map>

#include "engine/core/Prefetch.h"
#include "engine/scene/Blueprints.h"
#include "engine/scene/NodeBuilder.h"

namespace engine {
namespace {

/// The frames over which a scene that loads in the background is built.
constexpr size_t kLoadFrames = 8;

/// Where nodes stand: the sibling indices from the root down, by which tree order is sorting. The place of a parent is
/// found once, and most often the next of its children asked about is the one after the last, so that a list of
/// thousands of entries starts in time that grows only with its length.
class PlacesInTree {
public:
    void Of(const Node& node, std::vector<size_t>& place) {
        place.clear();
        if (!node.Parent()) return;
        Parent& parent = Known(*node.Parent());
        place.assign(parent.place.begin(), parent.place.end());
        place.push_back(SiblingIndex(node, parent));
    }

private:
    /// Misses below this are cheaper searched, the more so as a new node is the last of its siblings.
    static constexpr int kMissesBeforeCounting = 8;

    struct Parent {
        bool isPlaced = false;
        std::vector<size_t> place;
        /// The index after that of the last child asked about.
        size_t next = 0;
        int misses = 0;
        std::unordered_map<const Node*, size_t> indices;
    };

    Parent& Known(const Node& node) {
        Parent& known = parents_[&node];  // It stays where it is as the map grows.
        if (!std::exchange(known.isPlaced, true)) Of(node, known.place);
        return known;
    }

    static size_t SiblingIndex(const Node& node, Parent& parent) {
        const Node& above = *node.Parent();
        // The same node again, for its next component, or the next sibling.
        if (parent.next > 0 && &above.Child(parent.next - 1) == &node) return parent.next - 1;
        if (parent.next < above.ChildCount() && &above.Child(parent.next) == &node) return parent.next++;
        if (parent.indices.empty()) {
            if (++parent.misses <= kMissesBeforeCounting) {
                parent.next = node.SiblingIndex() + 1;
                return parent.next - 1;
            }
            parent.indices.reserve(above.ChildCount());
            for (size_t index = 0; index < above.ChildCount(); ++index)
                parent.indices.emplace(&above.Child(index), index);
        }
        return parent.indices.at(&node);
    }

    std::unordered_map<const Node*, Parent> parents_;
};

/// Follows nodes one after another through the tree, and tells whether each comes no earlier than the one before. It
/// walks up from each to where it leaves the last one's branch, and searches a parent's children once, from where the
/// last search among them ended, so that it costs no more than the depth of each.
class TreeWalk {
public:
    bool Follows(const Node& node) {
        next_.clear();
        for (const Node* above = &node; above; above = above->Parent()) next_.push_back(above);
        std::ranges::reverse(next_);
        const size_t depth = std::ranges::mismatch(path_, next_).in1 - path_.begin();
        // The same node, one below it, or one that leaves its branch for a later one; not one above it, nor one of
        // another tree.
        const bool isInOrder =
            depth == next_.size() ? depth == path_.size() : depth == path_.size() || (depth > 0 && Later(depth));
        std::swap(path_, next_);
        indices_.resize(std::min(indices_.size(), depth + 1));
        return isInOrder;
    }

private:
    static constexpr size_t kUnknown = SIZE_MAX;

    /// Whether the new branch leaves the last at `depth` for a later sibling, whose index is then known.
    bool Later(size_t depth) {
        const Node& parent = *path_[depth - 1];
        indices_.resize(std::max(indices_.size(), depth + 1), kUnknown);
        size_t& index = indices_[depth];
        if (index == kUnknown) index = path_[depth]->SiblingIndex();
        while (++index < parent.ChildCount()) {
            if (&parent.Child(index) == next_[depth]) return true;
        }
        return false;
    }

    /// From the root down to the last node, and the index of each among its siblings where it is known.
    std::vector<const Node*> path_, next_;
    std::vector<size_t> indices_;
};

/// How far ahead a walk through those that start asks for their memory.
constexpr size_t kComponentsAhead = 32, kNodesAhead = 16;

/// How far ahead of its turn a ticking component's memory is asked for. Once thousands tick, most of them have left
/// the nearer caches by the next frame, and waiting for each one in turn is a good part of the frame.
constexpr size_t kTickersAhead = 8;

/// Clears those that cannot start, and tells whether the rest are in tree order already, as they most often are.
template <class CanStart>
bool ClearUnfitAndCheckOrder(std::vector<Ref<Component>>& components, CanStart canStart) {
    TreeWalk walk;
    bool isInOrder = true;
    const Node* previous = nullptr;
    for (size_t i = 0; i < components.size(); ++i) {
        // Each component and then its node, far enough ahead to come from memory in time.
        if (i + kComponentsAhead < components.size()) Prefetch(components[i + kComponentsAhead].Get());
        if (i + kNodesAhead < components.size()) {
            if (const Component* ahead = components[i + kNodesAhead].Get()) Prefetch(&ahead->node());
        }
        Ref<Component>& component = components[i];
        if (!component || !canStart(*component)) {
            component = nullptr;
            continue;
        }
        if (!isInOrder || &component->node() == previous) continue;
        previous = &component->node();
        isInOrder = walk.Follows(*previous);
    }
    return isInOrder;
}

/// Puts those left in tree order, and in their order where they are on one node.
void SortStartersByTree(std::vector<Ref<Component>>& components) {
    PlacesInTree places;
    struct Starter {
        size_t from, length;
        Ref<Component> component;
    };
    std::vector<Starter> starters;
    std::vector<size_t> digits, place;
    for (const Ref<Component>& component : components) {
        if (!component) continue;
        places.Of(component->node(), place);
        starters.push_back({digits.size(), place.size(), component});
        digits.insert(digits.end(), place.begin(), place.end());
    }
    const auto placeOf = [&](const Starter& starter) {
        return std::span(digits).subspan(starter.from, starter.length);
    };
    std::ranges::stable_sort(starters, [&](const Starter& a, const Starter& b) {
        return std::ranges::lexicographical_compare(placeOf(a), placeOf(b));
    });
    components.clear();
    for (const Starter& starter : starters) components.push_back(starter.component);
}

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
        // Those that start may queue more, for the next round.
        std::swap(starting_, unstarted_);
        const auto canStart = [](const Component& component) { return component.isEnabled_; };
        if (!ClearUnfitAndCheckOrder(starting_, canStart)) SortStartersByTree(starting_);

        for (size_t i = 0; i < starting_.size(); ++i) {
            if (i + kComponentsAhead < starting_.size()) Prefetch(starting_[i + kComponentsAhead].Get());
            Component* component = starting_[i].Get();
            if (!component || !component->isEnabled_ || std::exchange(component->hasStarted_, true)) continue;
            if (component->hasUpdate_) updating_.Add(*component);
            if (component->hasLateUpdate_) lateUpdating_.Add(*component);
            Guard(component, [&] { component->Start(); });
        }
        starting_.clear();
    }
}

void World::RunUpdates() { updating_.Tick<&Component::Update, &Component::hasUpdate_>(); }
void World::RunLateUpdates() { lateUpdating_.Tick<&Component::LateUpdate, &Component::hasLateUpdate_>(); }

void World::Tickers::Add(Component& component) {
    // Most often the newest of all, which goes last.
    if (serials.empty() || serials.back() < component.serial_) {
        serials.push_back(component.serial_);
        components.emplace_back(component);
        return;
    }
    const auto place = std::ranges::upper_bound(serials, component.serial_) - serials.begin();
    serials.insert(serials.begin() + place, component.serial_);
    components.insert(components.begin() + place, component);
}

template <void (Component::*hook)(), bool Component::*hasHook>
void World::Tickers::Tick() {
    size_t kept = 0;
    const size_t count = components.size();
    for (size_t i = 0; i < count; ++i) {
        if (i + kTickersAhead < count) components[i + kTickersAhead].Prefetch();
        Component* component = components[i].Get();
        if (!component) continue;
        if (component->isEnabled_) Guard(component, [&] { (component->*hook)(); });
        if (!(component->*hasHook)) continue;
        // Until one leaves, each stays where it is.
        if (i != kept) {
            components[kept] = components[i];
            serials[kept] = serials[i];
        }
        ++kept;
    }
    components.resize(kept);
    serials.resize(kept);
}

}  // namespace engine
