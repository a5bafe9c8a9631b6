#pragma once

#include <fmt/core.h>

#include <deque>
#include <string>
#include <string_view>
#include <vector>

/// The log, written to standard error. Safe from any thread.
namespace engine::log {

enum class Level { Debug, Info, Warning, Error };

struct Line {
    Level level;
    std::string text;
};

void Write(Level level, std::string_view text);

/// The least level that reaches standard error; `Info` at first. Recorders hear every line.
void SetConsoleLevel(Level level);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Collects the lines logged while it lives, keeping the newest `capacity` of them.
class Recorder {
public:
    explicit Recorder(size_t capacity = 10'000);
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;
    ~Recorder();

    /// The lines since the last call.
    std::vector<Line> Take();

    /// Every error so far, taken or not.
    int ErrorCount() const;

private:
    friend void Write(Level, std::string_view);

    std::deque<Line> lines_;
    size_t capacity_;
    int errorCount_ = 0;
};

}  // namespace engine::log
