/*
 * Keeps the player's statistics in the preferences, beside a digest that is checked on loading,
 * and resets the fields of the current run. `AddXP` and `AddCurrency` load the whole record,
 * change it and save it again, so nothing is cached between calls. `Begin` has to run before
 * `playerName` can count on a generated name.
 */
#include "game/foundation/game_state.h"

#include <array>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/math/random.h"
#include "game/foundation/data_store.h"
#include "game/foundation/saved_keys.h"
#include "game/foundation/utility.h"
#include "platform/online/online_service.h"

namespace {

constexpr int kTrailRacePlayers = 2;
constexpr int kRoomPlayers = 5;

// Saving and loading both come through here, so a change to the three rounds would make records
// already stored load as zeros.
std::string Digest(const StatsData& stats) {
    return Utility::MD5(Utility::MD5(Utility::MD5(stats.Dump())));
}

std::string MakeUpName() {
    static constexpr std::array kTraits{"Muddy", "Dusty", "Rusty", "Wild", "Lucky", "Rowdy", "Steady", "Swift"};
    static constexpr std::array kAnimals{"Badger", "Bison", "Coyote", "Gecko", "Ibex", "Moose", "Otter", "Yak"};
    Random& random = Random::Shared();
    const char* trait = random.Pick(kTraits);
    const char* animal = random.Pick(kAnimals);
    return fmt::format("{}{}{}", trait, animal, random.Int(100, 1000));
}

// Sends the change, not the new total; `Money` and `Cash` both go out as "CC". Exceptions stop
// here because `AddCurrency` saves locally afterwards, and one that escaped would skip that save.
void BackUp(int amount, Currency currency) {
    if (!OnlineService::LoggedIn()) return;
    Log::Info("Client is logged in.. Backup up currency to cloud");
    const auto saved = [](int64_t) { Log::Info("Saved currency to cloud"); };
    const auto refused = [](const OnlineService::Error& error) {
        Log::Info("Could not set currency: {}", error.report);
    };
    try {
        OnlineService::AddCurrency(currency == Currency::Gold ? "GC" : "CC", amount, {saved, refused});
    } catch (const std::exception&) {
        Log::Info("Couldn't make cloud backup!");
    }
}

}  // namespace

// 500 money, 20 gold and 3 XP give "500203False". The ending is part of what stored digests cover,
// so it has to stay.
std::string StatsData::Dump() const {
    return fmt::format("{}{}{}False", Money, Gold, XP);
}

void GameState::Begin() {
    CurrentVehicleID = RoomName = Password = SceneName = PlayerName = mapToDownload = "";
    GameMode = ::GameMode::None;
    GameType = ::GameType::None;
    WaitingForRoom = false;
    JustOpenedGame = true;
    TrailID = TrailRaceBet = 0;
    if (!DataStore::GetString(FoundationKeys::kGeneratedName))
        DataStore::SetString(FoundationKeys::kGeneratedName, MakeUpName());
}

bool GameState::devRights() {
    return DataStore::GetBool(FoundationKeys::kDevRights);
}

int GameState::MaxPlayers() {
    return GameType == ::GameType::TrailRace ? kTrailRacePlayers : kRoomPlayers;
}

std::string GameState::playerName() {
    return DataStore::GetBool(FoundationKeys::kUseFBName) ? PlayerName
                                                          : DataStore::GetString(FoundationKeys::kGeneratedName, "");
}

// "500|20|3" splits into three fields; any other count gives zeros. A field that is no number
// counts as 0, and the digest is then taken of the parsed numbers, not of the stored text.
StatsData GameState::LoadStatsData() {
    const auto fields = text::Split(DataStore::GetString(FoundationKeys::kStats, ""), '|');
    if (fields.size() != 3) return {};
    const auto number = [&](int index) { return text::ParseInt(fields[index]).value_or(0); };
    const StatsData stats{number(0), number(1), number(2)};
    return DataStore::GetString(FoundationKeys::kStatsDigest) == Digest(stats) ? stats : StatsData{};
}

void GameState::SaveStatsData(const StatsData& stats) {
    DataStore::SetString(FoundationKeys::kStats, fmt::format("{}|{}|{}", stats.Money, stats.Gold, stats.XP));
    // Must follow each write of the record: new numbers beside an old digest would load as zeros.
    DataStore::SetString(FoundationKeys::kStatsDigest, Digest(stats));
}

void GameState::AddXP(int amount) {
    StatsData stats = LoadStatsData();
    stats.XP += amount;
    SaveStatsData(stats);
}

void GameState::AddCurrency(int amount, Currency currency) {
    StatsData stats = LoadStatsData();
    if (currency == Currency::Money) stats.Money += amount;
    if (currency == Currency::Gold) stats.Gold += amount;
    BackUp(amount, currency);
    SaveStatsData(stats);
}
