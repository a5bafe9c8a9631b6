#include "engine/store/Preferences.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <random>

#include "engine/core/Fault.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/store/SaveFolder.h"
#include "engine/time/Clock.h"
#include "support/Folders.h"

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

/// While it lives no file can be written to, as on a full disk.
class FullDisk {
public:
    FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &limit_);
        const rlimit nothing{0, limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    void (*handler_)(int);
    rlimit limit_{};
};

class PreferencesTest : public testing::Test {
protected:
    void Reopen() {
        store.reset();
        store.emplace(folder.Path());
    }

    /// Leaves "Coins" at 1 in the last good save and at 2 in the save.
    void PlayASession() {
        Preferences::SetInt("Coins", 1);
        Preferences::SetString("Long", std::string(30'000, 'x'));
        Preferences::MarkLoaded();
        store->EndFrame();
        Preferences::SetInt("Coins", 2);
        store->EndFrame();
    }

    std::string Path(const char* name) const { return folder.Path() + "/" + name; }

    testing::TempFolder folder;
    log::Recorder log;
    std::optional<Preferences> store{folder.Path()};
};

TEST_F(PreferencesTest, KeepsWhatWasCommittedAndNothingElse) {
    Preferences::SetInt("Old", 1);
    store->EndFrame();
    Preferences::DeleteAll();
    Preferences::SetInt("Number", -7);
    Preferences::SetString("Digits'; --", "007");
    store->EndFrame();
    Preferences::SetInt("Number", 8);
    store->Abandon();

    Reopen();
    EXPECT_EQ(store->Committed(), (PreferenceValues{{"Number", -7}, {"Digits'; --", "007"}}));
    EXPECT_EQ(Preferences::GetInt("Old", 5), 5);
    Preferences::SetInt("Number", 9);
    Reopen();
    EXPECT_EQ(Preferences::GetInt("Number"), 9) << "a normal quit commits";
}

TEST_F(PreferencesTest, AKillAtAnyMomentLeavesWholeFrames) {
    const auto payload = [](int frame) { return std::string(frame ? 9000 + frame % 5000 : 0, 'a' + frame % 26); };
    std::mt19937 random(1);
    int frame = 0;
    for (int round = 0; round < 40; ++round) {
        store.reset();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Preferences game(folder.Path());
            Preferences::MarkLoaded();
            while (++frame) {
                Preferences::SetInt("Price", -frame);
                Preferences::SetString("Goods", payload(frame));
                Preferences::SetInt("Receipt", frame);
                game.EndFrame();
            }
            _exit(1);
        }
        usleep(random() % 2000 * round);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        Reopen();
        const int survived = Preferences::GetInt("Receipt");
        ASSERT_GE(survived, frame);
        ASSERT_EQ(Preferences::GetInt("Price"), -survived);
        ASSERT_TRUE(Preferences::GetString("Goods") == payload(survived));
        frame = survived;
    }
    EXPECT_GT(frame, 0);
    EXPECT_FALSE(std::filesystem::exists(Path("damaged-1.db")));
}

TEST_F(PreferencesTest, ADamagedFileIsKeptAsideAndTheLastGoodSaveTakesOver) {
    PlayASession();
    store.reset();
    const std::string sound = ReadFile(Path("save.db")).value();
    const std::string damages[] = {sound.substr(0, sound.size() / 2), sound.substr(0, 50), "",
                                   std::string(sound.size(), '\0')};
    int number = 0;
    for (const std::string& damaged : damages) {
        SCOPED_TRACE(++number);
        store.reset();
        folder.Write("save.db", damaged);
        log.Take();
        Reopen();
        EXPECT_EQ(Preferences::GetInt("Coins"), 1);
        EXPECT_TRUE(ReadFile(fmt::format("{}/damaged-{}.db", folder.Path(), number)) == damaged);
        EXPECT_THAT(log.Take().at(0).text, HasSubstr("last good save"));
    }

    store.reset();
    folder.Write("save.db", "garbage");
    folder.Write("last-good.db", "garbage");
    Reopen();
    EXPECT_TRUE(store->Committed().empty());
}

TEST_F(PreferencesTest, AnUnreadableValueIsRecoveredAloneAndSpoilsNoLastGoodSave) {
    PlayASession();
    Preferences::SetString("Coins", "2x");
    Preferences::SetString("Gems", "many");
    Preferences::SetInt("Level", 4);
    Reopen();

    EXPECT_EQ(Preferences::GetInt("Coins"), 1);
    EXPECT_EQ(Preferences::GetInt("Gems", 3), 3);
    EXPECT_EQ(Preferences::GetInt("Level"), 4);
    Preferences::MarkLoaded();
    store->EndFrame();

    EXPECT_EQ(store->Committed().at("Coins"), PreferenceValue(1));
    EXPECT_EQ(SaveFile(Path("damaged-1.db"), SaveFile::Mode::Read).ReadAll().at("Gems"), PreferenceValue("many"));
    EXPECT_FALSE(SaveFile(Path("last-good.db"), SaveFile::Mode::Read).ReadAll().contains("Level"));
}

TEST_F(PreferencesTest, AFailedWriteIsLoggedOnceAndTriedAgain) {
    PlayASession();
    {
        const FullDisk full;
        Preferences::SetInt("Coins", 3);
        for (int frame = 0; frame < 3 * kFramesPerSecond; ++frame) store->EndFrame();
    }
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_EQ(store->Committed().at("Coins"), PreferenceValue(2));
    for (int frame = 0; frame < kFramesPerSecond; ++frame) store->EndFrame();
    EXPECT_EQ(store->Committed().at("Coins"), PreferenceValue(3));

    Preferences::SetInt("Coins", 4);
    const bool saved = (FullDisk(), store->Close());
    EXPECT_FALSE(saved);
    Reopen();
    EXPECT_EQ(Preferences::GetInt("Coins"), 3);
}

TEST_F(PreferencesTest, AFolderInUseOrUnwritableStopsTheStart) {
    EXPECT_THAT([&] { SaveFolder second(folder.Path()); }, ThrowsMessage<FatalError>(HasSubstr("Another copy")));
    store.reset();
    EXPECT_THAT([&] { Preferences below(Path("save.db/x")); },
                ThrowsMessage<FatalError>(HasSubstr("cannot be written")));
}

}  // namespace
