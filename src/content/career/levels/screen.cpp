// What a level adds to the driving screen: its gauges, its notices and the tutorial's prompts.
#include "content/activities/signs.h"
#include "content/career/levels/parts.h"
#include "content/screens/kit/effects.h"
#include "content/screens/kit/hooks.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/scene/time.h"
#include "game/career/level/game_manager.h"
#include "game/foundation/sound_manager.h"
#include "game/hud/car_ui_control.h"
#include "game/vehicle/car_controller.h"
#include "game/vehicle/player_vehicle.h"

namespace levels {
namespace {

using enum KeyCode;
using namespace ui::anchor;

constexpr float kPromptWidth = 360;   // The most that the column under the tool bar holds.
constexpr float kReadingSeconds = 6;  // For a prompt that nothing answers.

void AddClock(const HudLayout& screen, M_GameManager& level) {
    const auto clock = screen.topCenter.Chip("timer", "00:00").Named("Clock").FontSize(32).Size(156, 52);
    level.timerText = clock;
    level.timer = screen.topCenter.Heading("+5 s").Tint(kit::TheTheme().good).Outlined().Hidden();
}

void AddFuelGauge(const kit::Box& corner, M_GameManager& level) {
    const kit::Box gauge = corner.Row().Named("Fuel").Backed().Pad(10, 6);
    const auto lamp = gauge.Plate(kit::TheTheme().good, kit::kRound).Size(28, 28);
    lamp.Icon("gas-station", 18).Tint(kit::TheTheme().onAccent).At(kCenter);
    auto& blink = lamp.node.Add<Animator>();
    blink.SetEnabled(false);
    blink.Add("Blink", 0.6f, true).Scale(lamp, {{0, Vec3(1)}, {0.3f, Vec3(1.25f)}, {0.6f, Vec3(1)}});
    level.FuelIcon = lamp;
    level.FuelFillerBar = gauge.Progress(1).Size(160, 10);

    const auto cans = corner.Chip("gas-cylinder", "0").Named("Fuel cans").Hidden();
    level.FuelCounterHolder = cans;
    level.FuelCounterText = cans;

    level.FuelWarning = corner.Chip("alert", "Low fuel").Tint(kit::TheTheme().bad).Hidden();
    auto& beep = level.FuelWarning->Add<AudioSource>();
    beep.clip = Cue{"Beep"};
    beep.playOnAwake = true;
}

void AddCounters(const HudLayout& screen, M_GameManager& level) {
    const kit::Box row = screen.topRight.Row();
    // In words: a flag by a number, beside the checkpoints' flags, reads as a count of them.
    level.LevelNumberInGameplay = row.WordChip("Level", "").Named("Level");
    level.coinsTextGameplay = row.Chip("coin", "").Named("Coins");
    AddFuelGauge(screen.topRight, level);
    // A banner high on a hill stands in this corner, as the finish does on the way round a bend to it.
    signs::FadeOverBeams(screen.topRight);
}

Node& AddRangeHint(const HudLayout& screen, std::string text) {
    const kit::Box hint = screen.topLeft.Row().Named("Range hint").Backed().Pad(12, 8).Hidden();
    hint.KeyCap(G);
    hint.Caption(std::move(text)).Tint(kit::TheTheme().text);
    return hint;
}

/// Some levels start in low range, and their clocks are set for a driver who leaves it.
struct HighRangeHint : Component {
    Ref<Node> hint;
    float flatOutFor = 0;  ///< Seconds.

