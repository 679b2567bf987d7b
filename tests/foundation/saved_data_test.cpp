/*
 * Checks what is kept in storage across a restart: the raw key index, typed values, player
 * statistics, coins and volumes, and also the word filter. Player::Restart separates what was
 * really saved from what merely sat in memory.
 */
#include <gmock/gmock.h>

#include "engine/core/text.h"
#include "engine/scene/node.h"
#include "engine/storage/prefs.h"
#include "game/foundation/data_store.h"
#include "game/foundation/database_manager.h"
#include "game/foundation/game_state.h"
#include "game/foundation/utility.h"
#include "support/player.h"

using testing::MatchesRegex;

TEST(DataStore, ListsEachKeyOnceForEachKindAndDropsUnreadableRecords) {
    Player player;
    // Records end in "|" and have four fields parted by "}". The one with three fields and the two
    // with letters in place of numbers must vanish, while "kept" survives with a new time stamp.
    Prefs::SetString("UsedKeys", "short}1}0|old}5}1}0|kept}5}1}3|badTime}x}0}1|badKind}5}0}y|");
    DataStore::SetInt("K", 5);
    DataStore::SetInt("K", 6);
    DataStore::SetBool("K", true);
    DataStore::SetString("old", "new");
    DataStore::SetString("", "nameless");
    // The empty name and the one containing both separators are left out of the index, yet their
    // values can still be read back.
    DataStore::SetString("a|b}c", "awkward");

    player.Restart();
    // Every capital T in the pattern becomes an 18-digit time stamp, so the keys written there
    // must not contain one.
    const auto records = [](std::string pattern) { return text::Replace(pattern, "T", "6[0-9]{17}"); };
    EXPECT_THAT(text::Replace(Prefs::GetString("UsedKeys"), "}", ","),
                MatchesRegex(records(R"(old,T,0,0\|kept,T,1,3\|K,T,0,1\|K,T,0,2\|)")));
    EXPECT_EQ(DataStore::GetString(""), "nameless");
    EXPECT_EQ(DataStore::GetString("a|b}c"), "awkward");
}

TEST(DataStore, ReadsWhatIsMissingOrMalformedAsItsDefault) {
    Player player;
    DataStore::SetInt("two", 2);
    DataStore::SetLong("long", -9'000'000'000);
    DataStore::SetString("word", "12x");
    // The default serves a missing key. A stored 2 is present but is not 1, so it reads as false.
    EXPECT_FALSE(DataStore::GetBool("two", true));
    EXPECT_TRUE(DataStore::GetBool("missing", true));
    EXPECT_EQ(DataStore::GetString("missing"), std::nullopt);
    EXPECT_EQ(DataStore::GetLong("long"), -9'000'000'000);
    EXPECT_EQ(DataStore::GetLong("word"), 0);

    // Field 10 does not count. Of 5 and 2 the higher number wins, although 2 was saved last.
    DataStore::SetBool("FoundFieldFind10", true);
    EXPECT_EQ(DataStore::LastFoundFieldFind(), 0);
    DataStore::SetBool("FoundFieldFind5", true);
    DataStore::SetBool("FoundFieldFind2", true);
    EXPECT_EQ(DataStore::LastFoundFieldFind(), 5);
}

TEST(GameState, StatisticsSurviveARestartButNotTampering) {
    Player player;
    GameState::AddXP(10);
    EXPECT_EQ(Utility::MD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // The digest covers money 0, gold 0 and XP 10 run together with "False", hashed three times
    // over.
    EXPECT_EQ(DataStore::GetString("SH"), Utility::MD5(Utility::MD5(Utility::MD5("0010False"))));
    GameState::AddXP(10);
    GameState::AddCurrency(300, Currency::Money);
    GameState::AddCurrency(4, Currency::Gold);
    GameState::AddCurrency(5, Currency::Cash);

    player.Restart();
    EXPECT_EQ(GameState::LoadStatsData(), (StatsData{300, 4, 20}));
    // The figures no longer match the stored digest, so loading falls back to empty statistics.
    DataStore::SetString("Stats", "999|4|20");
    EXPECT_EQ(GameState::LoadStatsData(), StatsData{});
}

TEST(GameState, KeepsTheMadeUpNameAndForgetsTheGameInProgress) {
    Player player;
    const std::string name = GameState::playerName();
    EXPECT_THAT(name, MatchesRegex("[A-Za-z]+[0-9]{3}"));
    // The game type lives in memory alone: two players for this type, and five again after the
    // restart. The generated name was saved and stays.
    GameState::GameType = GameType::TrailRace;
    EXPECT_EQ(GameState::MaxPlayers(), 2);

    player.Restart();
    EXPECT_EQ(GameState::playerName(), name);
    EXPECT_EQ(GameState::MaxPlayers(), 5);
    DataStore::SetBool("UseFBName", true);
    GameState::PlayerName = "Chosen";
    EXPECT_EQ(GameState::playerName(), "Chosen");
}

TEST(DatabaseManager, HasOneCoinBalanceWhoeverWritesIt) {
    Player player;
    DatabaseManager::AddCoins(150);
    // Coins written straight to the preferences count as well: 150 + 1000 - 60 = 1090.
    Prefs::SetInt("Coins", Prefs::GetInt("Coins") + 1000);
    DatabaseManager::SubtractCoins(60);
    player.Restart();
    EXPECT_EQ(DatabaseManager::GetCoins(), 1090);
}

TEST(DatabaseManager, ALaterCopyGoesAndChangesNothing) {
    Player player;
    const DatabaseManager* first = DatabaseManager::instance;
    EXPECT_EQ(DatabaseManager::GetSfxVolume(), 1);
    DatabaseManager::SetMusicVolume(0.3f);
    const Ref<DatabaseManager> copy = Node::Create("Copy").Add<DatabaseManager>();
    player.Frames(1);
    // The reference turns false once its component is destroyed, so this shows that the copy
    // removed itself within a frame.
    EXPECT_FALSE(copy);
    EXPECT_EQ(DatabaseManager::instance, first);
    EXPECT_EQ(DatabaseManager::GetMusicVolume(), 0.3f);
}

TEST(WordFilter, MasksListedWordsInAnyCaseAndInsideOthers) {
    // Masks keep the length, spaces included: "Douche Bag" gives ten stars. "pissed" is masked to
    // its end, not just its first four letters.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"Nice climb, Zoë!", "Nice climb, Zoë!"},
        {"DAMN it, damn", "**** it, ****"},
        {"scrapyard", "s****yard"},
        {"a Douche Bag.", "a **********."},
        {"pissed", "******"},
    };
    for (const auto& [typed, shown] : cases) {
        EXPECT_EQ(Utility::CleanBadWords(typed), shown);
        // Converting to a string compares the text rather than two pointers. A word must be
        // reported exactly when masking changed something.
        EXPECT_EQ(Utility::HasBadWord(typed), std::string(typed) != shown) << typed;
    }
}
