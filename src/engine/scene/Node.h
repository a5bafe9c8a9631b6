#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Cells.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"

namespace engine {

class Component;
/// A new `T`, which the frame loop leaves out of the hooks for every frame that `T` leaves alone; any that it cannot
/// see are called once to learn.
template <class T, class... Args>
std::unique_ptr<T> MakeComponent(Args&&... args);

/// A named place in the scene tree. It has a transform and children, and leaves everything else to its components.
/// The pointers that it hands out last for the frame; keep a `Ref` for longer.
class Node final : public Owner {
public:
    explicit Node(std::string name);
    ~Node() override;

    static void* operator new(size_t size) { return cells::Take(size); }
    static void operator delete(void* node, size_t size) { cells::Give(node, size); }

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// The names from the top of the scene down to this node, joined by slashes.
    std::string Path() const;
    // The tag is declared last, out of the way of what a frame reads.

    // The tree.

    Node* Parent() const { return parent_; }
    /// Makes this the last child of `parent`. The local position, rotation and scale stay as they are.
    void SetParent(Node& parent);
    Node& AddChild(std::string name);
    size_t ChildCount() const { return children_.size(); }
    Node& Child(size_t index) const { return *children_.at(index); }
    /// A copy, so that the children may be moved or destroyed while it is walked.
    std::vector<Node*> Children() const;
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(SIZE_MAX); }

    /// Changes whenever a node joins, leaves or moves among its siblings anywhere from this one down, or one of them
    /// is given a component. What is worked out from a branch's make-up may be kept while this stays.
    uint64_t BranchRevision() const { return branchRevision_; }
    /// Changes with `BranchRevision`, and whenever a node from this one down moves, turns, is scaled or is switched on
    /// or off. What is worked out from where a branch's nodes lie may be kept while this stays.
    uint64_t BranchMoveRevision() const {
        // Each look begins a new mark. A move gives it to its node and to the ancestors up to the first that has it
        // already, so that the moves of a frame cost little more than the moves themselves.
        const uint64_t seen = moveRevision_;
        ++moveMark_;
        return seen;
    }

    /// The node at "Child/Grandchild", active or not, or null. "" and "." are this node and ".." is its parent.
    Node* Find(std::string_view path) const;

    /// Switches off, runs `OnDestroy`, leaves the tree and kills every handle at once. The memory lasts for the frame.
    void Destroy();
    /// Destroys each child in turn, in order. Those destroyed stay in their places until all have been, then leave
    /// together; a child made meanwhile stays.
    void DestroyChildren();

    // Being switched on.

    void SetActive(bool active);
    bool IsActiveSelf() const { return activeSelf_; }
    /// On, as is every ancestor.
    bool IsActive() const { return active_; }

    // The transform. "World" is floor units on the floor and canvas pixels under the canvas; y is up in both.

    Vec2 Position() const;
    void SetPosition(Vec2 position);
    /// The position with the parent's transform to the world that it was found through (none at the root), for one
    /// who reads where the node is and then moves it: `SetPosition` takes it back and so works the transform out once.
    struct Place {
        Vec2 position;
        std::optional<Affine> parentToWorld;
    };
    Place PlaceInWorld() const;
    /// As `SetPosition`, through the parent's transform in `from`, which must still hold.
    void SetPosition(Vec2 position, const Place& from);
    Vec2 LocalPosition() const { return position_; }
    void SetLocalPosition(Vec2 position);
    /// Degrees, counter-clockwise, relative to the parent.
    float Rotation() const { return rotation_; }
    void SetRotation(float degrees);
    Vec2 Scale() const { return scale_; }
    void SetScale(Vec2 scale);
    void SetScale(float scale) { SetScale(Vec2(scale)); }
    /// Depth, added to the parent's. Among things that can be tapped, the lowest comes first.
    float Z() const { return parent_ ? parent_->Z() + z_ : z_; }
    void SetZ(float z) { z_ = parent_ ? z - parent_->Z() : z; }
    /// Layout's say: the point of the parent from which the local position counts.
    void SetAnchorPoint(Vec2 point);
    const Affine& ToParent() const { return toParent_; }
    Affine ToWorld() const { return parent_ ? parent_->ToWorld() * toParent_ : toParent_; }

