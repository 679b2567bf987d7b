// The random player in every scene. For a longer hunt, with pictures drawn:
//   VELKRATH_RANDOM_SEED=7 VELKRATH_RANDOM_SECONDS=300 build/sanitize/play_tests --gtest_filter='*RandomPlay*'
#include <fmt/ranges.h>

#include <future>
#include <list>
#include <regex>
#include <set>

#include "content/screens/saved_keys.h"
#include "engine/scene/scene.h"
#include "engine/storage/paths.h"
#include "engine/storage/prefs.h"
#include "game/activities/saved_keys.h"
#include "game/career/saved_keys.h"
#include "game/foundation/database_manager.h"
#include "game/foundation/game_state.h"
#include "game/foundation/saved_keys.h"
#include "game/garage/fleet.h"
#include "game/garage/saved_keys.h"
#include "game/hud/saved_keys.h"
#include "game/maps/saved_keys.h"
#include "game/services/saved_keys.h"
#include "game/vehicle/saved_keys.h"
#include "platform/rooms/rooms.h"
#include "play/random_player.h"
#include "protocol/secrets.h"
#include "support/local_server.h"
#include "support/rooms.h"
#include "support/server_process.h"

namespace {

constexpr int kSecondsAtATime = 60;  ///< After which a player who has wandered off is brought back.

std::optional<int> Setting(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional(std::stoi(value)) : std::nullopt;
}

/// Past the tutorial, and able to buy whatever is on offer.
void BecomeAVeteran() {
    for (const char* key : {CareerKeys::kImFirstUser, FoundationKeys::kImFirstUserAfterGamePlay,
                            CareerKeys::kMode2Unlock, CareerKeys::kMode3Unlock})
        Prefs::SetInt(key, 1);
    DatabaseManager::AddCoins(5'000'000);
    GameState::SaveStatsData({.Money = 5'000'000, .Gold = 50'000, .XP = 5000});
}

void PlayEveryScene() {
    const int seed = Setting("VELKRATH_RANDOM_SEED").value_or(1);
    const std::optional<int> secondsEach = Setting("VELKRATH_RANDOM_SECONDS");
    Player game;
    RandomPlayer player(game, seed);
    player.looks = secondsEach.has_value();
    if (seed % 2 == 1) BecomeAVeteran();
    std::vector<std::string> scenes = Scene::Names();
    std::ranges::rotate(scenes, scenes.begin() + seed % std::ssize(scenes));
    for (const std::string& scene : scenes) {
        for (int left = secondsEach.value_or(10); left > 0; left -= kSecondsAtATime) {
            if (Scene::Name() != scene) player.StartIn(scene);
            player.Play(float(std::min(left, kSecondsAtATime)));
        }
        player.LeaveScene();
        fmt::print("Seconds played: {}\n", player.Seconds());
        std::fflush(stdout);
    }
}

/// One of the game's named keys: a name, one of a family with whole numbers for its "{}", a prefix and a name, a
/// route's record, or a vehicle's set-up under its ID.
bool Named(const std::string& key) {
    const auto any = [](const auto& names, auto matches) { return std::ranges::any_of(names, matches); };
    const auto is = [&key](const char* name) { return key == name; };
    const auto inFamily = [&key](const char* family) {
        const std::string pattern = std::regex_replace(family, std::regex(R"([.^$|()\[\]*+?\\])"), R"(\$&)");
        return std::regex_match(key, std::regex(std::regex_replace(pattern, std::regex(R"(\{\})"), "-?[0-9]+")));
    };
    const auto prefixed = [&key](const char* prefix) { return key.starts_with(prefix) && key != prefix; };
    const auto route = [&key](const char* kind) {
        return std::ranges::any_of(ActivityKeys::kRouteRecords, [&](const char* record) {
            const std::string end = std::string(kind) + record;
            return key.size() > end.size() && key.ends_with(end);
        });
    };
    return any(FoundationKeys::kNames, is) || any(VehicleKeys::kNames, is) || any(GarageKeys::kNames, is) ||
           any(HudKeys::kNames, is) || any(CareerKeys::kNames, is) || any(MapKeys::kNames, is) ||
           any(ScreenKeys::kNames, is) || any(FoundationKeys::kFamilies, inFamily) ||
           any(CareerKeys::kFamilies, inFamily) || any(ActivityKeys::kFamilies, inFamily) ||
           any(ServiceKeys::kPrefixes, prefixed) || any(ActivityKeys::kRouteVehicleKinds, route) || Fleet::Find(key);
}

TEST(RandomPlay, BreaksNothingInAnyScene) {
    std::set<std::string> keys;
    Prefs::ListenToKeys([&keys](const std::string& key) { keys.insert(key); });
    PlayEveryScene();
    Prefs::ListenToKeys({});
    std::vector<std::string> unnamed;
    std::ranges::copy_if(keys, std::back_inserter(unnamed), [](const std::string& key) { return !Named(key); });
    EXPECT_THAT(unnamed, testing::IsEmpty()) << "stored under keys that no saved_keys.h names";
    EXPECT_GT(keys.size(), 40);
}

/// A server answers in its own time, so no two runs are alike. Ask for it with --gtest_also_run_disabled_tests.
TEST(RandomPlay, DISABLED_BreaksNothingWithAServer) {
    const LocalServer server({.featuredFolder = Paths::Asset("featured_maps")});
    PlayEveryScene();
}

/// Whoever leaves the room comes back. True if all went well.
bool PlayInRoom(Player& game, int seed, int seconds, const std::string& scene, RoomWish wish) {
    constexpr int kSecondsBetweenLooks = 5;
    RandomPlayer player(game, seed);
    int inRoom = 0;
    for (int played = 0; played < seconds; played += kSecondsBetweenLooks) {
        if (!Rooms::InRoom()) {
            player.StartIn("Menu");
            AskForRoom(scene, wish);
            // The room left behind keeps its name while others play in it, and a race or a flag game there is closed
            // to newcomers, so one who comes back searches under a new name, as the lobby does.
            GameState::RoomName = protocol::NewSecret();
            EXPECT_TRUE(game.WaitFor(DrivingInRoom, 60));
        }
        player.Play(kSecondsBetweenLooks);
        inRoom += Rooms::InRoom() ? kSecondsBetweenLooks : 0;
    }
    fmt::print("Seconds played in a room: {}\n", inRoom);
    return !player.Complained() && !testing::Test::HasFailure();
}

/// In real time, for up to four minutes. The seed chooses the kind of game.
TEST(RandomPlay, DISABLED_BreaksNothingInARoom) {
    const int seed = Setting("VELKRATH_RANDOM_SEED").value_or(1);
    const int seconds = Setting("VELKRATH_RANDOM_SECONDS").value_or(30);
    const std::pair<std::string, RoomWish> kGames[] = {
        {kTestField, {}}, {"Map1NG", {GameType::CaptureTheFlag}}, {"Map1NG", {GameType::TrailRace, 1, 100}}};
    const auto& [scene, wish] = kGames[seed % std::size(kGames)];

    const ServerProcess server;
    std::list<RemotePlayer> games;
    std::vector<RemotePlayer*> players;
    for (const char* name : {"Ann", "Bob", "Cat", "Dan"}) {
        if (games.size() == 2 && wish.type != GameType::CaptureTheFlag) break;
        players.push_back(&games.emplace_back(server.Address(), name));
        games.back().Do([](Player&) { BecomeAVeteran(); });
    }
    Gather(players, scene, wish);

    const auto order = [](Player& game, auto... arguments) { return PlayInRoom(game, arguments...); };
    std::vector<std::future<bool>> wentWell;
    for (RemotePlayer* player : players) {
        const int ownSeed = 4 * seed + int(wentWell.size());
        wentWell.push_back(std::async(
            std::launch::async, [&, player, ownSeed] { return player->Do(order, ownSeed, seconds, scene, wish); }));
    }
    for (std::future<bool>& well : wentWell) EXPECT_TRUE(well.get());
}

}  // namespace
