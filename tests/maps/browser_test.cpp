/*
 * Drives the community maps menu through a simulated player against a local server, and checks
 * which rows it lists and in what order. Maps are uploaded directly, the menu is opened by its
 * buttons, and Settle lets requests finish before Names reads the rows. Favourites, own maps and
 * votes are lists of ids in Prefs, so being a map's author here means having its id in a list. The
 * last two tests leave the menu aside and check those lists and the client's refusal of bad ids.
 */
#include <gmock/gmock.h>

#include "content/editor/editor_scene.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/storage/prefs.h"
#include "engine/ui/ui.h"
#include "game/maps/community_maps_menu.h"
#include "game/maps/map_element.h"
#include "game/maps/map_lists.h"
#include "support/local_server.h"
#include "support/map_bench.h"

using namespace testing;
using namespace LevelEditorTools;

namespace {

class MapBrowser : public Test {
protected:
    std::string Upload(const std::string& name, bool visible = true) {
        return UploadMap(player, LevelData{.mapName = name, .mapVisible = visible, .author = "Ann"}.Serialize());
    }
    static CommunityMapsMenu& Menu() { return *Scene::FindFirst<CommunityMapsMenu>(); }
    // Waits for both the menu's loading flag and the request queue. A failed ASSERT returns from
    // this method only, so the calling test still goes on to its own checks.
    void Settle() {
        ASSERT_TRUE(player.WaitOnline([] { return !Menu().loadingMaps && Http::Pending() == 0; }));
    }
    void Press(const std::string& control) {
        player.Tap(control);
        Settle();
    }
    void Open(const std::string& category) {
        Press("Community maps");
        Press(category);
    }
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const MapElement* row : Menu().mapElements) names.push_back(row->mapNameText->text);
        return names;
    }
    void ScrollToEnd() {
        Menu().regular.rows->node.Require<ui::ScrollView>().ScrollToEnd();
        player.Frames(2);
        Settle();
    }

    // Members are built in this order and destroyed in reverse, so the server is up before the
    // player starts and outlives it.
    LocalServer server;
    Player player{"Menu"};
};

TEST_F(MapBrowser, GrowsByPagesAndThenAsksNoMore) {
    for (int i = 0; i < 45; ++i) Upload(fmt::format("Map {:02}", i));
    Open("All");
    for (const int rows : {20, 40}) {
        // Half a second without scrolling must bring no further page: the count is still 20, then
        // 40, when the next scroll asks for more.
        player.Wait(0.5f);
        Settle();
        EXPECT_THAT(Names(), SizeIs(rows));
        ScrollToEnd();
    }
    // The names are zero-padded, so text order equals upload order, and a list equal to its own
    // sorted copy shows that the three pages were appended in sequence.
    EXPECT_THAT(Names(), AllOf(SizeIs(45), WhenSorted(Names())));

    // The capture starts after the last page has arrived, so a "GetMaps" entry in it could only
    // come from the scroll below.
    const Log::Capture log;
    ScrollToEnd();
    EXPECT_FALSE(log.Contains("GetMaps"));
}

TEST_F(MapBrowser, SortsAndSearches) {
    for (const char* name : {"Bog & #1", "<b>Cliff</b>", "Ash"}) Upload(name);
    Open("Newest");
    EXPECT_THAT(Names(), ElementsAre("Ash", "<b>Cliff</b>", "Bog & #1"));
    EXPECT_TRUE(player.Sees("<b>Cliff</b>"));
    Press("All");
    EXPECT_THAT(Names(), ElementsAre("Bog & #1", "<b>Cliff</b>", "Ash"));
    Press("Name");
    // '<' comes before 'A' in character order, which puts the tagged name first. A second press of
    // Name reverses the direction, and the order is kept when the category is pressed again.
    EXPECT_THAT(Names(), ElementsAre("<b>Cliff</b>", "Ash", "Bog & #1"));
    Press("Name");
    Press("All");
    EXPECT_THAT(Names(), ElementsAre("Bog & #1", "Ash", "<b>Cliff</b>"));

    // While the page for the first letter is on its way, a category is refused and more letters wait.
    Menu().searchField->Set("s");
    Menu().ShowMapCategory(MapCategory::Mine);
    // "s" matches only "Ash" and this text only "Bog & #1", so the final row shows that the later
    // search replaced the earlier one. The text also holds characters that have a meaning of their
    // own in a query string.
    Menu().searchField->Set("g & #");
    Settle();
    EXPECT_THAT(Names(), ElementsAre("Bog & #1"));
    EXPECT_TRUE(Menu().categoryButtons[0]->selected);

    player.Fill("Search by name or author", "zzz");
    Settle();
    EXPECT_TRUE(player.Sees("No maps found"));
}

TEST_F(MapBrowser, AHiddenMapShowsOnlyToItsAuthor) {
    const std::string secret = Upload("Secret", false);
    Upload("Public");
    // Knowing the id is not enough: a favourite that is hidden stays out of the list. Only the
    // list of own maps, filled further down, brings it into view.
    AddMapToFavs(secret);
    for (const char* category : {"All", "Favourites", "My maps"}) {
        Open(category);
        EXPECT_THAT(Names(), Not(Contains("Secret"))) << category;
        player.Tap("Close");
    }

    AddMapToMyMaps(secret);
    Open("My maps");
    EXPECT_THAT(Names(), ElementsAre("Secret"));
    EXPECT_TRUE(player.Sees("HIDDEN"));
    // Play becomes available only once a row has been tapped.
    EXPECT_FALSE(player.CanTap("Play"));
    player.Tap("Secret");
    EXPECT_TRUE(player.CanTap("Play"));
}

