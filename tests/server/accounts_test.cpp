#include <gmock/gmock.h>

#include <fstream>

#include "engine/core/text.h"
#include "engine/storage/paths.h"
#include "platform/net/installation.h"
#include "platform/online/online_service.h"
#include "support/local_server.h"
#include "support/player.h"

using namespace testing;
using namespace OnlineService;

namespace {

class Accounts : public Test {
protected:
    /// Makes the call, and gives its error's code, or 0.
    template <class... Parameters, class... Arguments>
    int CodeOf(void (*call)(Parameters...), Arguments... arguments) {
        int code = -1;
        call(arguments..., {[&](auto&&...) { code = 0; }, [&](const Error& error) { code = error.code; }});
        EXPECT_TRUE(player.WaitForReplies());
        return code;
    }
    void LogInAs(const std::string& name) {
        Paths::SetData(player.DataFolder() / name);
        ASSERT_EQ(CodeOf(Login), 0);
        ASSERT_EQ(CodeOf(SetDisplayName, name), 0);
    }
    std::vector<std::string> Board(int start, int count) {
        std::vector<std::string> lines;
        GetLeaderboard("Quarry Hill ClimbTruck", start, count, {[&](const Leaderboard& board) {
                           for (const auto& entry : board) {
                               lines.push_back(fmt::format("{} {}", entry.displayName, entry.value));
                           }
                       }});
        EXPECT_TRUE(player.WaitForReplies());
        return lines;
    }

    LocalServer server;
    Player player;
};

TEST_F(Accounts, AnInstallationFindsItsAccountAgain) {
    EXPECT_EQ(CodeOf(AddCurrency, "GC", 1), Error::kNotLoggedIn);
    ASSERT_EQ(CodeOf(Login), 0);
    const std::string id = PlayerId();
    EXPECT_EQ(CodeOf(AddCurrency, "GC", 30), 0);
    EXPECT_EQ(CodeOf(AddCurrency, "CC", 500), 0);
    EXPECT_EQ(CodeOf(AddCurrency, "gold", 1), Error::kInvalidRequest);

    server.Stop();
    EXPECT_FALSE(text::Contains(Paths::ReadFile(server.DataFolder() / "server.db"), Installation::Identifier()));
    player.Restart();
    EXPECT_EQ(CodeOf(Login), Error::kUnreachable);
    EXPECT_FALSE(LoggedIn());

    server.Restart();
    ASSERT_EQ(CodeOf(Login), 0);
    EXPECT_EQ(PlayerId(), id);
    int64_t balance = 0;
    AddCurrency("GC", 12, {[&](int64_t now) { balance = now; }});
    ASSERT_TRUE(player.WaitForReplies());
    EXPECT_EQ(balance, 42);

    LogInAs("Bob");
    EXPECT_NE(PlayerId(), id);
}

TEST_F(Accounts, ALeaderboardRanksEachPlayersBestWithTheEarlierFirst) {
    const std::string route = "Quarry Hill ClimbTruck";
    EXPECT_EQ(CodeOf(CreateStatistic, route), Error::kNotLoggedIn);
    LogInAs("Ann");
    EXPECT_EQ(CodeOf(UpdateStatistic, route, -1), 1195);
    EXPECT_EQ(CodeOf(GetLeaderboard, route, 0, 10), 1195);
    EXPECT_EQ(CodeOf(CreateStatistic, "x'; DROP TABLE scores; --"), Error::kInvalidRequest);

    for (const auto& [name, value] :
         {std::pair{"Ann", -9500}, {"Bob", -9000}, {"Cy", -8345}, {"Ann", -9000}, {"Cy", -9900}, {"Bob", -9000}}) {
        LogInAs(name);
        EXPECT_EQ(CodeOf(CreateStatistic, route), 0);
        EXPECT_EQ(CodeOf(UpdateStatistic, route, value), 0);
    }
    EXPECT_THAT(Board(0, 10), ElementsAre("Cy -8345", "Bob -9000", "Ann -9000"));
    EXPECT_THAT(Board(1, 1), ElementsAre("Bob -9000"));
}

TEST_F(Accounts, ASessionThatTheServerDoesNotKnowLogsOut) {
    LogInAs("Ann");
    const LocalServer another;
    EXPECT_EQ(CodeOf(SetDisplayName, "Ann"), Error::kNotLoggedIn);
    EXPECT_FALSE(LoggedIn());
}

TEST_F(Accounts, SwitchesComeFromAnOptionalFile) {
    const auto fetch = [&] {
        std::optional<Switches> fetched;
        FetchSwitches({[&](const Switches& switches) { fetched = switches; }});
        EXPECT_TRUE(player.WaitForReplies());
        return fetched;
    };
    EXPECT_EQ(fetch(), Switches());
    std::ofstream(server.DataFolder() / "switches.json") << R"({"mud_spinwheel": true, "other": false})";
    EXPECT_EQ(fetch(), (Switches{{"mud_spinwheel", true}, {"other", false}}));
    std::ofstream(server.DataFolder() / "switches.json") << R"({"mud_spinwheel": tru)";
    EXPECT_EQ(fetch(), std::nullopt);
}

}  // namespace
