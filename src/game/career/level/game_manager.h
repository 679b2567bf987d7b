#pragma once

#include "engine/render/texture.h"
#include "engine/scene/node.h"

class AudioSource;
class BodyPartsSwitcher;
class EngineController;
class LevelInfo;
class Rigidbody;
class SceneLoader;
struct FleetEntry;
namespace CustomVP {
class CarController;
}
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

/// "02:05": to the nearest second, a half going to the even one.
std::string ClockText(float seconds);

/// Runs one career level: it makes the player's vehicle, keeps the clock, settles a win or a loss, and owns every panel
/// of the level's screen. The rest of the game reaches the vehicle through `PlayerVehicle`.
class M_GameManager : public Component {
public:
    static inline Ref<M_GameManager> instance;
    using Nodes = std::vector<Ref<Node>>;

    // ---- The level and the vehicle
    Ref<LevelInfo> levelinfo;
    int modeNo = 0;
    int currentLevel = 0;
    bool playInLowGear = false;
    Ref<Node> PlayerCar;
    Ref<CustomVP::CarController> playerCarController;
    Ref<BodyPartsSwitcher> playerPartsSwitcher;
    Ref<Rigidbody> playerRigidbody;
    Ref<EngineController> playerEngine;
    Ref<AudioSource> bgAudioSource;
    float SkyboxRotationrotationSpeed = 2;  ///< Degrees a second.

    void carwash() const;
    void MuteUnmuteBGAudio(bool state) const;
    static void ButtonClickSound();

    Ref<Node> FirstLevelVideo;  ///< Optional.
    /// Hides the video, and sets the picture's quality to suit the machine.
    void SkipVideo() const;
    /// Behind a video the main camera draws next to nothing.
    static void ChangeCameraFieldOfViewForVideo(bool status);

    // ---- The driving screen
    Ref<Node> GameplayUI;     ///< What cut-scenes hide.
    Ref<Node> gameplayPanel;  ///< The controls and gauges within it.
    Ref<ui::Text> coinsTextGameplay, LevelNumberInGameplay;
    Ref<ui::Image> parkingFillBar;
    Ref<ui::Image> FuelFillerBar, FuelIcon;
    Ref<Node> FuelWarning;  ///< Carries an audio source.
    Ref<Node> FuelCounterHolder;
    Ref<ui::Text> FuelCounterText;
    bool ShowFuelCounter = false;
    int fuelcansCounter = 0;
    Ref<Node> LowGear, HighGear, GearInstructions;

    // ---- The objective and the clock
    Ref<Node> objectivePanel;
    Ref<ui::Button> objectiveOkButton;
    Ref<ui::Text> writeText;
    float totalTimeToWrite = 5;  ///< Real seconds.
    Ref<ui::Text> timerText;
    Ref<Node> timer;  ///< Shown for a moment when time is picked up.
    float timeLeft = 0;
    bool IsCountStarted = false;
    bool StopTimer = false;

    void ObjectiveClose();

    // ---- Pausing and leaving
    Ref<Node> pausePanel;
    Ref<SceneLoader> loadingPanel;

    void Pause() { SetPaused(true); }
    void Resume() { SetPaused(false); }
    void Homepause() { LeaveForMenu(*pausePanel); }
    void Home();
    void Restart();
    void RestartFail() { Restart(); }

    // ---- Winning and losing
    bool isGameOver = false;
    Ref<Node> CompletePanel, failpanel, HomeButtonOnFail;
    Ref<Node> confetiBlast, WinPanelAnimation, CoinsAnimation;
    Ref<ui::Text> CoinsTextWinPanel, levelCompleteRewardText, doublerewarde;

    void levelwin();
    void levelFail();
    // Each of these three pays for a win and moves the career on. Only the first to be called does.
    void Next();
    void EarnedXreward();
    void IncrementLevelOnHomeIfItNeedTo();

