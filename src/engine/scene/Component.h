#pragma once

#include <concepts>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"
#include "engine/time/Routine.h"

namespace engine {

class Collider;
class Fields;

/// A piece of behaviour on a node. The engine calls the hooks below; docs/architecture.md gives their order.
class Component : public Owner {
public:
    static void* operator new(size_t size) { return cells::Take(size); }
    static void operator delete(void* component, size_t size) { cells::Give(component, size); }

    Node& node() const { return *node_; }
    /// Counts up with every component made, and so gives their order of creation.
    uint64_t Serial() const { return serial_; }

    /// Reads the component's attributes in a scene file: `fields("speed", speed)`. The whole tree exists by then,
    /// but nothing in it is awake.
    virtual void Describe(Fields&) {}

    /// Once, when the node first becomes active.
    virtual void Awake() {}
    /// Each time the node becomes active, and each time it stops being so (destruction included).
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, before the first `Update`, pointer event or drawing.
    virtual void Start() {}
    /// Every frame while active. A component that leaves these alone costs nothing, so overrides must not call them.
    virtual void Update() { hasUpdate_ = false; }
    virtual void LateUpdate() { hasLateUpdate_ = false; }
    /// When the node is destroyed or the game ends, provided that the component has woken.
    virtual void OnDestroy() {}

    virtual void OnParentChanged() {}
    /// The node, or one above it, has just been given a new parent.
    virtual void OnAncestorsChanged() {}
    /// A child came, went, moved among its siblings or was switched on or off.
    virtual void OnChildrenChanged() {}

    /// A press on the node's collider or widget, and the release of that press, wherever it happens.
    virtual void OnPointerDown() {}
    virtual void OnPointerUp() {}
    /// Follows `OnPointerUp` when the release is still on the thing pressed and did not scroll a list.
    virtual void OnPointerClick() {}
    /// `other` has begun to overlap a trigger on this node.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// See `Node::SendMessage`.
    virtual void OnMessage(std::string_view /*name*/, std::string_view /*text*/) {}

    /// A timed call: `Invoke("Exit", 60, {this, &Thief::Exit})`. It is made even while the node is off.
    void Invoke(std::string_view name, double delay, Action call);
    void InvokeRepeating(std::string_view name, double delay, double interval, Action call);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();

    /// Runs the routine at once up to its first wait. It ends when the node is switched off, and does not begin on
    /// a node that is.
    RoutineId StartRoutine(Routine routine);
    /// Stops the routine, if it still runs, and clears `id`.
    static void StopRoutine(RoutineId& id);

private:
    template <class T, class... Args>
    friend std::unique_ptr<T> MakeComponent(Args&&... args);
    friend class Node;
    friend class Scheduler;
    friend class World;

    /// Wakes, enables or disables, to match the node's state.
    void FollowNode();

    Node* node_ = nullptr;
    uint64_t serial_ = 0;
    uint32_t spell_ = 0;  // How often the node has been switched off.
    bool isAwake_ = false;
    bool isEnabled_ = false;
    bool hasStarted_ = false;
    bool hasStart_ = true;
    bool hasUpdate_ = true;
    bool hasLateUpdate_ = true;
};

template <class T, class... Args>
std::unique_ptr<T> MakeComponent(Args&&... args) {
    auto made = std::make_unique<T>(std::forward<Args>(args)...);
    Component& component = *made;
    component.hasStart_ = !requires {
        { &T::Start } -> std::same_as<void (Component::*)()>;
    };
    component.hasUpdate_ = !requires {
        { &T::Update } -> std::same_as<void (Component::*)()>;
    };
    component.hasLateUpdate_ = !requires {
        { &T::LateUpdate } -> std::same_as<void (Component::*)()>;
    };
    return made;
}

}  // namespace engine
