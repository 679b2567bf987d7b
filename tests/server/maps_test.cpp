/*
 * Runs a real local server and checks map uploads, listings, votes, routes and removals over HTTP.
 * Requests go out through a player whose identity follows the data folder that Paths points at, so
 * a test changes who is asking by moving that folder. Page fetches a listing and Listed cuts it
 * down to ids plus the total, so order and count are compared together. Refusals need both a
 * status and a body in words, and several tests then list again to see that nothing changed.
 */
#include <fstream>
#include <numeric>

#include "engine/core/text.h"
#include "engine/storage/paths.h"
#include "platform/net/installation.h"
#include "protocol/web.h"
#include "server/web.h"
#include "support/local_server.h"

using namespace testing;

namespace {

/// "mapaaaaaaa", "mapaaaaaab", ...
std::string Id(int n) {
    // Ids rise with n, so a tie by id is a tie by n. Id(27) ends in "bb"; both letters stay within
    // a to z for n from 0 to 675.
    return fmt::format("mapaaaaa{:c}{:c}", 'a' + n / 26, 'a' + n % 26);
}

MATCHER_P(IsRefusedWith, status, "") {
    *result_listener << arg.status << " " << arg.body;
    return arg.status == status && !arg.Ok() && !arg.body.empty() && !text::Contains(arg.body, "success");
}

class Maps : public Test {
protected:
    struct Query {
        std::string sort = "None";
        std::string search;
        std::string ids;
        bool hidden = false;
        int from = 0;
    };

    Http::Reply Get(const std::string& path) { return Ask(player, {.path = path}); }
    Http::Reply Upload(const std::string& id, const std::string& level) { return Ask(player, UploadOf(id, level)); }
    std::string Page(const Query& query) {
        // Search and ids are escaped here, but the sort goes in as it stands, so a caller with an
        // odd sort must escape it first.
        return Get(fmt::format("GetMaps.php?meta&from={}&count=20&sortType={}&search={}&favsList={}&includeHidden={:d}",
                               query.from, query.sort, Http::Escape(query.search), Http::Escape(query.ids),
                               query.hidden))
            .body;
    }
    /// The ids on the page, and then the total.
    std::vector<std::string> Listed(const Query& query) {
        std::vector<std::string> fields;
        // A page "mapaaaaaaa|...\n1" gives {"mapaaaaaaa", "1"}, and an empty listing gives just
        // {"0"}.
        for (const auto& line : text::Split(Page(query), '\n')) fields.push_back(text::Split(line, '|').front());
        return fields;
    }
    // The folder name is fixed, so calling this twice gives the same second player; pointing Paths
    // back at player.DataFolder() brings the first one back.
    void BecomeAnotherPlayer() { Paths::SetData(player.DataFolder() / "another"); }

