/*
 * Builds the nodes that serve the whole run: player data, shared sounds, adverts, services,
 * multiplayer and a warning line. CreateLastingObjects calls one helper for each group, in a fixed
 * order; the data node is made before the sounds, which read their volume through DatabaseManager.
 * Once set up, the code here acts through listeners, for button clicks and dropped connections,
 * and through a check on each frame for the warning.
 */
#include "content/start_up/lasting_objects.h"

#include "content/screens/adverts/house_cards.h"
#include "content/screens/kit/hooks.h"
#include "content/screens/kit/kit.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/storage/prefs.h"
#include "engine/storage/yaml.h"
#include "game/career/level/game_manager.h"
#include "game/career/progress.h"
#include "game/foundation/database_manager.h"
#include "game/foundation/game_state.h"
#include "game/foundation/quality.h"
#include "game/foundation/sound_manager.h"
#include "game/multiplayer/multiplayer_manager.h"
#include "game/services/ads_ids.h"
#include "game/services/ads_manager.h"
#include "game/services/remote_services.h"
#include "game/services/review_and_share.h"
#include "game/services/second_network.h"

namespace {

void CreatePlayerData(const Yaml& links) {
    auto& data = Node::Create("DatabaseManager").Add<DatabaseManager>();
    links.Required("moreGames", data.moreGamesURL);
    links.Required("privacyPolicy", data.privacyPolicyURL);
    links.Required("listing", data.RateUsUrl);
}

/// Plays its cue each time it is shown.
struct Jingle : Component {
    Cue cue{};

    void OnEnable() override {
        auto& source = node.Require<AudioSource>();
        source.clip = cue;
        source.Play();
    }
};

Node& AddJingle(Node& parent, const std::string& name, Cue cue) {
    Node& jingle = parent.AddChild(name);
    // Hidden before the components go on, so that nothing plays while the node is built and the
    // cue is in place by the time OnEnable first reads it.
    jingle.SetActive(false);
    jingle.Add<AudioSource>();
    jingle.Add<Jingle>().cue = cue;
    return jingle;
}

/// Not in the career, whose screens choose a sound for each button, and not for the controls that drive a vehicle.
bool MakesAClick(const ui::Button& button) {
    // Asked afresh at each click, because the button listener outlives the scenes. A level counts
    // as career when it holds an M_GameManager.
    const bool inCareer = Scene::Name() == Career::kMenuScene || Scene::FindFirst<M_GameManager>();
    return !inCareer && button.virtualButton.empty() && button.axis.name.empty();
}

void AddButtonClicks(Node& parent, Cue click) {
    auto& source = parent.AddChild("ButtonClicks").Add<AudioSource>();
    // One listener serves the buttons of every scene. The volume is read at the click, so a
    // changed setting applies to the next one.
    ui::Button::AnyClicked().Add(source, [&source, click](const ui::Button& button) {
        if (MakesAClick(button)) source.PlayOneShot(click, DatabaseManager::GetSfxVolume());
    });
}

void CreateSounds() {
    Node& root = Node::Create("SoundManager");
    auto& sounds = root.Add<SoundManager>();
    sounds.soundsAudioSource = root.Add<AudioSource>();
    // This field and the next take the jingle's node, not its AudioSource: activating the node is
    // what plays the sound, and it must be hidden again before it can replay.
    sounds.WinAudioSource = AddJingle(root, "WinSound", sounds.levelCompleteClip);
    sounds.FailAudioSource = AddJingle(root, "FailSound", sounds.levelFail);
    sounds.TutSound = root.AddChild("TutorialVoice");
    sounds.TutSound->Add<AudioSource>();
    AddButtonClicks(root, sounds.buttonClickClip);
    // The settings apply this too, but not every scene has them.
    AudioListener::volume = DatabaseManager::GetSfxVolume();
}

void CreateAdverts() {
    auto& ads = Node::Create("AdsManager").Add<AdsManager>();
    ads.admobRewardedIntersitialID = "house/rewarded-interstitial";
    ads.smallBanneradPosition = ads.adeptiveBanneradPosition = adverts::BannerPosition::Bottom;
    ads.ReviewManager = ads.node.Add<ReviewController>();
    AddHouseCards(ads);
    // AdsIDS is registered by RegisterStartUp, which therefore has to run before this.
    Node::Create("SecondAdvertNetwork").Add<AdMobScript>().testMode = AdsIDS::Instance()->TestAds;
}

void CreateServices() {
    constexpr int kWidthThatStrainsAGraphicsCard = 3840;
    Node& services = Node::Create("Services");
    services.Add<FirebaseInitializer>();
    services.Add<PlayFabLogin>();
    auto& setup = services.Add<SetupGame>();
    // With software graphics the field keeps the default that SetupGame gives it.
    if (!Screen::ThisMachine().softwareGraphics) setup.minimumResolution = kWidthThatStrainsAGraphicsCard;
}

/// A line at the edge of every screen while progress cannot be stored; the log says why.
void CreateSavingNotice() {
    const kit::Box layer = kit::Canvas(Node::Create("SavingNotice"), kit::kToastOrder - 1);
    // The layer only shows a message, so it must not catch clicks meant for the screen below.
    layer->takesPointer = false;
    layer.node.KeepAcrossScenes();
    const kit::Box line = layer.Row().Named("Line").Backed().Pad(12, 6).Gap(8).At(ui::anchor::kTop, {0, 8});
    line.Icon("alert", 20).Tint(kit::TheTheme().bad);
    line.Text("Progress is not being saved").FontSize(18);
    Node& shown = line.node;
    shown.SetActive(false);
    // The check hangs on the layer and not on the line, which is inactive while saving works and
    // could not wake itself.
    kit::EachFrame(layer.node, [&shown] { shown.SetActive(!Prefs::Saving()); });
}

void CreateRoomManager() {
    auto& rooms = Node::Create("MultiplayerManager").Add<MultiplayerManager>();
    rooms.droppedOut.Add([](const std::string& why) { kit::Toast(why, "lan-disconnect"); });
}

}  // namespace

void CreateLastingObjects() {
    const Yaml product = Yaml::Load("services/product.yaml");
    GameState::Begin();
    CreatePlayerData(product["links"]);
    CreateSounds();
    const Assembly assembly;
    CreateAdverts();
    CreateServices();
    CreateRoomManager();
    CreateSavingNotice();
}
