#pragma once

#include <stdexcept>

#include "engine/core/Reflect.h"

namespace engine {

/// Something of which there is one while the game runs, reached as `T::Get()`. `App` owns them; a test makes
/// the few it needs on its stack.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static bool Exists() { return current_ != nullptr; }

    static T& Get() {
        if (!current_) throw std::logic_error(TypeName(typeid(T)) + " is not running");
        return static_cast<T&>(*current_);
    }

protected:
    Service() {
        if (current_) throw std::logic_error(TypeName(typeid(T)) + " is running already");
        current_ = this;
    }
    ~Service() { current_ = nullptr; }

private:
    static inline Service* current_ = nullptr;
};

}  // namespace engine