    // Components.

    /// Adds a component, which wakes at once if the node is active.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(MakeComponent<T>(std::forward<Args>(args)...)));
    }
    Component& Attach(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    /// The first component that is a `T` (for `Node`, the node itself), or null.
    template <class T>
    T* Get() const {
        if constexpr (std::is_same_v<T, Node>) {
            return const_cast<Node*>(this);
        } else {
            for (const auto& component : components_) {
                // Nothing derives from a final class, so its type alone answers, and sooner than a cast.
                if constexpr (std::is_final_v<T>) {
                    if (IsExactly<T>(*component)) return static_cast<T*>(component.get());
                } else if (auto* match = dynamic_cast<T*>(component.get())) {
                    return match;
                }
            }
            return nullptr;
        }
    }

    /// The `T` of the node at `path`, or null.
    template <class T>
    T* Find(std::string_view path) const {
        const Node* found = Find(path);
        return found ? found->Get<T>() : nullptr;
    }

    /// The `T` of the node at `path`; throws, naming the path, when there is none.
    template <class T = Node>
    T& Require(std::string_view path = {}) const {
        T* found = Find<T>(path);
        if (!found) ThrowMissing(path, typeid(T));
        return *found;
    }

    /// The `T` of this node or of its nearest ancestor that has one, or null.
    template <class T>
    T* GetInParents() const {
        T* own = Get<T>();
        return own || !parent_ ? own : parent_->GetInParents<T>();
    }

    /// The `T` of every active node from this one down, in tree order.
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> all;
        ForEachActive([&](const Node& node) {
            if (T* found = node.Get<T>()) all.push_back(found);
        });
        return all;
    }

    /// Visits the active nodes from this one down, in tree order. `visit` must not change the tree.
    template <class F>
    void ForEachActive(F&& visit) const {
        if (!active_) return;
        visit(const_cast<Node&>(*this));
        for (const auto& child : children_) child->ForEachActive(visit);
    }

    /// Offers a message to every component; see `Component::OnMessage`. Nobody has to answer.
    void SendMessage(std::string_view name, std::string_view text = {});

private:
    friend class World;

    [[noreturn]] void ThrowMissing(std::string_view path, const std::type_info& type) const;
    void Adopt(std::unique_ptr<Node> child);
    /// `Destroy` short of leaving the tree; false if the node was already on its way.
    bool End();
    std::unique_ptr<Node> Detach();
    void RefreshActive();
    void SpreadActive(bool parentActive, std::vector<Component*>& affected);
    void Collect(std::vector<Node*>& nodes);
    void Notify(void (Component::*hook)());
    void NotifyTree(void (Component::*hook)());
    /// Gives this node and its ancestors a new `BranchMoveRevision`, and a new `BranchRevision` if `isReshaped`.
    void Changed(bool isReshaped);

    static inline uint64_t lastRevision_ = 0, moveMark_ = 1;

    // What a move reads and writes comes first, right after the handle's lease, so that it fills the node's first
    // cache line, and the parent that it may mark next opens the second: thousands of nodes move in a frame, and with
    // that many each cache line of one that a move touches costs. The anchor lies between the origin and the local
    // position, as the compiler would otherwise write the two as one vector, and build it first.
    Affine toParent_;
    Vec2 anchorPoint_{}, position_{};
    uint64_t moveRevision_ = 0;
    Node* parent_ = nullptr;
    Vec2 scale_{1, 1};
    float rotation_ = 0, z_ = 0;
    bool activeSelf_ = true;
    bool active_ = false;
    bool isDying_ = false;
    uint64_t branchRevision_ = 0;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<Node>> children_;
    std::string name_;

public:
    std::string tag;
};

}  // namespace engine
