/*
 * Puts the preferences store through restarts, kills, full disks, locks and damaged files, and
 * checks that saved values survive. Prefs holds the values of the session and opens its file at
 * first use, so a test closes it, arranges the trouble, and then touches a value. PrefsFile reads
 * the same file independently, to show what has really been stored. Play and StoredPlay work as a
 * pair: one counts up in the store as the game runs, the other tells how far the file has
 * followed.
 */
#include "engine/storage/prefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/storage/paths.h"
#include "engine/storage/prefs_file.h"
#include "support/player.h"

namespace {

using namespace std::chrono_literals;

struct PrefsTest : testing::Test {
    // Starts each test with the store closed, so that the file can be prepared before Prefs looks
    // at it.
    PrefsTest() { Prefs::Close(); }

    Player player;
    // Must come after player, whose data folder it needs: members are built in the order they are
    // declared.
    std::filesystem::path file = player.DataFolder() / "preferences.db";
};

TEST_F(PrefsTest, ValuesKeepTheirTypeAcrossARestart) {
    // The length is given because the text holds a zero byte, at which a plain C string would end.
    const std::string odd("'); DROP\0\n", 10);
    Prefs::SetInt("int", -7);
    Prefs::SetFloat("float", 2);
    Prefs::SetString("text", odd);
    Prefs::SetString("digits", "12");
    Prefs::SetInt("gone", 1);
    player.Restart();
    // The key is already in the file from the first restart, so the deletion has to be saved too
    // and not just forgotten in memory.
    Prefs::DeleteKey("gone");
    player.Restart();
    EXPECT_EQ(Prefs::GetInt("int"), -7);
    EXPECT_EQ(Prefs::GetFloat("float"), 2);
    EXPECT_EQ(Prefs::GetString("text"), odd);
    // Types are not converted: a stored float or a text of digits read as an int gives the
    // default.
    EXPECT_EQ(Prefs::GetInt("float", 5), 5);
    EXPECT_EQ(Prefs::GetInt("digits", 5), 5);
    EXPECT_FALSE(Prefs::HasKey("gone"));
}

TEST_F(PrefsTest, AFramesWritesReachTheFileWithoutAQuit) {
    Prefs::SetInt("coins", 25);
    player.Frames(1);
    // Waits up to 10 seconds, as the write may happen after the frame has returned. Close is not
    // called, since that would save by itself.
    for (int tries = 0; tries < 200 && !PrefsFile(file).Load().contains("coins"); ++tries)
        std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(PrefsFile(file).Load().contains("coins"));
}

TEST_F(PrefsTest, AKillWhileWritingLeavesAWholeEarlierState) {
    constexpr int kKeys = 20;
    const auto padding = [](int round) { return std::string(3000, char('a' + round % 26)); };
    Random random(1);
    int rounds = 0;
    // Goes on past 100 kills for as long as no round has reached the file, or the test could pass
    // without having compared anything.
    for (int kill = 0; kill < 100 || rounds == 0; ++kill) {
        const pid_t child = fork();
        // The child never leaves this loop and ends only by the kill; the parent skips it. The
        // child counts in its own copy of rounds, so the parent learns the number from the file.
        while (child == 0) {
            Prefs::SetInt("round", ++rounds);
            for (int key = 0; key < kKeys; ++key) Prefs::SetString(std::to_string(key), padding(rounds));
            Prefs::Close();
        }
        std::this_thread::sleep_for(1us * random.Int(0, 20000));
        ::kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        // A round seen after an earlier kill may not be lost again.
        ASSERT_GE(Prefs::GetInt("round"), rounds);
        rounds = Prefs::GetInt("round");
        ASSERT_FALSE(Prefs::SetAsideFile());
        // The number and its 20 texts must come from the same round. For round 3 each text is 3000
        // times 'd'; a mixture would mean that half a save got through.
        for (int key = 0; rounds > 0 && key < kKeys; ++key)
            ASSERT_EQ(Prefs::GetString(std::to_string(key)), padding(rounds));
        // Closed before the next fork, so that the child does not inherit an open database.
        Prefs::Close();
    }
}

TEST_F(PrefsTest, AFullDiskIsLoggedAndLeavesTheOldFileWhole) {
    Prefs::SetInt("coins", 1);
    Prefs::Close();
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Leaves room for 4096 bytes more than the file has now, far too little for the text of 1 MiB
    // below.
    const rlimit full{std::filesystem::file_size(file) + 4096, before.rlim_max};
    // Going over the limit raises a signal that ends the process by default. Ignored, it leaves
    // the write to fail with an error, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    const Log::Capture log;
    setrlimit(RLIMIT_FSIZE, &full);
    Prefs::SetInt("coins", 2);
    Prefs::SetString("large", std::string(1 << 20, 'x'));
    EXPECT_FALSE(Prefs::Close()) << "a loss is not reported as success";
    setrlimit(RLIMIT_FSIZE, &before);
    EXPECT_TRUE(log.Contains("Cannot save"));
    // The small change is gone along with the large one, as they failed together, and the earlier
    // value is read back.
    EXPECT_EQ(Prefs::GetInt("coins"), 1);
}

/// Plays for that long, a frame and a stored change every 50 ms, and gives the last value stored.
int Play(Player& player, std::chrono::milliseconds time, int& played) {
    for (const auto end = std::chrono::steady_clock::now() + time; std::chrono::steady_clock::now() < end;) {
        // The count is kept by the caller, so it runs on from one call to the next and a larger
        // stored number is a later one.
        Prefs::SetInt("played", ++played);
        player.Frames(1);
        std::this_thread::sleep_for(50ms);
    }
    return played;
}

/// What another program finds in the file.
int StoredPlay(const std::filesystem::path& file) {
    const auto values = PrefsFile(file).Load();
    const auto found = values.find("played");
    return found == values.end() ? 0 : std::get<int>(found->second);
}

TEST_F(PrefsTest, AFileLockedAtTheStartIsWrittenOnceItIsFree) {
    Prefs::SetInt("coins", 40);
    // An old value that differs from what the session will write, to show at the end which of the
    // two wins.
    Prefs::SetInt("played", -1);
    ASSERT_TRUE(Prefs::Close());

    int locked[2];
    ASSERT_EQ(pipe(locked), 0);
    const pid_t other = fork();
    if (other == 0) {
        sqlite3* database = nullptr;
        sqlite3_open(file.c_str(), &database);
        sqlite3_exec(database, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
        // Tells the parent that the lock is held. The parent's read blocks until then, so Prefs
        // cannot get to the file first.
        [[maybe_unused]] const auto told = write(locked[1], "x", 1);
        std::this_thread::sleep_for(3s);
        // Leaves without running the test framework's cleanup in the copy. The end of the process
        // also frees the lock.
        _exit(0);
    }
    char byte = 0;
    ASSERT_EQ(read(locked[0], &byte, 1), 1);

    int played = 0;
    EXPECT_EQ(Prefs::GetInt("coins"), 0) << "the session starts without the file";
    Play(player, 500ms, played);
    EXPECT_FALSE(Prefs::Saving());
    // From here on the lock is gone, and the next seconds of play must bring the file up to date.
    waitpid(other, nullptr, 0);
    const int aSecondAgo = Play(player, 1s, played);
    Play(player, 1s, played);
    EXPECT_TRUE(Prefs::Saving());
    // The stored count must have reached at least what was current when the last second of play
    // began.
    EXPECT_GE(StoredPlay(file), aSecondAgo) << "at most a second is lost";
    EXPECT_EQ(Prefs::GetInt("coins"), 40) << "what earlier sessions stored is back";
    EXPECT_EQ(Prefs::GetInt("played"), played) << "and what this one changed stays";
}

TEST_F(PrefsTest, AFullDiskLosesNothingOnceThereIsRoomAgain) {
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, SIG_IGN);
    // With a limit of 0 not a single byte can be written, so not even a new file can be filled.
    rlimit full{0, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    int played = 0;
    Prefs::SetInt("coins", 5);
    Play(player, 500ms, played);
    EXPECT_FALSE(Prefs::Saving()) << "a first start on a full disk";
    setrlimit(RLIMIT_FSIZE, &before);
    int aSecondAgo = Play(player, 1s, played);
    Play(player, 1s, played);
    EXPECT_TRUE(Prefs::Saving());
    EXPECT_GE(StoredPlay(file), aSecondAgo);

    // The second shortage comes when a good file already exists, and the large text no longer
    // fits.
    full.rlim_cur = std::filesystem::file_size(file) + 4096;
    setrlimit(RLIMIT_FSIZE, &full);
    Prefs::SetString("large", std::string(1 << 20, 'x'));
    Play(player, 1s, played);
    EXPECT_FALSE(Prefs::Saving()) << "full while playing";
    setrlimit(RLIMIT_FSIZE, &before);
    aSecondAgo = Play(player, 1s, played);
    Play(player, 1s, played);
    EXPECT_TRUE(Prefs::Saving());
    EXPECT_GE(StoredPlay(file), aSecondAgo);
    EXPECT_TRUE(Prefs::Close());
    // Read after Close, so these values come from the file. The coins were set while nothing could
    // be written and must have waited in memory until there was room.
    EXPECT_EQ(Prefs::GetString("large").size(), 1u << 20);
    EXPECT_EQ(Prefs::GetInt("coins"), 5);
}

TEST_F(PrefsTest, AGarbledFileIsSetAsideAndTheGameStarts) {
    const std::string garbage(5000, '?');
    // The temporary stream closes at the end of the statement, so the garbage is on disk before
    // SetInt makes Prefs open the file.
    std::ofstream(file) << garbage;
    Prefs::SetInt("coins", 3);
    ASSERT_TRUE(Prefs::SetAsideFile());
    // The damaged file is kept byte for byte under another name, and the new one takes over the
    // saving.
    EXPECT_EQ(Paths::ReadFile(*Prefs::SetAsideFile()), garbage);
    player.Restart();
    EXPECT_EQ(Prefs::GetInt("coins"), 3);
}

}  // namespace
