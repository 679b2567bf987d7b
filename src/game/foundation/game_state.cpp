#include "game/foundation/game_state.h"

#include "engine/core/text.h"
#include "engine/math/random.h"
#include "game/foundation/data_store.h"
#include "game/foundation/utility.h"

namespace {

constexpr int kTrailRacePlayers = 2;
constexpr int kRoomPlayers = 5;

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

}  // namespace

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
    if (!DataStore::GetString("GeneratedName")) DataStore::SetString("GeneratedName", MakeUpName());
}

bool GameState::devRights() {
    return DataStore::GetBool("DevRights");
}

int GameState::MaxPlayers() {
    return GameType == ::GameType::TrailRace ? kTrailRacePlayers : kRoomPlayers;
}

std::string GameState::playerName() {
    return DataStore::GetBool("UseFBName") ? PlayerName : DataStore::GetString("GeneratedName", "");
}

StatsData GameState::LoadStatsData() {
    const auto fields = text::Split(DataStore::GetString("Stats", ""), '|');
    if (fields.size() != 3) return {};
    const auto number = [&](int index) { return text::ParseInt(fields[index]).value_or(0); };
    const StatsData stats{number(0), number(1), number(2)};
    return DataStore::GetString("SH") == Digest(stats) ? stats : StatsData{};
}

void GameState::SaveStatsData(const StatsData& stats) {
    DataStore::SetString("Stats", fmt::format("{}|{}|{}", stats.Money, stats.Gold, stats.XP));
    DataStore::SetString("SH", Digest(stats));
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
    SaveStatsData(stats);
}
