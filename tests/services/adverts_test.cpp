/*
 * Drives the game's advert services through a simulated player and checks what comes on screen,
 * which network served it and what was paid. The Adverts fixture hangs a Ledger on the
 * rewarded-ads event, so a payment is an entry in one list and a double payment is an entry too
 * many. Tests ask for an advert through the events, the manager or the second network's script,
 * then watch or skip the card and step frames until the outcome has had time to show. The fixture
 * builds its player before it takes the manager and provider, and the last test builds its own
 * player because it changes the advert asset before adding further managers.
 */
#include "support/adverts.h"

#include <gmock/gmock.h>

#include "content/screens/kit/kit.h"
#include "engine/core/calendar.h"
#include "engine/core/log.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "game/services/ads_ids.h"
#include "game/services/ads_manager.h"
#include "game/services/banner_background.h"
#include "game/services/banner_placement.h"
#include "game/services/rewards.h"
#include "game/services/second_network.h"
#include "platform/adverts/provider.h"
#include "platform/desktop/desktop.h"
#include "support/temporary_folder.h"

#include <fstream>
#include <sstream>

using namespace adverts;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Keeps the id current at the moment of payment, so a test can check both how often a reward was
// paid and which one.
struct Ledger : GrantDispatcher {
    std::vector<int> granted;

    void OnEndRewardedAds() override { granted.push_back(_ID); }
};

/// A scene that is wired for rewards as the career's are.
struct Adverts : testing::Test {
    // The members are already built when this body runs, so the listener can reach the ledger at
    // once.
    Adverts() {
        events.onRewardedAdsDisplayed.Add([this] { ledger.OnEndRewardedAds(); });
        player.Wait(1.1f);
    }

    // The network is copied before the advert is watched, because Showing() turns null once an
    // advert is over. It throws when none comes, since gtest's ASSERT macros need a function that
    // returns void.
    Network WatchedNetwork() {
        if (!player.WaitFor(AdvertOnScreen)) throw std::runtime_error("no advert came");
        const Network network = provider.Showing()->network;
        EXPECT_TRUE(WatchAdvert(player));
        player.Frames(1);
        return network;
    }

    // Must stay first: members are initialised in this order, and those below dereference the
    // manager's instance and create nodes.
    Player player;
    AdsManager& ads = *AdsManager::Instance;
    Provider& provider = Provider::Get();
    Ledger& ledger = Node::Create("Ledger").Add<Ledger>();
    RewaredAdsEvents& events = Node::Create("Events").Add<RewaredAdsEvents>();
};

}  // namespace

TEST_F(Adverts, EitherNetworkPaysOnceIfWatchedAndNothingIfSkipped) {
    for (const Network network : {Network::First, Network::Second}) {
        // In the first round the flag is false and the first network serves; in the second it is
        // true, so the request has to fall through to the second network.
        provider.SetFailing(Network::First, network == Network::Second);
        ledger.granted.clear();
        IdSetter::Get_Id_Gp(24);
        events.ShowRewaredAd();
        ASSERT_TRUE(SkipAdvert(player));
        // Ten seconds give a late payment time to arrive. After the watched advert the same wait
        // would turn a double payment into {24, 24}.
        player.Wait(10);
        EXPECT_THAT(ledger.granted, IsEmpty());

        events.ShowRewaredAd();
        EXPECT_EQ(WatchedNetwork(), network);
        player.Wait(10);
        EXPECT_THAT(ledger.granted, ElementsAre(24));
        EXPECT_THAT(player.Texts(), IsEmpty());
    }
}

TEST_F(Adverts, TwoRequestsAtOnceShowOneCardAndPayOnce) {
    events.ShowRewaredAd();
    player.Frames(10);
    events.ShowRewaredAd();
    ASSERT_TRUE(WatchAdvert(player));
    // Nothing is left to watch, so the second request was dropped and not queued behind the first.
    EXPECT_FALSE(WatchAdvert(player));
    EXPECT_EQ(ledger.granted.size(), 1u);
}

