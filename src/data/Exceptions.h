#pragma once

#include <fmt/core.h>

#include <exception>
#include <stdexcept>

#include "engine/core/Fault.h"

/// A table has no such row, or the player state no such record.
struct NotFoundKeyException : std::runtime_error {
    explicit NotFoundKeyException(const std::string& message = {}, std::exception_ptr cause = nullptr)
        : std::runtime_error(message), cause(std::move(cause)) {}

    std::exception_ptr cause;
};

/// A table is missing, which the game cannot start without.
struct NotFoundFilesException : engine::FatalError {
    explicit NotFoundFilesException(const std::string& message = {}, std::exception_ptr cause = nullptr)
        : engine::FatalError(message), cause(std::move(cause)) {}

    std::exception_ptr cause;
};

/// What a search found; if nothing, a `NotFoundKeyException` with the message.
template <class T, class... Args>
T& OrNotFound(T* found, fmt::format_string<const Args&...> message, const Args&... args) {
    if (!found) throw NotFoundKeyException(fmt::format(message, args...));
    return *found;
}
