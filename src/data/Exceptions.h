#pragma once

#include <stdexcept>

#include "engine/core/Fault.h"

/// A table has no such row, or the player state no such record.
struct NotFoundKeyException : std::runtime_error {
    explicit NotFoundKeyException(const std::string& message = {}) : std::runtime_error(message) {}
};

/// A table is missing, which the game cannot start without.
struct NotFoundFilesException : engine::FatalError {
    explicit NotFoundFilesException(const std::string& message = {}) : engine::FatalError(message) {}
};
