#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/core/Fault.h"

/// Ownership and error handling for SDL. Only for the .cpp files of this folder.
namespace engine::sdl {

template <auto Free>
struct Deleter {
    void operator()(auto* object) const { Free(object); }
};

template <class T, auto Free>
using Ptr = std::unique_ptr<T, Deleter<Free>>;

[[noreturn]] inline void Fail(const std::string& what) { throw FatalError(what + ": " + SDL_GetError()); }

template <class T>
T* Check(T* made, const std::string& what) {
    if (!made) Fail(what);
    return made;
}

/// Keeps a part of SDL running, if it would start.
class Subsystem {
public:
    explicit Subsystem(Uint32 flag) : flag_(SDL_InitSubSystem(flag) == 0 ? flag : 0) {}
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;
    ~Subsystem() { SDL_QuitSubSystem(flag_); }

    explicit operator bool() const { return flag_ != 0; }

private:
    Uint32 flag_;
};

}  // namespace engine::sdl
