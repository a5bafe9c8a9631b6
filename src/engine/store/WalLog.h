#pragma once

#include <string>
#include <string_view>

namespace engine {

/// SQLite's write-ahead log, read as its file format lays it out, to tell a log that a crash cut short from a damaged
/// one. SQLite itself stops at the first frame that does not check and passes over the rest without a word.
class WalLog {
public:
    struct Walk {
        std::string headerFault;   // Empty when the header checks.
        int soundFrames = 0;       // Those that check, from the first on.
        int framesPassedOver = 0;  // Those of the same log after the first that does not check.
    };

    explicit WalLog(std::string_view bytes) : bytes_(bytes) {}

    Walk Check() const;

private:
    std::string_view bytes_;
};

}  // namespace engine
