#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

#include "engine/core/Prefetch.h"

namespace engine {

namespace detail {

/// A place in the table of living objects, and which of its successive tenants is meant.
struct Lease {
    uint32_t slot = 0;
    uint32_t generation = 0;

    bool IsCurrent() const { return generation != 0 && generations[slot] == generation; }
    bool operator==(const Lease&) const = default;

    static inline std::vector<uint32_t> generations;
};

[[noreturn]] void ThrowDeadRef(const std::type_info& pointerType);

}  // namespace detail

/// Anything that a `Ref` can point at and that can own callbacks and tweens: nodes, components, managers.
class Owner {
public:
    Owner();
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner();

    /// False once destroyed. A node or component stays in memory until the end of that frame.
    bool IsAlive() const { return lease_.IsCurrent(); }

protected:
    /// Kills every handle now, ahead of the destructor.
    void Expire();

private:
    template <class T>
    friend class Ref;

    detail::Lease lease_;
};

/// A weak handle: false once its target is destroyed, and using it then throws. `T` may be incomplete.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) : target_(target), lease_(target ? target->Owner::lease_ : detail::Lease{}) {}

    /// A handle to `part`, such as an interface, that lives as long as `owner`.
    Ref(const Owner& owner, T& part) : target_(&part), lease_(owner.lease_) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : target_(other.Get()), lease_(other.lease_) {}

    T* Get() const { return lease_.IsCurrent() ? target_ : nullptr; }
    explicit operator bool() const { return lease_.IsCurrent(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!lease_.IsCurrent()) detail::ThrowDeadRef(typeid(T*));
        return target_;
    }

    /// Asks for the target's memory ahead of its use, as `engine::Prefetch` does, without asking first whether it
    /// lives: nothing of it is read.
    void Prefetch() const { engine::Prefetch(target_); }

    /// Equal when both point at the same living object, or both at none.
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    template <class U>
    friend class Ref;

    T* target_ = nullptr;
    detail::Lease lease_;
};

}  // namespace engine