TEST_F(Adverts, AListenerIsSubscribedOnceAndNotAfterItIsHidden) {
    // The node is hidden and shown twice and ends shown, so a subscription added at each showing
    // and never removed would pay more than once.
    for (const bool shown : {false, true, false, true}) events.node.SetActive(shown);
    events.UserEnared();
    events.ShowRewaredAd();
    ASSERT_TRUE(WatchAdvert(player));
    EXPECT_EQ(ledger.granted.size(), 1u);

    // This time it ends hidden. The ledger is not cleared in between, so a count still at 1 means
    // that the second watched advert added nothing.
    for (const bool shown : {false, true, false}) events.node.SetActive(shown);
    events.ShowRewaredAd();
    ASSERT_TRUE(WatchAdvert(player));
    EXPECT_EQ(ledger.granted.size(), 1u);
}

TEST_F(Adverts, TheSecondNetworksScriptPaysForThePlacementOfTheAsset) {
    // The request goes round the events object, yet the listener added to it in the fixture must
    // still be called.
    AdMobScript::Instance->ShowRewardedAd();
    ASSERT_TRUE(WatchAdvert(player));
    EXPECT_EQ(ledger.granted.size(), 1u);
}

TEST_F(Adverts, TheRewardedInterstitialPaysNothing) {
    ads.ShowRewardIntersitial();
    ASSERT_TRUE(WatchAdvert(player));
    EXPECT_THAT(ledger.granted, IsEmpty());
}

TEST_F(Adverts, ACardSuspendsTheGameAndLeavesItsTimeScaleAsTheGameSetIt) {
    // Over a game that stands still, the tip stands aside, runs its time and leaves the game standing.
    Time::SetScale(0);
    ads.ShowInterstialAds();
    ASSERT_TRUE(player.WaitFor(TipBesideOnScreen));
    EXPECT_FALSE(AdvertOnScreen());
    ASSERT_TRUE(player.WaitFor(std::not_fn(TipBesideOnScreen)));
    EXPECT_EQ(Time::Scale(), 0);
    // Once the game runs again it goes at once, and takes its hold on the game with it.
    player.Wait(0.5f);
    ads.ShowInterstialAds();
    ASSERT_TRUE(player.WaitFor(TipBesideOnScreen));
    Time::SetScale(1);
    player.Frames(2);
    // Neither the tip nor an advert may be left two frames after the scale returns to 1.
    EXPECT_FALSE(TipBesideOnScreen() || provider.Showing());
    EXPECT_EQ(Time::Scale(), 1);
    Time::SetScale(0);

    events.ShowReward();
    const float offered = Time::Now();
    ASSERT_TRUE(player.WaitFor(AdvertOnScreen));
    player.Wait(2);
    // Game time must not move at all while the card is up, which is why two floats can be compared
    // exactly after two seconds of waiting.
    EXPECT_EQ(Time::Now(), offered);
    EXPECT_THAT(player.LayoutFaults(), IsEmpty());
    ASSERT_TRUE(WatchAdvert(player));
    // Unlike the interstitial above, ShowReward is asked for at scale 0 and ends at 1, as it also
    // does when both networks fail.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Adverts, ACardThatRunsItsTimeHoldsTheKeysAMomentLonger) {
    int pressed = 0;
    // Stands for the game behind the card: the counter rises only if Enter gets through to it.
    kit::Canvas(Node::Create("Screen"), kit::kWindowOrder).Button("Behind", kit::kConfirmKeys, [&] { ++pressed; });
    ads.ShowInterstialAds();
    ASSERT_TRUE(player.WaitFor(AdvertOnScreen));
    // The provider has let the advert go but the card is still up. Enter pressed in this gap must
    // not reach the button; once the card is gone, within a second, the same key must.
    ASSERT_TRUE(player.WaitFor([&] { return provider.Showing() == nullptr; }));
    player.Press(KeyCode::Enter);
    player.Frames(2);
    EXPECT_EQ(pressed, 0);
    ASSERT_TRUE(player.WaitFor(std::not_fn(AdvertOnScreen), 1));
    player.Press(KeyCode::Enter);
    player.Frames(2);
    EXPECT_EQ(pressed, 1);
}

