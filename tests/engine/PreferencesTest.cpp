/*
 * Runs the preference store on real files in a temporary folder and checks what survives a quit, a
 * kill, a full disk, damaged or missing files and a checkpoint stopped halfway. Tests set values
 * through static calls that reach the open store, then commit with EndFrame() or Commit(), or with
 * Sync(), which also moves the log into save.db and renews last-good.db. Abandon() plays the
 * crash: it drops what was not committed and leaves the files for a test to alter before Reopen().
 * One store at a time can hold a folder, so the old one has to go before another opens, also in a
 * child process.
 */
#include "engine/store/Preferences.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <condition_variable>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <random>
#include <thread>

#include "engine/core/Fault.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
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
    // A write past the file size limit raises SIGXFSZ, whose default action ends the process. With
    // the signal ignored the write fails with an error instead, so this has to come before the
    // limit falls.
    FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &limit_);
        // Only the soft limit drops to zero. An unprivileged process could not raise a lowered
        // hard limit again, and the destructor has to.
        const rlimit nothing{0, limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~FullDisk() {
        // The limit goes up before the old handler returns, so no write in between meets the
        // signal's default action.
        setrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    void (*handler_)(int);
    rlimit limit_{};
};

/// While it lives, SQLite opens files through it, and it can hold a sync of a log until the test lets it through.
/// Only a checkpoint syncs the log, as commits never sync, so a held sync is a checkpoint that has chosen which
/// frames it copies and waits to copy them.
class LogSyncGate {
public:
    // The copy of SQLite's default VFS differs from it in name and xOpen alone. Registered as the
    // default, it serves every later open that names no VFS, while files already open stay with
    // the old one. So a store whose own checkpoints are to be held must be opened after the gate
    // is made.
    LogSyncGate() : unix_(sqlite3_vfs_find(nullptr)), vfs_(*unix_) {
        gate_ = this;
        vfs_.zName = "gated";
        vfs_.xOpen = Open;
        sqlite3_vfs_register(&vfs_, 1);
    }
    // The old VFS becomes the default again before this one is dropped. Connections opened through
    // the gate point at vfs_ and logMethods_ in this object, so they must be closed before it
    // goes.
    ~LogSyncGate() {
        sqlite3_vfs_register(unix_, 1);
        sqlite3_vfs_unregister(&vfs_);
        gate_ = nullptr;
    }
    LogSyncGate(const LogSyncGate&) = delete;
    LogSyncGate& operator=(const LogSyncGate&) = delete;

    void Hold() {
        Change([&] { holds_ = true; });
    }
    void Open() {
        Change([&] { holds_ = false; });
    }
    // A pass waits until a held sync takes it, so it may also be given before that sync arrives.
    // It lets one sync by, and the next is held again.
    void LetOneThrough() {
        Change([&] { ++passes_; });
    }
    /// Returns once a sync waits at the gate.
    /// False if no sync of the log came to be held within a few seconds.
    [[nodiscard]] bool AwaitHeldSync() {
        std::unique_lock lock(mutex_);
        // The count is looked at before the first wait, so a sync that was held before this call
        // is found too.
        return changed_.wait_for(lock, std::chrono::seconds{15}, [&] { return waiting_ > 0; });
    }

private:
    template <typename Step>
    void Change(Step step) {
        // Held syncs and AwaitHeldSync() wait on the same condition variable for different things,
        // so all are woken and each checks its own condition.
        const std::lock_guard lock(mutex_);
        step();
        changed_.notify_all();
    }

    static int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        LogSyncGate& gate = *gate_;
        // The real VFS is handed itself, not the copy, as it would be without the gate.
        const int result = gate.unix_->xOpen(gate.unix_, name, file, flags, outFlags);
        // SQLite marks a write-ahead log with SQLITE_OPEN_WAL. The database itself, and an open
        // that failed, pass through unchanged.
        if (result != SQLITE_OK || !file->pMethods || !(flags & SQLITE_OPEN_WAL)) return result;
        // The file is SQLite's own, with its sync going through the gate first.
        if (!gate.logMethods_.xSync) {
            // SQLite's method table is constant and shared with its other files, so it is copied
            // once, at the first log opened, and only the copy is changed.
            gate.unixMethods_ = file->pMethods;
            gate.logMethods_ = *file->pMethods;
            gate.logMethods_.xSync = Sync;
        }
        // A log with a different table from the first one keeps it, since Sync() would pass the
        // file on to the wrong xSync.
        if (file->pMethods == gate.unixMethods_) file->pMethods = &gate.logMethods_;
        return result;
    }

    // Blocks whichever thread runs the checkpoint, until the gate opens or a pass is left.
    static int Sync(sqlite3_file* file, int flags) {
        LogSyncGate& gate = *gate_;
        {
            std::unique_lock lock(gate.mutex_);
            ++gate.waiting_;
            gate.changed_.notify_all();
            // With the gate open this returns without giving up the lock, so AwaitHeldSync() sees
            // waiting_ above zero only while a sync is really held.
            gate.changed_.wait(lock, [&] { return !gate.holds_ || gate.passes_ > 0; });
            if (gate.holds_) --gate.passes_;
            --gate.waiting_;
        }
        // The lock is free again by now, so the test can work the gate while the disk is busy.
        return gate.unixMethods_->xSync(file, flags);
    }

    // SQLite calls Open() and Sync() as plain functions, so they find the gate through this
    // pointer. That allows one gate at a time.
    static inline LogSyncGate* gate_ = nullptr;
    sqlite3_vfs* unix_;
    sqlite3_vfs vfs_;
    const sqlite3_io_methods* unixMethods_ = nullptr;
    // A null xSync here means that no log has been opened yet.
    sqlite3_io_methods logMethods_{};
    // Guards holds_, passes_ and waiting_, which the test and the syncing threads share.
    std::mutex mutex_;
    std::condition_variable changed_;
    bool holds_ = false;
    int passes_ = 0;
    int waiting_ = 0;
};

