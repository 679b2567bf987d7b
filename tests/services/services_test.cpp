/*
 * Tests the services around the game: remote switches, login and online currency, analytics, crash
 * reports, web links, sharing and reviews. Those that need a server start a LocalServer before the
 * player, and the login failure test leaves it out on purpose. Requests are answered later, so a
 * test waits for the replies before it relies on them. Results are read from what the services
 * leave behind, such as the event file, the crash file, captured log lines and text on screen.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "content/screens/settings_panel.h"
#include "engine/core/faults.h"
#include "engine/core/log.h"
#include "engine/storage/paths.h"
#include "game/foundation/database_manager.h"
#include "game/foundation/game_state.h"
#include "game/services/ads_manager.h"
#include "game/services/career_events.h"
#include "game/services/remote_services.h"
#include "game/services/remote_switches.h"
#include "game/services/review_and_share.h"
#include "platform/analytics/analytics.h"
#include "platform/desktop/desktop.h"
#include "platform/net/installation.h"
#include "platform/online/online_service.h"
#include "support/adverts.h"
#include "support/local_server.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Without their times.
std::vector<std::string> LoggedEvents() {
    std::vector<std::string> events;
    std::ifstream file(Analytics::EventFile());
    for (std::string line; std::getline(file, line);) {
        // The ordered parser keeps the keys as they were written, so the dumped line can be
        // compared with a literal string.
        auto record = nlohmann::ordered_json::parse(line);
        record.erase("time");
        events.push_back(record.dump());
    }
    return events;
}

}  // namespace

TEST(RemoteSwitches, GateInterstitialsAndHoldUntilTheNextGoodFetch) {
    LocalServer server;
    Player player;
    // Puts the switches where the local server finds them, then fetches and waits. With the server
    // stopped the file is still written but the fetch fails.
    const auto fetch = [&](const char* switches) {
        std::ofstream(server.DataFolder() / "switches.json") << switches;
        FirebaseInitializer::instance->FetchFireBase();
        EXPECT_TRUE(player.WaitForReplies());
    };
    // True if an advert came within a second. It is skipped at once, so the next call starts with
    // a clear screen.
    const auto shows = [&](const char* key) {
        player.Frames(3);
        RemoteSwitches::ShowInterstitialIf(key);
        return SkipAdvert(player, 1);
    };
    EXPECT_FALSE(shows(RemoteSwitches::kMenuPlay));
    fetch(R"({"play_mainmenu_inter_ad_active_Dravosk": true, "exit_inter_ad_active_Dravosk": false})");
    EXPECT_TRUE(shows(RemoteSwitches::kMenuPlay));
    EXPECT_FALSE(shows(RemoteSwitches::kMenuQuit));

    // The fetch fails while the server is down, so the true from the last good one must have
    // outlived the restart. Once the server is back, the empty object is a good fetch and the
    // missing key closes the gate.
    server.Stop();
    player.Restart();
    fetch("{}");
    EXPECT_TRUE(shows(RemoteSwitches::kMenuPlay));
    server.Restart();
    fetch("{}");
    EXPECT_FALSE(shows(RemoteSwitches::kMenuPlay));
}

TEST(Login, NamesThePlayerBacksUpCurrencyAndLogsNoSecret) {
    LocalServer server;
    Player player;
    const Log::Capture log;
    // Added before login, so it stays out of the online balance and logs nothing about the cloud.
    GameState::AddCurrency(100, Currency::Gold);
    EXPECT_FALSE(log.Contains("cloud"));
    PlayFabLogin::Login();
    ASSERT_TRUE(player.WaitForReplies());
    GameState::AddCurrency(7, Currency::Gold);
    GameState::AddCurrency(5, Currency::Cash);
    ASSERT_TRUE(player.WaitForReplies());

    std::map<std::string, int64_t> balances;
    // Adding 1 is the way to read a balance: 7 gold and 5 cash sent after login come back as 8 and
    // 6. Had the earlier 100 gold been sent too, the first would be 108.
    for (const char* code : {"GC", "CC"})
        OnlineService::AddCurrency(code, 1, {[&, code](int64_t now) { balances[code] = now; }});
    std::string name;
    OnlineService::CreateStatistic("Lap");
    ASSERT_TRUE(player.WaitForReplies());
    // Gives the leaderboard a row for this player, which board.at(0) needs.
    OnlineService::UpdateStatistic("Lap", 1);
    ASSERT_TRUE(player.WaitForReplies());
    OnlineService::GetLeaderboard("Lap", 0, 1, {[&](const auto& board) { name = board.at(0).displayName; }});
    ASSERT_TRUE(player.WaitForReplies());
    EXPECT_EQ(balances, (std::map<std::string, int64_t>{{"GC", 8}, {"CC", 6}}));
    EXPECT_EQ(name, GameState::playerName());
    EXPECT_FALSE(log.Contains(Installation::Identifier()));
}

TEST(Login, WithoutAServerIsOnlyLogged) {
    Player player;
    const Log::Capture log;
    PlayFabLogin::Login();
    // A failed request counts as answered too, so the wait ends without a server.
    ASSERT_TRUE(player.WaitForReplies());
    EXPECT_TRUE(log.Contains("Login Error:"));
    EXPECT_FALSE(OnlineService::LoggedIn());
}

TEST(Analytics, CareerEventsAreNamedByModeLevelAndVehicle) {
    Player player;
    // Mode and level count from zero: level 3 is reported as level_4 and mode 2 as "mode":3,
    // though the name mode_2_level_4_complete keeps the mode as it is. Mode 5 has no name of its
    // own and comes out as mode_modename.
    DatabaseManager::SetCurrentMode(2);
    DatabaseManager::SetCurrentLevel(3);
    CareerEvents::LevelWon();
    CareerEvents::Vehicle("Coin");
    DatabaseManager::SetCurrentMode(5);
    CareerEvents::LevelFailed();
    EXPECT_THAT(LoggedEvents(),
                ElementsAre(R"({"event":"level_up_mode_snow_adventure","parameters":{"level":4}})",
                            R"({"progression":"complete","path":["mode_snow_adventure","level_4","player_1"]})",
                            R"({"event":"level_up","parameters":{"level":4,"mode":3,"vehicle":1}})",
                            R"({"event":"mode_2_level_4_complete"})", R"({"event":"vehicleType_truck_carnum_1_Coin"})",
                            R"({"progression":"fail","path":["mode_modename","level_4","player_1"]})",
                            R"({"event":"mode_5_level_4_failed"})"));
}

TEST(Analytics, AFaultInGameCodeLeavesACrashReport) {
    Player player;
    AdsManager::Instance->After(0.1f, [] { throw std::runtime_error("a wheel came off"); });
    player.Wait(0.2f);
    // Clears the fault raised on purpose; the report on disk must still be there afterwards.
    Faults::Forget();
    EXPECT_THAT(Paths::ReadFile(Analytics::CrashFile()), HasSubstr("a wheel came off"));
}

TEST(Desktop, OpensWebLinksOnly) {
    for (const char* link : {"http://example.org", "HTTPS://example.org/a?b=c%20d"})
        EXPECT_TRUE(Desktop::IsWebLink(link));
    // Refused are an empty link, another scheme, a leading dash, a scheme that only starts like
    // http, a space and a line break. A new capture for each keeps one refusal from vouching for
    // the next.
    for (const char* other : {"", "file:///bin/sh", "-https://a", "httpx://a", "https://a b", "https://a\n"}) {
        const Log::Capture log;
        EXPECT_FALSE(Desktop::OpenLink(other));
        EXPECT_TRUE(log.Contains("Refused")) << other;
    }
}

TEST(Desktop, SharingSaysWhatItDidAndAReviewIsAnswered) {
    Player player;
    player.Look();
    DatabaseManager::instance->RateUsUrl = "https://example.org";
    AddShareButton(kit::Canvas(Node::Create("Menu"))).At(kit::kCenter);
    player.Tap("Share");
    player.Wait(0.5f);
    EXPECT_TRUE(player.Sees("on your clipboard"));

    const Log::Capture log;
    AdsManager::Instance->ReviewManager->RequestReview();
    EXPECT_TRUE(player.WaitFor([&] { return log.Contains("A review was asked for"); }));
}