    // ---- Gifts for winning a level for the first time
    std::vector<const FleetEntry*> CarsOnLevelReward;  ///< Given in this order.
    Nodes RewardDisable;                               ///< Shown with the first three gifts,
    Nodes RewardEnable;                                ///< and these with the later ones.
    Ref<Node> RewardCoinsPanel, CoinsRewardAnimation;
    Ref<ui::Text> CoinsTextForCoinsRewardPanel;
    Ref<ui::Button> CollectCoinsRewardButton, CollectVehicleRewardButton;
    Ref<Node> RewardCarPanel;
    Ref<ui::Text> RewardCarName;
    Ref<ui::Image> RewardCarPanelImage, RewardCarRender, SpeedBar, BreakBar, HandlingBar;
    Color YellowPanel;  ///< Behind a premium vehicle.

    void OkayButtonOnCoinsReward();
    void skip_coins_reward() const;
    void Skip_reward() const { skip_coins_reward(); }
    void DriveRewardCarButton();
    void SetSecondCarAsDriveCar() const;
    void RewardNobtn() const { ShowCompletePanel(); }

    // ---- Putting the vehicle back
    Ref<Node> resetPosition;  ///< The start, or the last checkpoint.
    Ref<Node> warningText;
    bool isBeingRespawn = false;

    /// After a moment, and once however often it is asked meanwhile.
    void ResetCarPOs();
    void ResetCarImidiate();

    // ---- Offers
    bool is_Nos = false;
    bool is_Magnet = false;
    Ref<Node> Nos_Particles;  ///< It is put on the vehicle.
    Ref<Node> GP_reward_panel_nos, GP_reward_panel_magnet, HealthgainPanel, Alert;

    void Set_Nos() { Start(Boost()); }
    void Get_magnet_of_coins();
    void Skip_reward_gp_nos() const;
    void Skip_reward_gp_mag() const;
    void boosthealthwithcoins();
    void boosthealthwithad() const;
    void exitboostpanel();
    static void WatchAdReward();

    // ---- The choice of steering, and the tutorial
    Ref<ui::Button> BrakeButton;
    Ref<Node> GearButton, LeftButton, RightButton, SteeringButton, ChangeControlsButton;
    Nodes ExtraButtons;
    Ref<Node> RaceTut, BrakeTut, LeftRightTut, GearTut, CheckPointTut;

    void ChangeControls() const;
    void CheckForRaceTutorial();
    void RaceTutorialComplete();
    void CheckForBrakeButtonTutorial() const;
    void BrakeTutorialComplete() const;
    void CheckPointTutComplete() const;
    void CheckForLeftRightTutorial() const;
    void LeftRightTutorialComplete() const;
    void CheckForGearTutorial() const;
    void GearTutorialComplete() const;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    static void SetShown(const Nodes& parts, bool shown);
    static void ShowInterstitial();
    bool InTutorial() const;

    void CreatePlayerCar();
    void ConnectFuelGauge();
    void ShowObjective();
    Routine TypeObjective(std::string text);
    void RunClock();
    void HintAtLowGear();
    void SetPaused(bool paused) const;
    void LeaveForMenu(Node& panelBehind);
    void Load(const char* scene);

    void EndPlay();
    Routine LevelWinScene();
    void RewardUser() const;
    void ShowCompletePanel() const;
    bool Settle();
    void PayAndGoOn(int coins, bool burst);
    bool AdvanceCareer();

    void GiveFirstWinGift();
    void CheckForCarRewardOnLevelComplete();

    void AnnounceRespawn() const;
    void PutCarBack();
    Routine Boost();
    void Refill(float health) const;

    void ApplyStoredControls() const;
    void StartTutorial();
    void ShowBrakeButton(bool shown) const;
    Routine BrakeLessonOnTheMove();

    bool IgnoreSpeedOnce = false;  ///< The vehicle has been up to speed, so crawling now means that it labours.
    float timmerForGear = 0;
    bool won_ = false;
    bool settled_ = false;
};
