/*
 * Sends each line to the console and then to every living recorder. One mutex guards the list of
 * recorders and also their lines and counts, so a recorder can be made, read or destroyed while
 * other threads log.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <array>
#include <mutex>

namespace engine::log {
namespace {

std::mutex recordersMutex;
std::vector<Recorder*> recorders;

spdlog::logger& Console() {
    static spdlog::logger console = [] {
        spdlog::logger logger("game", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        logger.set_pattern("%H:%M:%S %^%l%$: %v");
        return logger;
    }();
    return console;
}

// The table is indexed by the value of `Level`, so its order must match the enum's.
spdlog::level::level_enum ConsoleLevel(Level level) {
    constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return kLevels.at(static_cast<size_t>(level));
}

}  // namespace

void Write(Level level, std::string_view text) {
    Console().log(ConsoleLevel(level), text);
    const std::scoped_lock lock(recordersMutex);
    for (Recorder* recorder : recorders) {
        recorder->lines_.push_back({level, std::string(text)});
        // Drops the oldest line once the new one is in: with a capacity of 3, the fourth pushes
        // out the first. The error count is unaffected.
        if (recorder->lines_.size() > recorder->capacity_) recorder->lines_.pop_front();
        if (level == Level::Error) ++recorder->errorCount_;
    }
}

void SetConsoleLevel(Level level) { Console().set_level(ConsoleLevel(level)); }

Recorder::Recorder(size_t capacity) : capacity_(capacity) {
    const std::scoped_lock lock(recordersMutex);
    recorders.push_back(this);
}

Recorder::~Recorder() {
    // Waits for a `Write` in progress, which may still be using this recorder.
    const std::scoped_lock lock(recordersMutex);
    std::erase(recorders, this);
}

std::vector<Line> Recorder::Take() {
    const std::scoped_lock lock(recordersMutex);
    std::vector<Line> taken(std::move_iterator(lines_.begin()), std::move_iterator(lines_.end()));
    lines_.clear();
    return taken;
}

int Recorder::ErrorCount() const {
    const std::scoped_lock lock(recordersMutex);
    return errorCount_;
}

}  // namespace engine::log
