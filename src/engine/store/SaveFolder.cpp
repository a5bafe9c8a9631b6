/*
 * Claims a folder for one running game and copies saves in it to unused names. The constructor
 * makes the folder, opens a descriptor on it and locks that without waiting. The descriptor stays
 * open until the destructor closes it, which gives up the lock.
 */
#include "engine/store/SaveFolder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "engine/core/Fault.h"

namespace engine {

namespace fs = std::filesystem;

SaveFolder::SaveFolder(std::string path) : path_(std::move(path)) {
    std::error_code error;
    fs::create_directories(path_, error);
    if (!error && access(path_.c_str(), W_OK) == 0) lock_ = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock_ < 0) {
        const std::string reason = error ? error.message() : std::strerror(errno);
        throw FatalError(fmt::format("The save folder {} cannot be written: {}", path_, reason));
    }
    // The system drops the lock when the process ends, however it ends.
    if (flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run for an object whose constructor throws, so the descriptor is
        // closed here.
        close(lock_);
        throw FatalError(fmt::format("Another copy of the game is already running on the save in {}", path_));
    }
}

SaveFolder::~SaveFolder() { close(lock_); }

std::string SaveFolder::CopyAside(const std::string& file) const try {
    std::string aside;
    // The log's name must be free too, or SQLite would play a stale log into the new copy. With
    // damaged-1.db taken, the copy becomes damaged-2.db.
    for (int number = 1; aside.empty() || fs::exists(aside) || fs::exists(aside + "-wal"); ++number) {
        aside = fmt::format("{}/damaged-{}.db", path_, number);
    }
    if (fs::exists(file)) fs::copy_file(file, aside);
    // SQLite leaves an empty log wherever it has opened a save, which says nothing.
    const std::string log = file + "-wal";
    if (fs::exists(log) && !fs::is_empty(log)) fs::copy_file(log, aside + "-wal");
    return aside;
} catch (const fs::filesystem_error& fault) {
    throw FatalError(fmt::format("The save is damaged and cannot be copied aside: {}", fault.what()));
}

}  // namespace engine
