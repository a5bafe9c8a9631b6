#pragma once

#include <stdexcept>
#include <string>

namespace engine {

class Owner;

/// A fault that the game cannot run with. Nothing catches it short of `main`, which prints it and exits non-zero.
struct FatalError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A place in a data file.
struct Source {
    std::string file;
    int line = 0;

    /// Throws a `FatalError` reading "file:line: message".
    [[noreturn]] void Fail(const std::string& message) const;
};

/// Logs an error, naming the node that `where` is or belongs to, if any.
void ReportFault(const Owner* where, const std::exception& fault);

/// Runs a call from the frame loop into the game. An exception is logged and ends that call only.
template <class F>
void Guard(const Owner* where, F&& call) {
    try {
        call();
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& fault) {
        ReportFault(where, fault);
    }
}

}  // namespace engine
