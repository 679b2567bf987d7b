/*
 * Checks the way from the splash scene to the main menu, and the loading panels that cover scene
 * changes, by playing them in a simulated game and measuring how long each scene takes to come.
 * The start-up tests tap through consent and adverts, restart the player to see what persists, and
 * overwrite the saved data to see the warning. The panel tests build a panel in a bare scene, open
 * it through one helper and compare its bar and its timing. SecondsUntil supplies the timings, so
 * a scene that never comes fails the comparison instead of hanging.
 */
#include "content/start_up/start_up.h"

#include <gmock/gmock.h>

#include <fstream>

#include "content/screens/loading_panel.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/storage/prefs.h"
#include "game/foundation/database_manager.h"
#include "game/services/ads_manager.h"
#include "game/services/start_up.h"
#include "platform/adverts/provider.h"
#include "support/adverts.h"

using testing::IsEmpty;

namespace {

/// Real seconds until that scene is there.
float SecondsUntil(Player& player, const std::string& scene) {
    const float from = Time::Real();
    // Infinity for a scene that never came lies outside every tolerance and above every limit used
    // below, so a timeout fails the same expectation as a wrong duration.
    return player.WaitForScene(scene) ? Time::Real() - from : kInfinity;
}

SceneLoader& Open(SceneLoader& loader, const std::string& scene) {
    // The name is set before the node becomes active, so the panel already knows its target when
    // it starts to run.
    loader.sceneName_s = scene;
    loader.node.SetActive(true);
    return loader;
}

}  // namespace

TEST(StartUp, AsksForPrivacyAndGrantsCoinsOnlyTheFirstTime) {
    Player player(kSplashScene);
    EXPECT_NEAR(SecondsUntil(player, "Loading"), 13, 0.1f);
    player.Wait(10);
    EXPECT_THAT(player.LayoutFaults(), IsEmpty());
    // One start leaves 2 spins. The next test starts twice without accepting and expects 3.
    EXPECT_EQ(Prefs::GetInt("MyFreeSpins"), 2);
    player.Tap("Accept");
    EXPECT_NEAR(SecondsUntil(player, "MyMainMenu"), 5, 0.2f);
    // A card that has just run its time fades for a moment, holding the keys.
    EXPECT_FALSE(adverts::Provider::Get().Showing());
    EXPECT_TRUE(player.WaitFor(std::not_fn(AdvertOnScreen), 0.3f));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Scene::Find("TitleMusic"));
    player.Frames(1);
    EXPECT_TRUE(player.Sees("Who is driving?"));
    EXPECT_EQ(DatabaseManager::GetCoins(), 1000);

    player.Restart(kSplashScene);
    ASSERT_TRUE(player.WaitForScene("Loading"));
    // The player was restarted rather than built anew, so what was saved after the first Accept is
    // still there and the question must not return.
    EXPECT_FALSE(player.Sees("Your privacy"));
    ASSERT_TRUE(SkipAdvert(player, 2.1f));
    // With the advert skipped, about 3 s remain, against the 5 s measured after Accept above.
    EXPECT_NEAR(SecondsUntil(player, "MyMainMenu"), 3, 0.3f);
    // A second grant would move the total away from 1000.
    EXPECT_EQ(DatabaseManager::GetCoins(), 1000);
}

TEST(StartUp, LeavingWithoutAcceptingAsksAgain) {
    Player player("Loading");
    // Nobody tapped Accept before this restart, so the form has to be offered again, while the
    // coins must still have been granted just once.
    player.Restart("Loading");
    EXPECT_TRUE(player.CanTap("Accept"));
    EXPECT_EQ(Prefs::GetInt("MyFreeSpins"), 3);
    EXPECT_EQ(DatabaseManager::GetCoins(), 1000);
}

TEST(StartUp, TheAdvertStepLoadsOnWithoutAnAdvertManager) {
    Player player;
    // The manager goes before the step is created, so the step never runs with one present.
    AdsManager::Instance->node.DestroyNow();
    Node::Create("Step").Add<AdsInitialization>().nextSceneName = "Next";
    // Registering the scene after the step was added is early enough, as the step takes about 7 s
    // to ask for it.
    Scene::Register("Next", [] {});
    EXPECT_NEAR(SecondsUntil(player, "Next"), 7, 0.1f);
}