class PreferencesTest : public testing::Test {
protected:
    // Unless the old store was abandoned, closing it commits what is still pending, as a normal
    // quit does.
    void Reopen() {
        store.reset();
        store.emplace(folder.Path());
    }

    /// Leaves "Coins" at 1 in the last good save and in the file itself, and at 2 in its log.
    void PlayASession() {
        Preferences::SetInt("Coins", 1);
        // At 4096 bytes a page this text needs more than seven pages, so a file cut in half loses
        // part of its content.
        Preferences::SetString("Long", std::string(30'000, 'x'));
        Preferences::MarkLoaded();
        ASSERT_TRUE(store->Sync());
        Preferences::SetInt("Coins", 2);
        store->EndFrame();
    }

    /// Runs SQL on the save while the game is not running.
    void Change(const char* sql) const {
        // Opening the save takes in the log beside it. When the last connection closes, SQLite
        // moves the log into the file and deletes it, so the change lands in save.db itself.
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open(Path("save.db").c_str(), &database), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
        sqlite3_close(database);
    }

    std::string Path(const char* name) const { return folder.Path() + "/" + name; }

    // The order matters: the store needs the folder, and the recorder must stand before the store
    // opens to catch what it logs. Destruction runs the other way, so the store closes while its
    // folder still exists.
    testing::TempFolder folder;
    log::Recorder log;
    std::optional<Preferences> store{folder.Path()};
};

TEST_F(PreferencesTest, KeepsWhatWasCommittedAndNothingElse) {
    Preferences::SetInt("Old", 1);
    store->EndFrame();
    // The deletion and the two values after it belong to one commit, which has to drop "Old" and
    // yet keep what was set later.
    Preferences::DeleteAll();
    Preferences::SetInt("Number", -7);
    // The quote and the comment sign would break SQL that had the key pasted into it, and "007"
    // must come back as text, not as the number 7.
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
    // Frame 0 stands for a save without any frame and has no goods; frame 1 has 9001 letters 'b'.
    // From then on the goods fill more than two pages, so a kill can fall in the middle of a
    // commit.
    const auto payload = [](int frame) { return std::string(frame ? 9000 + frame % 5000 : 0, 'a' + frame % 26); };
    std::mt19937 random(1);
    int frame = 0;
    for (int round = 0; round < 40; ++round) {
        // Closed before the fork, so that the child can take the folder and no open database is
        // carried into another process.
        store.reset();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Preferences game(folder.Path());
            Preferences::MarkLoaded();
            // The child counts in its own copy of `frame`. The parent's copy stays at the frame
            // that survived the round before, and the child goes on from there.
            while (++frame) {
                Preferences::SetInt("Price", -frame);
                Preferences::SetString("Goods", payload(frame));
                Preferences::SetInt("Receipt", frame);
                game.EndFrame();
            }
            // Leaves without running the destructors the child inherited, which belong to the
            // parent's test.
            _exit(1);
        }
        // Round 0 kills at once, and round 39 after up to 1999 * 39 = 77,961 microseconds, so
        // kills can hit the opening of the store as well as frames far into a run.
        usleep(random() % 2000 * round);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        Reopen();
        const int survived = Preferences::GetInt("Receipt");
        // A round may add frames but must not lose one that an earlier round found in the save.
        ASSERT_GE(survived, frame);
        ASSERT_EQ(Preferences::GetInt("Price"), -survived);
        // Compared inside ASSERT_TRUE, so a failure does not print thousands of letters.
        ASSERT_TRUE(Preferences::GetString("Goods") == payload(survived));
        frame = survived;
    }
    // Shows that some frame did get saved; otherwise every round could have passed on an empty
    // save.
    EXPECT_GT(frame, 0);
    EXPECT_FALSE(std::filesystem::exists(Path("damaged-1.db")));
}

TEST_F(PreferencesTest, ADamagedFileIsKeptAsideAndTheLastGoodSaveTakesOver) {
    PlayASession();
    store->Abandon();
    // With the log gone, the save stands alone when it is damaged, and no log should be set aside
    // with it.
    std::filesystem::remove(Path("save.db-wal"));
    const std::string sound = ReadFile(Path("save.db")).value();
    // Half a file, less than SQLite's 100-byte header, nothing at all, and zeros at full length.
    // SQLite takes an empty file for a new database, so opening it brings no error that would give
    // the loss away.
    const std::string damages[] = {sound.substr(0, sound.size() / 2), sound.substr(0, 50), "",
                                   std::string(sound.size(), '\0')};
    int number = 0;
    for (const std::string& damaged : damages) {
        SCOPED_TRACE(++number);
        // The store is closed before the file is replaced, or its closing could write to the
        // damaged file.
        store.reset();
        folder.Write("save.db", damaged);
        // Empties the recorder, so that the first line below comes from this opening.
        log.Take();
        Reopen();
        EXPECT_EQ(Preferences::GetInt("Coins"), 1);
        // The numbers run on from 1 to 4, so no damaged file takes the place of an earlier one,
        // and each is kept byte for byte.
        EXPECT_TRUE(ReadFile(fmt::format("{}/damaged-{}.db", folder.Path(), number)) == damaged);
        EXPECT_FALSE(std::filesystem::exists(fmt::format("{}/damaged-{}.db-wal", folder.Path(), number)))
            << "there was no log";
        EXPECT_THAT(log.Take().at(0).text, HasSubstr("last good save"));
    }

    // With both files unreadable the store still opens, empty.
    store.reset();
    folder.Write("save.db", "garbage");
    folder.Write("last-good.db", "garbage");
    Reopen();
    EXPECT_TRUE(store->Committed().empty());
}

TEST_F(PreferencesTest, AMissingSaveGivesWayToTheLastGoodOne) {
    // The plus turns each lambda into a plain function pointer. Two lambdas have two types and
    // could not share this list.
    const auto damages = {
        +[](const std::string& save) { std::filesystem::remove(save); },
        +[](const std::string& save) {
            std::filesystem::remove(save);
            // The name is taken but leads nowhere: a check that follows links finds no file here.
            std::filesystem::create_symlink(save + ".gone", save);
        },
    };
    for (const auto damage : damages) {
        store.reset();
        // Clears the files set aside in the round before, so the numbering starts at damaged-1
        // again.
        for (const auto& file : std::filesystem::directory_iterator(folder.Path())) std::filesystem::remove(file);
        store.emplace(folder.Path());
        PlayASession();
        store->Abandon();
        // The log holds the commit of Coins at 2. Without its save it cannot be used, but it must
        // be kept rather than deleted.
        const std::string written = ReadFile(Path("save.db-wal")).value();
        damage(Path("save.db"));
        log.Take();
        Reopen();
        EXPECT_EQ(Preferences::GetInt("Coins"), 1);
        EXPECT_THAT(log.Take().at(0).text, HasSubstr("The game goes on from the last good save"));
        EXPECT_TRUE(ReadFile(Path("damaged-1.db-wal")) == written);
        // Going back must not stop later syncs: the next one has to write a sound last good save
        // again.
        Preferences::MarkLoaded();
        ASSERT_TRUE(store->Sync());
        EXPECT_EQ(SaveFile(Path("last-good.db"), SaveFile::Mode::Read).ReadAll().at("Coins"), PreferenceValue(1));
    }
}

TEST_F(PreferencesTest, ADamagedLastGoodSaveIsKeptAsideBeforeASyncWritesOverIt) {
    for (const bool hasSave : {false, true}) {
        SCOPED_TRACE(hasSave ? "with a sound save" : "without a save");
        store.reset();
        for (const auto& file : std::filesystem::directory_iterator(folder.Path())) std::filesystem::remove(file);
        store.emplace(folder.Path());
        PlayASession();
        store->Abandon();
        if (!hasSave) {
            std::filesystem::remove(Path("save.db"));
            std::filesystem::remove(Path("save.db-wal"));
        }
        std::string damaged = ReadFile(Path("last-good.db")).value();
        // Only last-good.db is harmed. With a sound save the game goes on from there with Coins at
        // 2; without one nothing is left to load.
        damaged.resize(damaged.size() / 2);
        folder.Write("last-good.db", damaged);
        log.Take();
        Reopen();
        EXPECT_EQ(Preferences::GetInt("Coins"), hasSave ? 2 : 0);
        EXPECT_THAT(log.Take().at(0).text, HasSubstr("The last good save is damaged"));
        Preferences::MarkLoaded();
        ASSERT_TRUE(store->Sync());
        EXPECT_TRUE(ReadFile(Path("damaged-1.db")) == damaged);
        // Two entries, "Coins" and "Long", where the save was sound, and none where both files
        // were lost.
        EXPECT_EQ(SaveFile(Path("last-good.db"), SaveFile::Mode::Read).ReadAll().size(), hasSave ? 2 : 0);
    }
}

// No save and no last good save means a new player, not a loss, so nothing is logged.
TEST_F(PreferencesTest, AFirstStartIsQuiet) {
    EXPECT_TRUE(store->Committed().empty());
    EXPECT_TRUE(log.Take().empty());
}

TEST_F(PreferencesTest, ADamagedValueSendsTheWholeLoadBackToTheLastGoodSave) {
    PlayASession();
    store->Abandon();
    for (const char* damage : {"UPDATE preferences SET value = NULL WHERE key = 'Long'",
                               "UPDATE preferences SET value = 'many' WHERE key = 'Long'"}) {
        SCOPED_TRACE(damage);
        Change(damage);
        Reopen();
        Preferences::BeginLoad();
        // Only "Long" was harmed, so other values still read as saved until the whole load goes
        // back.
        EXPECT_EQ(Preferences::GetInt("Coins"), 2);
        // The two damages are found in different places: NULL is no value for a preference, while
        // 'many' is sound text that only the caller's parser turns down. Both count as damage to
        // the load.
        EXPECT_EQ(Preferences::Read("Long", [](std::string_view text) { ParseInt(text); }),
                  Preferences::Outcome::Damaged);
        // All values go back together, "Coins" from 2 to 1 as well, so the game does not mix two
        // moments of play.
        ASSERT_TRUE(Preferences::GoBackIfDamaged());
        EXPECT_EQ(Preferences::GetInt("Coins"), 1);
        EXPECT_EQ(Preferences::GetString("Long").size(), 30'000);
        EXPECT_FALSE(Preferences::GoBackIfDamaged()) << "only once in a load";
        Preferences::MarkLoaded();
        // Going back changes the values in memory; the file keeps the old ones until the next
        // commit.
        EXPECT_EQ(store->Committed().at("Coins"), PreferenceValue(2)) << "as yet";
        store->Commit();
        EXPECT_EQ(store->Committed().at("Coins"), PreferenceValue(1));
        // Sets up the next damage as the first was: 2 in the save and still 1 in the last good
        // save, which a commit does not touch.
        Preferences::SetInt("Coins", 2);
        store->Commit();
        store->Abandon();
    }
    EXPECT_EQ(SaveFile(Path("damaged-1.db"), SaveFile::Mode::Read).ReadAll().at("Coins"), PreferenceValue(2));
}

// No sync has run here, so there is no last-good.db to go back to.
TEST_F(PreferencesTest, WithoutALastGoodSaveADamagedValueAloneTakesItsDefault) {
    Preferences::SetInt("Coins", 2);
    Preferences::SetString("Gems", "3");
    store->Commit();
    store->Abandon();
    Change("UPDATE preferences SET value = NULL WHERE key = 'Gems'");
    Reopen();
    Preferences::BeginLoad();
    EXPECT_EQ(Preferences::GetInt("Gems", 7), 7);
    EXPECT_FALSE(Preferences::GoBackIfDamaged());
    EXPECT_EQ(Preferences::GetInt("Coins"), 2);
    store->Commit();
    EXPECT_EQ(store->Committed(), (PreferenceValues{{"Coins", 2}}));
    // The file was set aside before the commit dropped the damaged row, so "Gems" can still be
    // found in the copy.
    EXPECT_EQ(SaveFile(Path("damaged-1.db"), SaveFile::Mode::Read).ReadAll().at("Gems"), PreferenceValue(""));
}

/// Forty gifts, one a frame, after the last sync; then a crash.
class LostLog : public PreferencesTest {
protected:
    LostLog() {
        Preferences::MarkLoaded();
        Preferences::SetInt("Gifts", -1);
        // Puts -1 into save.db. The forty frames after it stay in the log, so a start without a
        // log finds -1.
        store->Sync();
        for (int gift = 1; gift <= 40; ++gift) {
            Preferences::SetInt("Gifts", gift);
            Preferences::SetString("Wrapping", Wrapping(gift));
            store->EndFrame();
        }
        store->Abandon();
        save = ReadFile(Path("save.db")).value();
        written = ReadFile(Path("save.db-wal")).value();
    }

    // Length and letter both follow from the gift, as 3040 times 'o' for gift 40, so a gift paired
    // with the wrapping of another frame is noticed.
    static std::string Wrapping(int gift) { return std::string(3000 + gift, static_cast<char>('a' + gift % 26)); }

    /// The gifts that a start finds when the log is `damaged`.
    int Start(const std::string& damaged) {
        // Both files are put back each time, since the start before may have changed or moved
        // them.
        folder.Write("save.db", save);
        folder.Write("save.db-wal", damaged);
        log.Take();
        Reopen();
        const int gifts = Preferences::GetInt("Gifts");
        EXPECT_EQ(Preferences::GetString("Wrapping"), gifts > 0 ? Wrapping(gifts) : "") << "a whole frame";
        store->Abandon();
        return gifts;
    }

    std::string save;
    std::string written;
};

TEST_F(LostLog, CostsOnlyTheFramesSinceTheLastSync) {
    EXPECT_EQ(Start(written), 40);
    EXPECT_EQ(Start(""), -1);
    // The last frame has lost its end, so gift 40 falls and 39 stands. A crash leaves such a tail
    // in the normal run of things, so nothing is set aside for it.
    EXPECT_EQ(Start(written.substr(0, written.size() - 100)), 39) << "cut short by a crash";
    EXPECT_FALSE(std::filesystem::exists(Path("damaged-1.db")));
    EXPECT_TRUE(log.Take().empty());
}

TEST_F(LostLog, IsKeptAsideWhenDamaged) {
    // The log has a 32-byte header, then frames of a 24-byte header and one 4096-byte page: 32 +
    // 4120 * 3 = 12,392.
    constexpr size_t kFourthFrame = 32 + (24 + 4096) * 3;  // So at most three gifts come before.
    std::string zeroed = written, flipped = written, lostBlock = written, otherSalt = written;
    std::fill_n(zeroed.begin(), 32, '\0');
    // Past the frame's 24-byte header, so one bit of the page flips and the checksum no longer
    // fits.
    flipped[kFourthFrame + 100] ^= 4;
    std::fill_n(lostBlock.begin() + kFourthFrame, 24 + 4096, '\0');
    // Byte 9 lies in the frame's salt. SQLite reads a frame with another salt as a leftover of an
    // earlier log, and so as the end of this one, without an error.
    otherSalt[kFourthFrame + 9] ^= 1;
    const std::tuple<std::string, int, const char*> cases[] = {{zeroed, -1, "its log has no header"},
                                                               {flipped, 3, "frame 4 of its log is damaged"},
                                                               {lostBlock, 3, "frame 4 of its log is damaged"},
                                                               {otherSalt, 3, "frame 4 of its log is damaged"}};
    int number = 0;
    for (const auto& [damaged, most, what] : cases) {
        SCOPED_TRACE(++number);
        // An upper bound, as a gift may take more than one frame.
        EXPECT_LE(Start(damaged), most);
        EXPECT_THAT(log.Take().at(0).text, HasSubstr(what));
        EXPECT_TRUE(ReadFile(fmt::format("{}/damaged-{}.db-wal", folder.Path(), number)) == damaged);
        EXPECT_TRUE(ReadFile(fmt::format("{}/damaged-{}.db", folder.Path(), number)) == save);
    }
}

TEST_F(PreferencesTest, EachSyncPutsTheLogIntoTheFile) {
    store.reset();
    // With no time between syncs, the end of the first frame already begins one.
    store.emplace(folder.Path(), std::chrono::milliseconds{0});
    Preferences::MarkLoaded();
    Preferences::SetInt("Gifts", 3);
    store->EndFrame();
    store->Abandon();  // Waits for the sync that the frame began.
    // What is read next can then come only from save.db.
    std::filesystem::remove(Path("save.db-wal"));
    Reopen();
    EXPECT_EQ(Preferences::GetInt("Gifts"), 3);
    EXPECT_EQ(SaveFile(Path("last-good.db"), SaveFile::Mode::Read).ReadAll().at("Gifts"), PreferenceValue(3));
}

TEST_F(PreferencesTest, TheLogBeginsAgainWhileTheGameCommitsEveryFrame) {
    // The header holds salts that SQLite changes when it starts the log from its beginning again,
    // so a changed header shows a restart.
    const auto logHeader = [&] { return ReadFile(Path("save.db-wal")).value_or("").substr(0, 32); };
    int frames = 0;
    const auto playAFrame = [&](size_t goods) {
        Preferences::SetInt("Receipt", ++frames);
        // With no goods a frame commits the receipt alone, which keeps the frames in the loop
        // below small.
        if (goods > 0) Preferences::SetString("Goods", std::string(goods, 'a' + frames % 26));
        store->EndFrame();
    };
    {
        LogSyncGate gate;
        store.reset();
        // Opened after the gate was made, so that the store's own log goes through it.
        store.emplace(folder.Path(), std::chrono::milliseconds{0});
        Preferences::MarkLoaded();
        gate.Hold();
        playAFrame(9000);  // Begins a sync, whose checkpoint the gate holds.
        if (!gate.AwaitHeldSync()) {
            // Abandon() waits for the running sync, which would not end while the gate holds it.
            // So the gate opens first, here and at the end of the test.
            gate.Open();
            store->Abandon();
            FAIL() << "no checkpoint synced the log";
        }
        playAFrame(9100);
        playAFrame(9200);  // Too late for that checkpoint, as frames committed during one always are.
        const std::string header = logHeader();
        // Each later checkpoint that has frames to copy is held, as though frames were always committed beside it.
        gate.LetOneThrough();
        // The held sync ends when the disk lets it; the frames go on meanwhile, as the game's do.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds{15};
        // SQLite can restart the log only when all its frames have been copied. The first
        // checkpoint leaves two behind and the next is held, so the restart has to come about
        // while frames are still being committed.
        while (logHeader() == header && std::chrono::steady_clock::now() < giveUp) {
            playAFrame(0);
            std::this_thread::sleep_for(std::chrono::milliseconds{5});
        }
        EXPECT_TRUE(logHeader() != header) << "the log never began again";
        gate.Open();
        store->Abandon();
    }
    Reopen();
    // No frame may be lost in the restart.
    EXPECT_EQ(Preferences::GetInt("Receipt"), frames);
}

TEST_F(PreferencesTest, ASyncWaitsForACheckpointThatHoldsTheSave) {
    Preferences::MarkLoaded();
    Preferences::SetInt("Coins", 1);
    ASSERT_TRUE(store->Commit());
    {
        // The store was opened before the gate, so files it already had open are not held; the
        // other thread's connection is.
        LogSyncGate gate;
        gate.Hold();
        // Another connection's checkpoint holds the save while the gate holds its sync of the log.
        std::thread other([&] {
            sqlite3* database = nullptr;
            sqlite3_open(Path("save.db").c_str(), &database);
            // A new connection opens the log with its first read. Without one the checkpoint would
            // find nothing to do.
            sqlite3_exec(database, "SELECT 1 FROM sqlite_schema", nullptr, nullptr, nullptr);
            sqlite3_wal_checkpoint_v2(database, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            sqlite3_close(database);
        });
        const bool isHeld = gate.AwaitHeldSync();
        std::thread opener([&] {
            // Gives Sync() on the main thread time to run into the held checkpoint before the gate
            // opens.
            std::this_thread::sleep_for(std::chrono::milliseconds{200});
            gate.Open();
        });
        Preferences::SetInt("Coins", 2);
        // An EXPECT, as an ASSERT would leave the test with both threads unjoined, and that ends
        // the process.
        EXPECT_TRUE(isHeld && store->Sync());
        opener.join();
        other.join();
    }
    EXPECT_EQ(log.ErrorCount(), 0);
    EXPECT_EQ(SaveFile(Path("last-good.db"), SaveFile::Mode::Read).ReadAll().at("Coins"), PreferenceValue(2));
}

TEST_F(PreferencesTest, ACommitWaitsAMomentForALockThatAnotherConnectionHolds) {
    Preferences::SetInt("Coins", 1);
    ASSERT_TRUE(store->Commit());
    std::promise<void> locked;
    std::thread other([&] {
        sqlite3* database = nullptr;
        sqlite3_open(Path("save.db").c_str(), &database);
        // Takes the write lock at once, without writing anything.
        sqlite3_exec(database, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        // Set once the lock is asked for, so the commit below meets it rather than running ahead
        // of it.
        locked.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds{20});
        sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(database);
    });
    locked.get_future().wait();
    Preferences::SetInt("Coins", 2);
    EXPECT_TRUE(store->Commit());
    other.join();
    EXPECT_EQ(log.ErrorCount(), 0);
    EXPECT_EQ(store->Committed().at("Coins"), PreferenceValue(2));
}

TEST_F(PreferencesTest, ALastGoodSaveThatCannotBeWrittenCostsNothingElse) {
    // A folder under that name keeps the copy from being written, while save.db stays writable.
    std::filesystem::create_directory(Path("last-good.db"));
    Preferences::MarkLoaded();
    for (int coins = 1; coins <= 3; ++coins) {
        Preferences::SetInt("Coins", coins);
        // Sync() still reports success, since the save itself is in order.
        EXPECT_TRUE(store->Sync());
    }
    // Three syncs fail to write the copy, but the error is logged once.
    EXPECT_EQ(log.ErrorCount(), 1);
    store->Abandon();
    // Coins at 3 must then have reached save.db itself, in spite of the failed copies.
    std::filesystem::remove(Path("save.db-wal"));
    Reopen();
    EXPECT_EQ(Preferences::GetInt("Coins"), 3);
}

TEST_F(PreferencesTest, AFailedWriteIsLoggedOnceAndTriedAgain) {
    PlayASession();
    {
        const FullDisk full;
        Preferences::SetInt("Coins", 3);
        // Three seconds of frames, so the write is tried more than once and would be logged again
        // if each failure were.
        for (int frame = 0; frame < 3 * kFramesPerSecond; ++frame) store->EndFrame();
    }
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_EQ(store->Committed().at("Coins"), PreferenceValue(2));
    // Nothing new is set: the value that failed is still pending and has to be written within a
    // second of frames.
    for (int frame = 0; frame < kFramesPerSecond; ++frame) store->EndFrame();
    EXPECT_EQ(store->Committed().at("Coins"), PreferenceValue(3));

    Preferences::SetInt("Coins", 4);
    // The temporary FullDisk lives to the end of the whole expression, so Close() runs while the
    // disk is full.
    const bool saved = (FullDisk(), store->Close());
    EXPECT_FALSE(saved);
    Reopen();
    EXPECT_EQ(Preferences::GetInt("Coins"), 3);
}

/// What a start in another process says when it stops, or "" when it starts; a start that hangs is killed.
std::string StartElsewhere(const std::string& folder) {
    int answer[2];
    if (pipe(answer) != 0) return "no pipe";
    // Opening a pipe as a file can block forever, and a child can be killed where a thread of the
    // test could not.
    const pid_t child = fork();
    if (child == 0) {
        close(answer[0]);
        try {
            Preferences store(folder);
            store.Abandon();
        } catch (const FatalError& fault) {
            [[maybe_unused]] const auto written = write(answer[1], fault.what(), std::strlen(fault.what()));
        }
        // Skips the inherited destructors, which would remove the test's folder.
        _exit(0);
    }
    // While the parent kept its own writing end, the read below would wait forever on a child that
    // said nothing.
    close(answer[1]);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds{10};
    // The answer is read only after the child has ended. That works because a short message fits
    // in the pipe's buffer.
    while (waitpid(child, nullptr, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > giveUp) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            close(answer[0]);
            return "it hung";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds{10});
    }
    std::string said(1000, '\0');
    // A failed read gives -1, which as a size would be enormous, so it counts as nothing said.
    said.resize(std::max<ssize_t>(read(answer[0], said.data(), said.size()), 0));
    close(answer[0]);
    return said;
}

TEST_F(PreferencesTest, ASaveOrLogThatIsNoFileStopsTheStartWithItsName) {
    PlayASession();
    store->Abandon();
    store.reset();
    const std::string save = ReadFile(Path("save.db")).value(), written = ReadFile(Path("save.db-wal")).value();
    using Make = void (*)(const std::filesystem::path&);
    const Make pipe = [](const std::filesystem::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); };
    const Make folderWithin = [](const std::filesystem::path& file) {
        // The folder has something in it, so a plain remove of a file or an empty folder cannot
        // clear it away.
        std::filesystem::create_directories(file / "x");
    };
    const Make linkToNowhere = [](const std::filesystem::path& file) {
        std::filesystem::create_symlink(file.string() + ".gone", file);
    };
    const std::tuple<const char*, Make, const char*> cases[] = {
        {"save.db-wal", pipe, "save.db-wal is not a regular file"},
        {"save.db-wal", linkToNowhere, "save.db-wal is a link that leads nowhere"},
        {"save.db", pipe, "save.db is not a regular file"},
        {"save.db", folderWithin, "save.db is not a regular file"},
        {"save.db-shm", folderWithin, "save.db-shm is not a regular file"},
    };
    for (const auto& [name, make, what] : cases) {
        SCOPED_TRACE(what);
        // remove_all, since the case before may have left a folder with content under one of these
        // names.
        for (const char* file : {"save.db", "save.db-wal", "save.db-shm"}) std::filesystem::remove_all(Path(file));
        folder.Write("save.db", save);
        folder.Write("save.db-wal", written);
        std::filesystem::remove(Path(name));
        make(Path(name));
        EXPECT_THAT(StartElsewhere(folder.Path()), HasSubstr(what));
    }
}

TEST_F(PreferencesTest, WhatStandsInPlaceOfTheSharedMemoryOrTheLastGoodSaveGoesBy) {
    PlayASession();
    store->Abandon();
    store.reset();
    std::filesystem::remove(Path("save.db-shm"));
    // A link that leads nowhere stops the start in place of the log, but not in place of the
    // shared memory, which SQLite can build anew from the log.
    std::filesystem::create_symlink(Path("gone"), Path("save.db-shm"));
    std::filesystem::remove(Path("last-good.db"));
    ASSERT_EQ(mkfifo(Path("last-good.db").c_str(), 0600), 0);
    // Tried in another process first, so that a start that hangs on the pipe fails the test
    // instead of freezing it.
    ASSERT_EQ(StartElsewhere(folder.Path()), "");
    log.Take();
    store.emplace(folder.Path());
    EXPECT_EQ(Preferences::GetInt("Coins"), 2);
    const auto lines = log.Take();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_THAT(lines.at(0).text, HasSubstr("last-good.db is not a regular file"));
    Preferences::MarkLoaded();
    // The sync has to put a real file in the pipe's place.
    ASSERT_TRUE(store->Sync());
    EXPECT_EQ(SaveFile(Path("last-good.db"), SaveFile::Mode::Read).ReadAll().at("Coins"), PreferenceValue(2));
}

TEST_F(PreferencesTest, AFolderInUseOrUnwritableStopsTheStart) {
    // The fixture's store still holds the folder.
    EXPECT_THAT([&] { SaveFolder second(folder.Path()); }, ThrowsMessage<FatalError>(HasSubstr("Another copy")));
    store.reset();
    // save.db is a file, so no folder can be made below it, whatever rights the test runs with.
    EXPECT_THAT([&] { Preferences below(Path("save.db/x")); },
                ThrowsMessage<FatalError>(HasSubstr("cannot be written")));
}

}  // namespace
