/*
 * Registers the three scenes a player passes before the main menu, each with a function that
 * builds it, and the advert settings. The splash leads to the second splash, which names the
 * privacy scene as its successor. Each scene has a loading screen of its own, but RunBar starts
 * each bar at the share where the last one ended, so they look like one. The title music is made
 * in the first scene and removes itself on reaching a scene outside these three.
 */
#include "content/start_up/start_up.h"

#include <fmt/format.h>

#include "content/screens/loading_panel.h"
#include "content/screens/privacy_notice.h"
#include "content/screens/title/title.h"
#include "content/sounds/cues.h"
#include "content/sounds/menu_music.h"
#include "engine/animation/tween.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/storage/prefs.h"
#include "engine/storage/yaml.h"
#include "game/services/ads_ids.h"
#include "game/services/start_up.h"

namespace {

constexpr const char* kSecondScene = "Startscene";
constexpr const char* kPrivacyScene = "Loading";

// The bar runs on through the two splash scenes and the loading screen; these are the shares at which they end.
constexpr float kFirstSplashShare = 0.33f;
// The second splash thus fills 0.33 to 0.72, and the loading screen the last 0.28.
constexpr float kSecondSplashShare = 0.72f;

/// Moves the bar from when it is shown.
struct TimedProgress : Component {
    Ref<ui::Image> bar;
    Ref<ui::Text> value;
    // The fill at the start in x and at the end in y, both from 0 to 1.
    Vec2 shares;
    float seconds = 0;

    // Half way through the second splash the fill is 0.33 + 0.39 / 2 = 0.525, shown as 52%.
    // Rounding down keeps 100% for a full bar.
    void OnEnable() override {
        const auto show = [this](float t) {
            bar->fillAmount = Lerp(shares.x, shares.y, t);
            value->text = fmt::format("{}%", FloorToInt(bar->fillAmount * 100));
        };
        Start(Tween(seconds, show, Ease::Linear, Timing::Real));
    }
};

// OnEnable reads these fields, so they must be set before it runs. Each caller holds an Assembly
// while it builds.
void RunBar(const LoadingScreen& screen, float from, float to, float seconds) {
    auto& progress = screen.cover.node.Add<TimedProgress>();
    progress.bar = screen.bar;
    progress.value = screen.value;
    progress.shares = {from, to};
    progress.seconds = seconds;
}

/// It plays on until the main menu brings its own.
void StartTitleMusic() {
    Node& music = Node::Create("TitleMusic");
    AddMenuMusic(music);
    music.KeepAcrossScenes();
    // The names listed are those the music plays through; a scene added to the start-up has to be
    // added here too, or the music stops there.
    Scene::Loaded().Add(music, [&music](const std::string& scene) {
        if (scene != kSplashScene && scene != kSecondScene && scene != kPrivacyScene) music.Destroy();
    });
}

void BuildSplash() {
    constexpr float kWordmarkFrom = 0.5f;  // seconds
    constexpr float kWordmarkUntil = 2.2f;
    const Assembly assembly;
    Node& root = Node::Create("Splash");
    root.Add<LoadLevel>();
    // The wordmark's progress follows the time since the scene loaded: at 1.35 seconds it is (1.35
    // - 0.5) / 1.7 = 0.5.
    const LoadingScreen screen(root, "Title",
                               [] { return InverseLerp(kWordmarkFrom, kWordmarkUntil, Time::SinceSceneLoad()); });
    RunBar(screen, 0, kFirstSplashShare, LoadLevel::kSeconds);
    if (const auto file = Prefs::SetAsideFile()) {
        const std::string words =
            "Your saved data could not be read, so the game starts afresh. The old file is kept as ";
        screen.message.Text(words + file->filename().string()).Tint(kit::TheTheme().bad);
    } else {
        screen.message.Heading("Mud, rock, sand and snow. Find your own way through.");
    }
    StartTitleMusic();
}

void BuildSecondSplash() {
    const Assembly assembly;
    Node& root = Node::Create("Splash");
    root.Add<startscene>();
    root.Add<AdsInitialization>().nextSceneName = kPrivacyScene;
    root.Add<GDPRScript>();
    const LoadingScreen screen(root, "Title");
    screen.AddTip();
    RunBar(screen, kFirstSplashShare, kSecondSplashShare, startscene::kSeconds);
}

void BuildPrivacyStep() {
    const Assembly assembly;
    auto& step = Node::Create("Privacy").Add<PrivacyCheker>();
    const kit::Box behindNotice = kit::Canvas(step.node.AddChild("Title"));
    title::AddBackdrop(behindNotice);
    const kit::Window notice = AddPrivacyNotice(step.node);
    // The button keeps a reference to the step, which holds because the notice is built under the
    // step's own node.
    notice.Footer().Button("Accept", kit::kConfirmKeys, [&step] { step.acceptPrivacy(); }).Primary();
    step.Privacypanel = notice;

    const LoadingScreen screen(step.node, "LoadingScreen");
    screen.AddTip();
    RunBar(screen, kSecondSplashShare, 1, PrivacyCheker::kBeforeAdvert + PrivacyCheker::kAfterAdvert);
    // Hidden until PrivacyCheker shows it. The bar moves from when it is shown, so the time spent
    // reading the notice does not use it up.
    step.LoadingScreen = screen.cover.Hidden();
}

}  // namespace

void RegisterStartUp() {
    RegisterCues();
    Assets::Register<AdsIDS>(AdsIDS::databaseName, [] { return Yaml::Load("services/adverts.yaml").As<AdsIDS>(); });
    Scene::Register(kSplashScene, BuildSplash);
    Scene::Register(kSecondScene, BuildSecondSplash);
    Scene::Register(kPrivacyScene, BuildPrivacyStep);
}