TEST_F(MapBrowser, OnlyAnOwnMapOpensInTheEditor) {
    AddMapToMyMaps(Upload("Mine"));
    Upload("Theirs");
    Open("All");
    player.Tap("Theirs");
    EXPECT_FALSE(player.CanTap("Edit"));
    player.Tap("Mine");
    player.Tap("Edit");
    ASSERT_TRUE(player.WaitForScene(kLevelEditorScene));
    // The editor scene opens before the map has arrived, so its name needs a second wait.
    EXPECT_TRUE(player.WaitOnline([] { return Scene::FindFirst<LevelBuilder>()->map.mapName == "Mine"; }));
}

TEST_F(MapBrowser, AFavouriteSurvivesARestart) {
    Upload("Dull");
    Upload("Fine");
    Open("All");
    // "All" keeps upload order, so row 1 is "Fine".
    player.Tap(*Menu().mapElements.at(1)->inactiveStar);
    player.Restart("Menu");
    Open("Favourites");
    EXPECT_THAT(Names(), ElementsAre("Fine"));
    player.Tap("Remove from favourites");
    Press("Favourites");
    EXPECT_THAT(Names(), IsEmpty());
}

TEST_F(MapBrowser, AFailedPageSaysSoAndIsTriedAgain) {
    // One map more than a page of 20, so the second page holds a single row and its loss shows as
    // 20 against 21.
    for (int i = 0; i < 21; ++i) Upload("Map");
    Open("All");
    server.Stop();
    ScrollToEnd();
    EXPECT_TRUE(player.Sees("could not be loaded"));
    EXPECT_THAT(Names(), SizeIs(20));

    server.Restart();
    Press("Try again");
    EXPECT_FALSE(player.Sees("could not be loaded"));
    EXPECT_THAT(Names(), SizeIs(21));
}

TEST_F(MapBrowser, CountsSkippedRowsOverAllPagesAndRefusesWhatItCannotRead) {
    Open("All");
    // The last line is the total over all pages. This reply has three rows of four, two of them
    // not shown (one hidden, one with a bad id), so more is still to come. The next reply brings
    // the fourth row and ends the paging; counting only the rows shown would give 2 of 4 and ask
    // forever.
    Menu().OnLevelsMetasDownloaded("a|A||0|True|x\nb|Hidden||0|False|x\n../c|Bad id||0|True|x\n4");
    EXPECT_TRUE(Menu().pullToLoadMessage->Live());
    Menu().OnLevelsMetasDownloaded("d|D||-2|True|x\n4");
    EXPECT_FALSE(Menu().pullToLoadMessage->Live());

    // In turn: an empty reply, an empty total, a missing field, a rating that is no number and a
    // flag that is neither True nor False.
    for (const char* reply : {"", "e|E||0|True|x\n", "e|E||0|True\n1", "e|E||many|True|x\n1", "e|E||0|Yes|x\n1"}) {
        // Cleared before each reply, so that every one of them has to raise the message itself.
        Menu().failureMessage->SetActive(false);
        Menu().OnLevelsMetasDownloaded(reply);
        EXPECT_TRUE(Menu().failureMessage->ActiveSelf()) << reply;
    }
    EXPECT_THAT(Names(), ElementsAre("A", "D"));
}

TEST(MapLists, KeepTheirStoredFormsAndOnlySoundIds) {
    Player player;
    for (const char* id : {"a1", "b2", "a1", "", "x#y", "../z"}) {
        AddMapToFavs(id);
        AddMapToMyMaps(id);
        // Votes the opposite way each time: "a1" is first voted up, and on its second turn the
        // vote is replaced in place by -1. "b2" comes once and stays at 1.
        AddMapToVoted(id, !DidIVoteForMap(id));
    }
    EXPECT_EQ(Prefs::GetString("FavMaps"), "a1#b2");
    EXPECT_EQ(Prefs::GetString("MyMaps"), "a1#b2#");
    EXPECT_EQ(Prefs::GetString("VotedMaps"), "a1/-1#b2/1#");
    RemoveFromMyMaps("a1");
    EXPECT_EQ(Prefs::GetString("MyMaps"), "b2#");

    // "x" has a part too many, the next entry is empty and "up" is no number, so only "z" is read.
    Prefs::SetString("VotedMaps", "x/1/2##y/up#z/-1#");
    EXPECT_THAT(GetVotedMaps(), ElementsAre(FieldsAre("z", -1)));
}

TEST(MapServerClient, SendsNothingForAnUnsoundId) {
    LocalServer server;
    Player player;
    auto& client = Node::Create("Client").Add<LevelWebHandler>();
    int failures = 0;
    client.DownloadLevel("a&meta", {}, [&] { ++failures; });
    client.RemoveLevel("", {}, [&] { ++failures; });
    client.DownloadMapImage("../status", {});
    LevelWebHandler::ChangeMapRating("a&amount=9", true);
    // The two calls that were given a failure callback have already run it, with no frame in
    // between. The other two have none, and the empty queue speaks for them.
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(Http::Pending(), 0);
}

}  // namespace
