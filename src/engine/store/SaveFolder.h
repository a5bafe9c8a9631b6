#pragma once

#include <string>

namespace engine {

/// The folder that holds the save, its last good copy and any damaged ones. Only one game may have it at a time.
class SaveFolder {
public:
    /// Makes the folder if need be. It is a `FatalError` when it cannot be written or another game has it.
    explicit SaveFolder(std::string path);
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;
    ~SaveFolder();

    std::string Save() const { return path_ + "/save.db"; }
    std::string LastGood() const { return path_ + "/last-good.db"; }

    /// Copies the save and its log to a name not used before, and answers that. Failing to is a `FatalError`.
    std::string CopySaveAside() const { return CopyAside(Save()); }
    /// Does the same for the last good save.
    std::string CopyLastGoodAside() const { return CopyAside(LastGood()); }

private:
    std::string CopyAside(const std::string& file) const;

    std::string path_;
    int lock_ = -1;
};

}  // namespace engine