    LocalServer server{{.operatorToken = "open sesame"}};
    Player player;
};

TEST_F(Maps, UploadListDownloadAndRemove) {
    EXPECT_EQ(Page({}), "0");
    // The bar would split the listing's fields, so the listing shows "Bog / Över" while the
    // download keeps every byte. 2 << 20 adds 2,097,152 characters.
    const std::string level = LevelText("Bog | Över", "Zoë") + std::string(2 << 20, 'x');
    EXPECT_EQ(Upload(Id(0), level).body, "success");
    EXPECT_EQ(Page({}), Id(0) + "|Bog / Över|About it|0|True|Zoë\n1");
    EXPECT_TRUE(Get("GetMaps.php?ID=" + Id(0)).body == level);

    for (int attempt = 0; attempt < 2; ++attempt) EXPECT_EQ(Get("MapRemover.php?ID=" + Id(0)).body, "success");
    EXPECT_EQ(Page({}), "0");
    EXPECT_THAT(Get("GetMaps.php?ID=" + Id(0)), IsRefusedWith(404));
}

TEST_F(Maps, EverySortComesInPagesOfTwentyWithTiesById) {
    constexpr int kMaps = 45;
    const auto name = [](int n) { return n % 7; };
    const auto author = [](int n) { return n % 4; };
    const auto rating = [](int n) { return n % 3 - 1; };
    // 7 and 45 share no factor, so each map gets its own place from 0 to 44: map 1 gets 7 and map
    // 7 gets 49 % 45 = 4. Upload order thus differs from id order.
    const auto uploaded = [](int n) { return n * 7 % kMaps; };
    std::vector<int> maps(kMaps);
    std::iota(maps.begin(), maps.end(), 0);
    std::ranges::sort(maps, {}, uploaded);
    for (const int n : maps) {
        // The mixed case must not affect sorting: by bytes "Hill 5" would come before "hill 0",
        // but the expected order looks at the number alone.
        const char* word = n % 2 ? "Hill" : "hill";
        Upload(Id(n), LevelText(fmt::format("{} {}", word, name(n)), fmt::format("{} {}", word, author(n))));
        Get(fmt::format("ChangeMapRating.php?ID={}&amount={}", Id(n), rating(n)));
    }

    const std::vector<std::tuple<std::string, std::function<int(int)>, int>> sorts{
        {"None", uploaded, 1},    {"newest", uploaded, -1},   {"nameAsc", name, 1},     {"nameDesc", name, -1},
        {"ratingAsc", rating, 1}, {"ratingDesc", rating, -1}, {"authorAsc", author, 1}, {"authorDesc", author, -1}};
    for (const auto& [sort, key, direction] : sorts) {
        // Only the key changes sign, so equal keys keep ascending ids both ways: nameDesc starts
        // with maps 6, 13, 20, 27, 34 and 41.
        std::ranges::sort(maps, {}, [&](int n) { return std::pair(key(n) * direction, n); });
        for (int from = 0; from <= 60; from += 20) {
            std::vector<std::string> expected;
            for (int i = from; i < std::min(from + 20, kMaps); ++i) expected.push_back(Id(maps[i]));
            expected.emplace_back("45");
            EXPECT_EQ(Listed({.sort = sort, .from = from}), expected) << sort << " from " << from;
        }
    }
}

TEST_F(Maps, SearchesAndIdListsFilter) {
    Upload(Id(0), LevelText("Mud & Rocks #1", "Ann"));
    Upload(Id(1), LevelText("Dunes", "MUDDY"));
    Upload(Id(2), LevelText("Secret mud", "Ann", false));
    Upload(Id(3), LevelText("Also secret", "Ann", false));
    // Ids follow the leading "blank", each after a 999; the empty items that the trailing 999999
    // leaves name no map.
    const std::string own = "blank999" + Id(1) + "999" + Id(2) + "999999";

    EXPECT_THAT(Listed({.search = "mUd"}), ElementsAre(Id(0), Id(1), "2"));
    EXPECT_THAT(Listed({.search = "d & rocks #"}), ElementsAre(Id(0), "1"));
    EXPECT_THAT(Listed({.search = "%"}), ElementsAre("0"));
    // A list with no ids in it matches nothing, whereas the default query, without a list, applies
    // no such filter.
    EXPECT_THAT(Listed({.ids = "blank999"}), ElementsAre("0"));
    EXPECT_THAT(Listed({.ids = own}), ElementsAre(Id(1), "1"));
    EXPECT_THAT(Listed({.ids = own, .hidden = true}), ElementsAre(Id(1), Id(2), "2"));
    EXPECT_THAT(Listed({.search = "secret", .ids = own, .hidden = true}), ElementsAre(Id(2), "1"));
    // Asking for hidden maps without listing their ids brings none of them; the id is what opens
    // them, as the download below shows.
    EXPECT_THAT(Listed({.hidden = true}), ElementsAre(Id(0), Id(1), "2"));
    EXPECT_TRUE(Get("GetMaps.php?ID=" + Id(3)).Ok());
}

TEST_F(Maps, EachPlayerVotesOnceAndTheRatingOutlivesAnUpload) {
    const std::string vote = "ChangeMapRating.php?ID=" + Id(0) + "&amount=";
    Upload(Id(0), LevelText("First"));
    EXPECT_THAT(Get(vote + "5"), IsRefusedWith(400));
    for (const char* amount : {"1", "1", "-1"}) Get(vote + amount);
    // The same owner uploads over the map: the name becomes "Second" while the rating stays, so
    // the last line finds the new name beside a rating of 2.
    Upload(Id(0), LevelText("Second"));
    BecomeAnotherPlayer();
    Get(vote + "1");
    EXPECT_EQ(Page({}), Id(0) + "|Second|About it|2|True|Ann\n1");
}

TEST_F(Maps, OnlyTheOwnerAndTheOperatorChangeAMap) {
    const std::string ownersToken = Installation::Token();
    Upload(Id(0), LevelText("Mine"));
    BecomeAnotherPlayer();
    setenv(protocol::kOperatorVariable, "a guess", 1);
    EXPECT_THAT(Upload(Id(0), LevelText("Stolen")), IsRefusedWith(403));
    EXPECT_THAT(Get("MapRemover.php?ID=" + Id(0)), IsRefusedWith(403));
    EXPECT_THAT(Get("FeatureMap.php?ID=" + Id(0)), IsRefusedWith(403));
    EXPECT_THAT(Page({}), HasSubstr("|Mine|"));
    EXPECT_EQ(Page({.sort = "featured"}), "0");

    // With the server's own token in the variable, the second player may overwrite and feature the
    // map, but it stays the first player's: once the variable is gone, removal is refused again.
    setenv(protocol::kOperatorVariable, "open sesame", 1);
    EXPECT_TRUE(Upload(Id(0), LevelText("Tidied")).Ok());
    EXPECT_TRUE(Get("FeatureMap.php?ID=" + Id(0)).Ok());
    unsetenv(protocol::kOperatorVariable);
    EXPECT_THAT(Page({.sort = "featured"}), HasSubstr("|Tidied|"));
    EXPECT_THAT(Get("MapRemover.php?ID=" + Id(0)), IsRefusedWith(403));

    server.Stop();
    // The token must not lie in the database as plain text, though the owner is still known by it
    // after the restart.
    EXPECT_FALSE(text::Contains(Paths::ReadFile(server.DataFolder() / "server.db"), ownersToken));
    server.Restart();
    Paths::SetData(player.DataFolder());
    EXPECT_TRUE(Get("MapRemover.php?ID=" + Id(0)).Ok());
}

TEST_F(Maps, HostileFieldsChangeNothing) {
    const std::string sql = "x'); DROP TABLE maps; --";
    Upload(Id(0), LevelText(sql, sql));
    const std::string before = Id(0) + "|" + sql + "|About it|0|True|" + sql + "\n1";
    for (const std::string& bad : {sql, {"../x"}, {"../server.db"}, {"' OR 1=1 --"}, {"success"}, {"mapaaaaa\"]"}}) {
        SCOPED_TRACE(bad);
        const std::string escaped = Http::Escape(bad);
        EXPECT_THAT(Upload(bad, LevelText("Bad")), IsRefusedWith(400));
        EXPECT_THAT(Get("MapRemover.php?ID=" + escaped), IsRefusedWith(400));
        EXPECT_THAT(Get("GetMaps.php?ID=" + escaped), IsRefusedWith(404));
        EXPECT_THAT(Get("LevelPics/" + escaped), IsRefusedWith(404));
        EXPECT_THAT(Get("ChangeMapRating.php?amount=1&ID=" + escaped), IsRefusedWith(404));
        EXPECT_THAT(Get("RoutesHandlerNew.php?submit&playerID=A&time=1&routeID=" + escaped), IsRefusedWith(400));
        EXPECT_EQ(Page({.sort = escaped}), "There is no such sort");
        EXPECT_EQ(Page({.ids = "blank999" + bad + "999"}), "0");
        // The first bad string is also the stored map's name, so searching for it must find that
        // map as plain text; the others find nothing.
        EXPECT_EQ(Page({.search = bad}), bad == sql ? before : "0");
    }
    EXPECT_THAT(Upload(Id(0), "two\nlines\n"), IsRefusedWith(400));
    EXPECT_FALSE(Upload(std::string(1 << 20, 'a'), LevelText("Long name")).Ok());
    EXPECT_EQ(Page({}), before);
}

TEST_F(Maps, AnOversizedUploadIsRefusedInWords) {
    for (const size_t size : {protocol::kMaxMapBytes, 4 * protocol::kMaxMapBytes}) {
        const Http::Reply reply = Upload(Id(0), LevelText("Huge") + std::string(size, 'x'));
        EXPECT_THAT(reply, IsRefusedWith(413));
        EXPECT_THAT(reply.error, HasSubstr("too large"));
    }
    EXPECT_EQ(Page({}), "0");
}

TEST_F(Maps, ARouteKeepsItsLowestRealTime) {
    // Half a kilometre between its checkpoints, and another route of a few metres.
    Upload(Id(0),
           LevelText("Loops") + "Long loop|routeAAAAA|0;0;0|300;0;0|300;0;200|\nShort|routeBBBBB|0;0;0|2;0;0|\n");
    // Submits a time and returns the record that then stands, "\n0" when there is none. The status
    // and the word "success" must agree each time.
    const auto submit = [&](const std::string& name, const std::string& time, const char* route = "routeAAAAA") {
        const auto reply = Get(
            fmt::format("RoutesHandlerNew.php?submit&playerID={}&routeID={}&time={}", Http::Escape(name), route, time));
        EXPECT_EQ(reply.Ok(), text::Contains(reply.body, "success")) << reply.body;
        return Get(fmt::format("RoutesHandlerNew.php?record&routeID={}", route)).body;
    };
    // The long loop is 300 + 200 = 500 metres, so 3.3 seconds would mean about 152 metres a
    // second; 9.5 seconds, about 53, is accepted below.
    for (const char* time : {"0", "-3", "nan", "inf", "1e300", "1e-300", "1e-40", "3.3", "soon", ""}) {
        EXPECT_EQ(submit("Cheat", time), "\n0") << time;
    }
    EXPECT_EQ(submit("Cheat", "9", "routeCCCCC"), "\n0") << "a route of no map";
    // Two metres in 0.9 seconds is slow enough, so the refusal comes from the floor of one second.
    EXPECT_EQ(submit("Ann", "0.9", "routeBBBBB"), "\n0") << "a second at least";
    EXPECT_EQ(submit("Ann", "1.2", "routeBBBBB"), "Ann\n1.2");
    EXPECT_EQ(submit("Ann", "61.37"), "Ann\n61.37");
    EXPECT_EQ(submit("Bob", "61.37"), "Ann\n61.37");
    // A newline separates name and time in the record, so it is dropped from the name.
    EXPECT_EQ(submit("C\ny", "9.5"), "Cy\n9.5");
}

TEST_F(Maps, OneAddressUnderEverFreshTokensMeetsItsLimits) {
    const auto asNewPlayer = [&](int n) { Paths::SetData(player.DataFolder() / fmt::format("player {}", n)); };
    const std::string huge = LevelText("Huge", "Eve", false) + std::string(protocol::kMaxMapBytes - 100, 'x');
    std::map<int, int> statuses;
    for (int n = 0; n < 50; ++n) {
        asNewPlayer(n);
        const Http::Reply reply = Upload(Id(n), huge);
        ++statuses[reply.status];
        if (!reply.Ok()) EXPECT_THAT(reply, IsRefusedWith(429));
    }
    EXPECT_THAT(statuses, ElementsAre(Pair(200, 8), Pair(429, 42))) << "32 MB at once";
    EXPECT_THAT(Get("GetMaps.php?ID=" + Id(8)), IsRefusedWith(404));

    statuses.clear();
    for (int n = 0; n < 200; ++n) {
        asNewPlayer(n);
        ++statuses[Get("ChangeMapRating.php?amount=1&ID=" + Id(0)).status];
    }
    EXPECT_THAT(statuses, ElementsAre(Pair(200, 5), Pair(429, 195)));
    asNewPlayer(0);
    // Player 0's vote already counts, so this repeat adds nothing and is answered with success
    // even though the address has used up its votes; the rating below stays 5.
    EXPECT_EQ(Get("ChangeMapRating.php?amount=1&ID=" + Id(0)).body, "success") << "a vote given before";
    EXPECT_THAT(Listed({.ids = "blank999" + Id(0) + "999", .hidden = true}), ElementsAre(Id(0), "1"));
    EXPECT_THAT(Page({.ids = "blank999" + Id(0) + "999", .hidden = true}), HasSubstr("|5|False|"));
}

TEST_F(Maps, ANewIdMustDifferFromEveryOtherInMoreThanCase) {
    Upload("heronLakes", LevelText("First"));
    BecomeAnotherPlayer();
    for (const char* id : {"HeronLakes", "HERONLAKES"})
        EXPECT_THAT(Upload(id, LevelText("Impostor")), IsRefusedWith(409));
    EXPECT_TRUE(Upload("HeronLakez", LevelText("Another")).Ok());
    Paths::SetData(player.DataFolder());
    EXPECT_TRUE(Upload("heronLakes", LevelText("Changed")).Ok()) << "its owner may change it";
    EXPECT_THAT(Listed({}), ElementsAre("heronLakes", "HeronLakez", "2"));
}

TEST_F(Maps, SuppliedMapsAreFeaturedOnceAndBelongToNobody) {
    const TemporaryFolder supplied;
    // The length is given because the picture holds a zero byte, at which a plain literal would
    // end.
    const std::string picture("\xFF\xD8\0\xFF", 4);
    // Each stream is a temporary and closes at the end of its statement, so the files are complete
    // before the server starts.
    for (const int n : {0, 1}) std::ofstream(supplied.Path() / (Id(n) + ".txt")) << LevelText("Supplied");
    std::ofstream(supplied.Path() / (Id(0) + ".jpg")) << picture;
    LocalServer stocked({.featuredFolder = supplied.Path(), .operatorToken = "key"});

    EXPECT_THAT(Listed({.sort = "featured"}), ElementsAre(Id(0), Id(1), "2"));
    EXPECT_EQ(Get("LevelPics/" + Id(0) + ".jpg").body, picture);
    EXPECT_THAT(Get("LevelPics/" + Id(1) + ".jpg"), IsRefusedWith(404));
    EXPECT_THAT(Get("MapRemover.php?ID=" + Id(1)), IsRefusedWith(403));

    Ask(player, {.path = "MapRemover.php?ID=" + Id(1), .headers = {protocol::kOperatorHeader + std::string(": key")}});
    // The text file is still in the folder at the restart, so the listing shows that a removed
    // supplied map is not brought in a second time.
    stocked.Restart();
    EXPECT_THAT(Listed({.sort = "featured"}), ElementsAre(Id(0), "1"));
}

TEST(MapsWithoutAnOperator, NobodyMayFeature) {
    const LocalServer server;
    Player player;
    Ask(player, UploadOf(Id(0), LevelText("Mine")));
    EXPECT_THAT(Ask(player, {.path = "FeatureMap.php?ID=" + Id(0)}), IsRefusedWith(403));
}

}  // namespace
