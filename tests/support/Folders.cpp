/*
 * Gives tests the path of the shipped assets, and temporary folders that live as long as their
 * object.
 */
#include "support/Folders.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace testing {

namespace fs = std::filesystem;

std::string ShippedAssets() { return SOURCE_DIR "/assets"; }

TempFolder::TempFolder() : path_(fs::temp_directory_path() / "barbershop-XXXXXX") {
    // mkdtemp writes the unique name over the X's in path_ itself.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal is reported there instead of thrown out of the
    // destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void TempFolder::Write(std::string_view name, std::string_view content) const {
    const fs::path file = fs::path(path_) / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

}  // namespace testing