TEST_F(Adverts, WithBothNetworksFailingTheWaitEndsAndPlayGoesOn) {
    provider.SetFailing(Network::First, true);
    provider.SetFailing(Network::Second, true);
    const Log::Capture log;
    Time::SetScale(0);
    events.ShowReward();
    // No advert may appear in these 5.2 seconds, and the checks that follow need the waiting panel
    // gone and the scale restored by their end.
    EXPECT_FALSE(WatchAdvert(player, 5.2f));
    EXPECT_FALSE(ads.Adsreward->ActiveSelf());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(log.Contains("Rewarded ad failed to load an ad with error : "));
    EXPECT_TRUE(log.Contains("Error showing Ad Unit "));
}

TEST_F(Adverts, TheConfirmationIsShownOnceAndKeptWhileThereIsNoInternet) {
    AdsManager::rewardConfirmationStatus = true;
    // A request made offline shows nothing and must not use up the confirmation, so the first
    // request online still gets the panel and the second does not.
    Desktop::SetHasInternet(false);
    ads.ShowRewardedAds();
    EXPECT_THAT(player.Texts(), IsEmpty());
    Desktop::SetHasInternet(true);
    for (const bool confirms : {true, false}) {
        ads.ShowRewardedAds();
        EXPECT_EQ(ads.RewardConfirmationPanel->ActiveSelf(), confirms);
        ASSERT_TRUE(SkipAdvert(player));
    }
}

TEST_F(Adverts, InterstitialsReloadUnlessTheAssetAllowsOnlyOne) {
    std::vector<Network> served;
    // The first advert is shown with the flag off, so another is loaded and the second request
    // still gets the first network although the flag is now on. That one is not replaced, so the
    // third and fourth requests fall to the second network.
    for (const bool single : {false, true, true, true}) {
        AdsIDS::Instance()->AdmobSingelInterstialRequest = single;
        ads.ShowInterstialAds();
        served.push_back(WatchedNetwork());
    }
    EXPECT_THAT(served, ElementsAre(Network::First, Network::First, Network::Second, Network::Second));
    EXPECT_THAT(ledger.granted, IsEmpty());
}

TEST_F(Adverts, TheAppOpenAdvertExpiresAndComesAnewWhenTheWindowReturns) {
    ads.LoadAd();
    player.Frames(2);
    // Moves the date on by the whole time-out, so the advert loaded above is too old to be shown.
    Calendar::Set(Calendar::Now() + AdsManager::TIMEOUT);
    ads.ShowAdIfAvailable();
    EXPECT_FALSE(WatchAdvert(player, 1));

    Engine::Get().SetPaused(true);
    EXPECT_FALSE(WatchAdvert(player));
    Engine::Get().SetPaused(false);
    // Nothing for 6.9 seconds after the return and an advert within the next 0.2, which puts its
    // arrival at about seven seconds.
    EXPECT_FALSE(WatchAdvert(player, 6.9f));
    EXPECT_TRUE(WatchAdvert(player, 0.2f));
    EXPECT_FALSE(ads.Adsfeature->ActiveSelf());
    // The calendar is shared state, so the shifted date is dropped before another test runs.
    Calendar::Set(std::nullopt);
}

TEST_F(Adverts, BannersReplaceEachOtherInTheirSlotsAndTheirLineFades) {
    // Two frames let a request take effect. An absent banner gives nullopt, so the same comparison
    // also covers having none.
    const auto newest = [&] {
        player.Frames(2);
        return provider.NewestBanner() ? std::optional(provider.NewestBanner()->size) : std::nullopt;
    };
    ads.TopBannerAdmob();
    ads.TopAdeptiveBanner();
    EXPECT_EQ(newest(), BannerSize::Adaptive);
    Node& screen = Node::Create("Screen").Add<AdmobBigBannerAd>().node;
    EXPECT_EQ(newest(), BannerSize::MediumRectangle);
    // Hiding the node takes its rectangle away and the adaptive banner is the newest again, so the
    // two did not replace each other.
    screen.SetActive(false);
    EXPECT_EQ(newest(), BannerSize::Adaptive);

    EXPECT_EQ(player.Texts().size(), 1u);
    player.Wait(8);
    EXPECT_THAT(player.Texts(), IsEmpty());
    ads.DestoryBanner();
    EXPECT_EQ(newest(), std::nullopt);
}

