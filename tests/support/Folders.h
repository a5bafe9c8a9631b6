#pragma once

#include <string>
#include <string_view>

namespace testing {

/// The game's own assets/ folder.
std::string ShippedAssets();

/// A fresh folder that is removed with all it holds.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& Path() const { return path_; }
    /// Writes a file, making the folders in its `name`.
    void Write(std::string_view name, std::string_view content) const;

private:
    std::string path_;
};

}  // namespace testing