TEST(StartUp, TheSplashTellsOfSavedDataThatCouldNotBeRead) {
    Player player(kSplashScene);
    // Shows that the message is absent with good data, so that finding it after the restart means
    // something.
    EXPECT_FALSE(player.Sees("could not be read"));
    // The store is closed before its files are overwritten, and the restart then has to read the
    // damaged ones.
    Prefs::Close();
    for (const auto& file : std::filesystem::directory_iterator(player.DataFolder()))
        std::ofstream(file.path()) << std::string(4096, 'x');
    player.Restart(kSplashScene);
    EXPECT_TRUE(player.Sees("could not be read"));
}

TEST(StartUp, TheConsentFormComesBackUntilConsentIsGivenOrItFails) {
    // Plays a consent service with a scripted list of answers: consent stays required until the
    // list is used up, and each dismissed form consumes one entry.
    struct Insistent : adverts::ConsentService {
        std::vector<std::string> answers;
        size_t shown = 0;

        bool FormAvailable() const override { return true; }
        Status ConsentStatus() const override { return shown < answers.size() ? Status::Required : Status::Obtained; }
        void LoadForm(std::function<void(Form, const std::string&)> done) override {
            // The form is delivered at once, inside the call, and dismissing it reports the next
            // answer just as directly. A whole chain of forms can therefore run within the single
            // frame that the test grants.
            done({[this](Done dismissed) { dismissed(answers[shown++]); }}, "");
        }
    };
    Player player;
    const auto timesShown = [&](std::vector<std::string> answers) {
        auto service = std::make_unique<Insistent>();
        service->answers = std::move(answers);
        // The script takes over the service on the next line. Moving the unique_ptr leaves the
        // object where it is, so this reference can still read the count afterwards.
        const Insistent& asked = *service;
        Node::Create("Consent").Add<GDPRScript>().service = std::move(service);
        player.Frames(1);
        return asked.shown;
    };
    EXPECT_EQ(timesShown({}), 0u);
    EXPECT_EQ(timesShown({"", "", ""}), 3u);
    // The second answer is an error, which ends the asking: two forms are shown and the third
    // answer stays unused.
    EXPECT_EQ(timesShown({"", "no window", ""}), 2u);
}

TEST(LoadingPanel, CountsItsTimeAndThenLoadsByItself) {
    Player player;
    Scene::Register("Next", [] {});
    const SceneLoader& loader = Open(AddLoadingPanel(Node::Create("Menu")), "Next");
    // The panel takes about 5 s, so 2.52 s fill 0.504 of the bar, within 0.01 of a half, and leave
    // about 2.5 s for the last check.
    player.Wait(2.52f);
    EXPECT_TRUE(player.Sees("50%"));
    EXPECT_NEAR(loader.loadingBar_I->fillAmount, 0.5f, 0.01f);
    EXPECT_THAT(player.LayoutFaults(), IsEmpty());
    EXPECT_NEAR(SecondsUntil(player, "Next"), 2.5f, 0.1f);
}

TEST(LoadingPanel, WaitsForATapIfToldToAndLoadsNothingWithoutAName) {
    Player player;
    Scene::Register("Next", [] {});
    SceneLoader& loader = Open(AddLoadingPanel(Node::Create("Menu"), 0), "");
    player.Wait(1);
    // Switched off before the load is requested. Otherwise the full bar could bring the scene
    // without the tap that this test is about.
    loader.autoLoadNextSceneOnComplete = false;
    loader.LoadScene("Next");
    player.Wait(1);
    ASSERT_EQ(Scene::Name(), "");
    EXPECT_TRUE(player.Sees("100%"));
    loader.TapToContinue();
    EXPECT_LT(SecondsUntil(player, "Next"), 0.05f);
}

TEST(LoadingPanel, TeachesTheControlsBeforeTheFirstLevelOnly) {
    // Level 0 of mode 1 is the one case that shows the controls and takes 18 s. The other two
    // change the level or the mode and take 7 s.
    const struct {
        int mode, level;
        float seconds;
    } cases[] = {{1, 0, 18}, {1, 1, 7}, {0, 0, 7}};
    for (const auto& [mode, level, seconds] : cases) {
        Player player;
        SceneLoader& loader = AddLevelLoadingPanel(Node::Create("Menu"));
        // Mode and level are set before the panel opens, because they decide whether it teaches
        // the controls.
        DatabaseManager::SetCurrentMode(mode);
        DatabaseManager::SetCurrentLevel(level);
        Scene::Register("Next", [] {});
        Open(loader, "Next");
        player.Wait(1);
        EXPECT_EQ(player.Sees("Throttle and brake"), seconds == 18);
        // The second already spent waiting is added back, so that the sum is the panel's whole
        // time.
        EXPECT_NEAR(1 + SecondsUntil(player, "Next"), seconds, 0.1f);
    }
}