TEST_F(Adverts, TheirChatterIsKeptOutOfTheLogFileUnlessAskedFor) {
    const TemporaryFolder folder;
    // Runs the same steps at either level, with a file for each so that one run's lines cannot
    // turn up in the other's text.
    const auto logged = [&](bool verbose) {
        const std::filesystem::path file = folder.Path() / (verbose ? "verbose.log" : "plain.log");
        Log::KeepFrom(verbose ? Log::Level::Detail : Log::Level::Info);
        Log::OpenFile(file);
        ads.TopAdeptiveBanner();
        player.Wait(2);
        Log::Info("Played a while.");
        std::stringstream text;
        text << std::ifstream(file).rdbuf();
        return text.str();
    };
    const std::string plain = logged(false);
    // Shows that the file does receive lines, without which the missing banner line would prove
    // nothing.
    EXPECT_THAT(plain, testing::HasSubstr("Played a while."));
    EXPECT_THAT(plain, testing::Not(testing::HasSubstr("Banner view")));
    EXPECT_THAT(logged(true), testing::HasSubstr("Banner view loaded an ad with response : "));
}

TEST_F(Adverts, APlaceholderHangsOverTheEdgeThatItsBannerIsAt) {
    using enum BannerPosition;
    using enum AdsManager::BannerAdTypes;
    // All for a banner of 350 by 70. At the top or left edge the matching figure is -10, just past
    // the edge, while the ADAPTIVE row starts at 0 instead.
    const std::tuple<BannerPosition, AdsManager::BannerAdTypes, BannerPositionValues> cases[] = {
        {Top, BANNER, {465, -10, 795, 42}},         {Bottom, NATIVE, {465, 665, 795, 668}},
        {TopLeft, BANNER, {-10, -10, 320, 45}},     {TopRight, BANNER, {940, -10, 943, 42}},
        {BottomLeft, BANNER, {-10, 655, 320, 658}}, {BottomRight, ADAPTIVE, {0, 655, 943, 658}},
        {Center, BANNER, {465, 325, 795, 377}},
    };
    const auto& placeholders = Node::Create("Placeholders").Add<BannerBgManager>();
    for (const auto& [position, type, place] : cases)
        EXPECT_EQ(placeholders.GetBannerPosition(position, {350, 70}, type), place) << int(position);
}

TEST(AdvertSetUp, TestModeUsesTheTestUnitsAndNoAssetMeansNoAdverts) {
    Player player;
    player.Frames(3);
    // Set before the second manager is added, so that it starts up with the flag in place.
    AdsIDS::Instance()->TestAds = true;
    Node::Create("Second manager").Add<AdsManager>();
    player.Frames(3);
    AdsManager::Instance->MainAdmob();
    // Read without stepping a frame, so the call itself must have put the advert up.
    EXPECT_EQ(Provider::Get().Showing()->unit, TestUnit(Kind::Interstitial));
    EXPECT_TRUE(Provider::Get().Started(Network::Second)->testMode);
    EXPECT_EQ(Provider::Get().privacyMetadata.at("gdpr.consent"), "false");
    ASSERT_TRUE(SkipAdvert(player));

    // With the assets gone a new manager must take all three requests and show neither advert nor
    // banner.
    Assets::Clear();
    auto& ads = Node::Create("Third manager").Add<AdsManager>();
    player.Frames(3);
    ads.ShowInterstialAds();
    ads.ShowRewardedAds();
    ads.TopAdeptiveBanner();
    EXPECT_FALSE(WatchAdvert(player));
    EXPECT_FALSE(Provider::Get().NewestBanner());
}