    void OnFrame() override {
        constexpr float kFlatOut = 19;  // mph
        constexpr float kPatience = 2;
        const CustomVP::CarController* car = PlayerVehicle::Car();
        flatOutFor = car && car->LowGear && car->Speed > kFlatOut ? flatOutFor + Time::Delta() : 0;
        hint->SetActive(flatOutFor > kPatience);
    }
};

void AddNotices(const HudLayout& screen, M_GameManager& level) {
    level.GearInstructions = AddRangeHint(screen, "Low range pulls harder");
    screen.topLeft.node.Add<HighRangeHint>().hint = AddRangeHint(screen, "High range is faster");

    const kit::Box layer(*level.GameplayUI);
    level.warningText = layer.Chip("backup-restore", "Back to the last checkpoint").At(kTop, {0, 176}).Hidden();
    const auto parking = layer.Progress().Size(320, 16).At(kTop, {0, 176}).Tint(kit::TheTheme().good);
    parking.node.Require<ui::Image>().color = kClear;  // The manager shows only the bar, not its track.
    parking->node.SetActive(false);
    level.parkingFillBar = parking;
}

/// A card that does not stop the driving. It stands at the side under the tool bar, with the notices, so that the
/// guide arrow, the chevrons at the screen's edges and the way ahead stay in view. Its button goes under the words.
kit::Box Prompt(const HudLayout& screen, const std::string& title, std::initializer_list<KeyCode> keys,
                std::string text) {
    const kit::Box card = screen.topLeft.Panel().Named(title).Gap(8).Width(kPromptWidth);
    const kit::Box heading = card.Row();
    heading.Heading(title).Accent();
    for (const KeyCode key : keys) heading.KeyCap(key);
    card.Text(std::move(text));
    return card.Animated().Hidden();
}

/// The prompt is answered by its button, by that button's keys, or by pressing the control that it is about.
void Answer(const kit::Box& prompt, std::string label, kit::Keys keys, Node& control, const kit::Action& done) {
    prompt.Row().Justified(ui::Align::End).Button(std::move(label), std::move(keys), done).Primary().MinSize(112, 48);
    for (const Ref<ui::Button>& button : control.GetAllInChildren<ui::Button>(Hidden::Include)) {
        button->pressed.Add([&card = prompt.node, done] {
            if (card.ActiveSelf()) done();
        });
    }
}

void AddTutorial(const HudLayout& screen, M_GameManager& level) {
    const kit::Box drive = Prompt(screen, "Drive", {W}, "Hold the tall pedal to go. The clock waits for you.");
    Answer(drive, "Go", {W, Up, Enter, PadA}, *screen.throttle, [&level] { level.RaceTutorialComplete(); });
    level.RaceTut = drive;

    const kit::Box brake = Prompt(screen, "Brake and steer", {S, A, D},
                                  "The short pedal stops you and then reverses. The arrows steer. Try the brake now.");
    Answer(brake, "Got it", {S, Down, Enter, PadA}, *screen.brake, [&level] { level.BrakeTutorialComplete(); });
    level.BrakeTut = brake;

    const kit::Box checkpoint =
        Prompt(screen, "Checkpoint", {},
               "Follow the coins to the blue flags. If you come to grief, you start again from there.");
    // Nothing answers it: once read, it goes, whether or not the flags are reached.
    auto shownAt = std::make_shared<float>();
    kit::WhenShown(checkpoint, [shownAt] { *shownAt = Time::Now(); });
    kit::EachFrame(checkpoint, [&card = checkpoint.node, shownAt] {
        if (Time::Now() - *shownAt >= kReadingSeconds) card.SetActive(false);
    });
    level.CheckPointTut = checkpoint;

    const kit::Box gear =
        Prompt(screen, "Low and high", {G},
               "Press G for low range: it pulls hard through the water, mud and rocks ahead. Press G again for high "
               "range and speed.");
    Answer(gear, "Got it", {Enter}, *screen.rangeSwitch, [&level] { level.GearTutorialComplete(); });
    level.GearTut = gear;
}

void HandOverControls(const HudLayout& screen, M_GameManager& level) {
    level.BrakeButton = screen.brake->Require<ui::Button>();
    level.LeftButton = screen.left;
    level.RightButton = screen.right;
    level.SteeringButton = screen.wheel;
    level.ChangeControlsButton = screen.changeControls;
    level.GearButton = screen.rangeSwitch;
    level.LowGear = screen.hub.GearButtons.at(0);
    level.HighGear = screen.hub.GearButtons.at(1);
    // The way back to the last checkpoint is there from the start, even while the tutorial brings in the rest.
    level.ExtraButtons = screen.extras;
    std::erase(level.ExtraButtons, screen.respawn);
    screen.left->SetActive(false);
    screen.right->SetActive(false);
}

}  // namespace

HudLayout AddScreen(M_GameManager& level) {
    const HudLayout screen = AddHud(LevelHudActions{.pause = [&level] { level.Pause(); },
                                                    .respawn = [&level] { level.ResetCarImidiate(); },
                                                    .changeControls = [&level] { level.ChangeControls(); }});
    level.GameplayUI = screen.canvas.Layer("Gameplay");
    level.gameplayPanel = screen.panel;
    screen.panel.node.SetParent(level.GameplayUI, Keep::LocalPose);
    HandOverControls(screen, level);
    AddClock(screen, level);
    AddCounters(screen, level);
    AddNotices(screen, level);
    AddTutorial(screen, level);
    return screen;
}

}  // namespace levels
