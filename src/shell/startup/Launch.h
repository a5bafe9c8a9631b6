#pragma once

#include <string>

#include "engine/core/Service.h"

/// What the command line has to say to the start-up.
struct LaunchOptions {
    bool debug = false;
    /// A table in this folder is read in place of the shipped one.
    std::string tablesFolder;
};

class Launch : public engine::Service<Launch>, public LaunchOptions {
public:
    explicit Launch(LaunchOptions options) : LaunchOptions(std::move(options)) {}
};
