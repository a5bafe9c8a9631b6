#include <gmock/gmock.h>

#include <CLI/CLI.hpp>

#include "playtest/DriverOptions.h"

namespace playtest {
namespace {

// An empty name would otherwise fall back on the player's own save.
TEST(Options, RefuseAnEmptySaveFolder) {
    EXPECT_THAT(
        [] {
            DriverOptions::Parse({"--save", ""});
        },
        testing::ThrowsMessage<CLI::ValidationError>(testing::HasSubstr("the save folder must be named")));
    EXPECT_EQ(DriverOptions::Parse({"--save", "elsewhere"}).config.saveFolder, "elsewhere");
}

}  // namespace
}  // namespace playtest
