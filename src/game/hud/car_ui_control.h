#pragma once

#include "game/hud/race_windows.h"

class AudioSource;
class DroneController;
class DroneInfoUI;
class NetworkView;
class PlayerInfoUI;
namespace CustomVP {
class CarController;
}
namespace ui {
class Button;
class Element;
class Graphic;
class Image;
class Text;
enum class Font;
}  // namespace ui

enum class ControlType { Arrow, Tilt, SteeringWheel };

/// Coins for bringing a vehicle of that health back to 100.
int RepairCost(float health);

/// The driving screen. It decides nothing about the game: it shows what the vehicle, the activities and the room tell
/// it, and its buttons pass on what the player wants. A scene may have none, so test `Instance`.
class CarUIControl : public Component, public RaceWindows {
public:
    static constexpr int kOrder = -20;  ///< Set up before a vehicle that starts in the same frame sets its buttons.
    static inline Ref<CarUIControl> Instance;
    using Nodes = std::vector<Ref<Node>>;

    // ---- Notices
    Ref<ui::Text> NotificationText;
    bool notificationBlinking = false;
    float notificationHeldUntil = 0;  ///< Game seconds; the fade waits until then.
    Ref<Node> MessageBox;
    Ref<ui::Text> MessageText;
    Ref<Node> PasswordPanel;
    Ref<ui::Text> MapPassword;
    Ref<ui::Text> RaceBetText;
    Ref<AudioSource> ToggleSound, TickingSound, BombSound, Ding;
    float ToggleSoundVolume = 0.1f;

    /// One line that fades within a second of game time; a blinking one comes back until it is hidden.
    void ShowNotification(const std::string& text, bool blinking);
    /// A notification that stays at full strength long enough to be read, and then fades as any other.
    void ShowNotice(const std::string& text);
    void HideNotification() { notificationBlinking = false; }
    void ShowMessage(const std::string& text);
    void HideMessage();
    void RevealPassword(bool reveal);
    /// Sets every text of the screen in that font, hidden ones too.
    void FixFonts(ui::Font font);
    void GameOn();
    void LockboxCountdown(float timeLeft);
    void LockboxBomb();

    // ---- Gauges. Angles are counter-clockwise.
    Ref<Node> Instruments;  ///< Holds `MainGauge`, and is hidden while the drone flies.
    Ref<Node> MainGauge, HideGaugeImage;
    Ref<ui::Text> SpeedText;
    std::vector<Ref<ui::Text>> GearTexts;
    Ref<ui::Element> RevsPointer, TemperatureArrow, InclinometerHolder, InclinometerBG;
    Ref<ui::Image> HPBar;
    float MinRevs = 0, MaxRevs = 0;
    float TachoMinAngle = 0, TachoMaxAngle = 0;
    float ThermometerMinAngle = 0, ThermometerMaxAngle = 0;

    void ToggleGauge();
    /// -2 is reverse and -1 neutral.
    void SetCurrentGear(int number);
    void UpdateThermometer(float TemperatureRatio);

    // ---- Finding the way
    Ref<Node> CurrentCheckpoint;  ///< Empty while no race runs.
    Ref<ui::Graphic> CheckpointArrow;
    Ref<Node> LeftSideArrow, RightSideArrow;
    Ref<ui::Graphic> DirectionalArrow;
    Ref<Node> DirectionalArrowTarget;
    Ref<ui::Graphic> LockboxArrow;
    Ref<Node> Map;  ///< Optional.

    /// Shows the arrow, turned to the target as the main camera sees it.
    static void DoDirectionalArrow(ui::Graphic& arrow, const Node& target);
    /// Null hides the lockbox's arrow.
    void PointAtLockbox(const Node* lockbox);
    void ToggleMap();

    // ---- Driving controls
    ControlType controlType = ControlType::Arrow;
    bool CarControlsEnabled = false;
    Ref<Node> ArrowControls, TiltControls, SteeringWheelControls;
    Ref<Node> PedalControls;  ///< Shown with whichever of those three is.
    Nodes TouchAccelerators, SlideAccelerators, EbrakeButtons, GearShifters;
    Ref<Node> CarExtras, FlipButton, RepairButton;
    Ref<Node> ViewButtons;                             ///< In the tool bar, and shown with `CarExtras`.
    Ref<Node> LookBackSign;                            ///< Shown while the chase view looks back.
    Nodes GearButtons, DiffLockButtons, DriveButtons;  ///< One of each shows: that of the present position.

    void ToggleCarControls(bool Show);
    void SetControlType(ControlType type);
    /// Pedals or a lever, as the player's settings say.
    void ApplyThrottleStyle();
    void ToggleCarExtras(bool Show);
    void ToggleEbrake(bool Show);
    void ToggleGearShifter(bool Show);
    void ToggleRepairButton(bool Show);
    void SwitchFlipButton(bool Show);
    void SetupGearButton(int SelectedPosition);
    void SetupDiffLockButton(int SelectedPosition);
    void SetupDriveButton(int SelectedPosition);
    void HideAllDrivetrainOptions();
    /// The click, jolt and notice of a switch.
    void ExtrasChanged(const std::string& TextToDisplay);
    void SwitchCamera();
    void ToggleRearView();
    void FlipCar();
    void RespawnCar();
    /// What `RespawnCar` does in a career level, which has its own places to return to.
    std::function<void()> respawnInLevel;

    // ---- Winch
    Ref<Node> WinchControls, ToggleButton, TowButton, DetachAttachedCarButton;
    Ref<Node> LeftArrowButton, RightArrowButton, LandAnchorButton, AttachButton, SendWinchRequestButton;

    void ToggleWinchControls(bool Show);
    void SwitchWinchToggleButton(bool Show);
    void SwitchWinchTowButton(bool Show);
    void SwitchWinchTargetSelector(bool Show);
    /// A dynamic target is another player's vehicle, whose driver has to be asked.
    void ToggleAttachButton(bool DynamicTarget, bool Show);
    void SwitchDetachButton(bool Show);

    // ---- Trailers
    Ref<Node> attachTrailerButton, detachTrailerButton;
    Ref<Node> loadOnOtherPlayerTrailerButton, unloadFromOtherPlayerTrailerButton;
    Ref<Node> waitingForLoadOnTrailerResponseWindow, traileringRequestWindow;
    Ref<ui::Button> swapVehiclesButton;
    Ref<ui::Text> swapButtonText;

    void ShowTrailerButtons(bool attach, bool detach, bool swap);
    void UpdateSwapButtonText(int swapTimer);

    // ---- Pause and repair
    Ref<Node> PausePanel, LoadingScreen, RepairWindow;
    Ref<ui::Button> enterDroneModeButton;
    Ref<ui::Text> RepairCostText;

    void ShowPause();
    void Unpause(bool exiting);
    /// Where leaving leads in a scene that has work to lose, in place of "Menu".
    std::function<void()> leaveInstead;
    void CalculateRepairCost();
    void RepairVehicle();

    // ---- Drone
    Ref<Node> droneExtras, droneControls, followVehicleOnDroneWindow, cancelFollowingVehicleButton;
    Ref<ui::Text> followVehicleOnDroneText;

    void LaunchDrone();
    void LandDrone();
    void SwitchDroneCamera();
    void OfferToFollow(Node& vehicle, const std::string& playerName);
    void ShowFollowVehicleWindow(const std::string& playerName);
    void StartFollowingVehicle();
    void StopFollowingVehicle();

    // ---- Other players
    Ref<Node> RammingWindow, WinchRequestWindow, MultiplayerLabelsButton;
    Ref<ui::Text> RammingPlayerName, WinchRequestText;
    Ref<Node> labelLayer;
    std::vector<Ref<PlayerInfoUI>> playerInfoBoxes;
    std::vector<Ref<DroneInfoUI>> droneInfoBoxes;
    bool ShowMultiplayerLabels = true;

    void ShowRammingWindow(const std::string& playerName);
    void ShowWinchRequestWindow(const std::string& text);
    void HideWinchRequestWindow();
    PlayerInfoUI& CreatePlayerInfoBox(NetworkView& v);
    DroneInfoUI& CreateDroneInfoBox(DroneController& dc, const NetworkView& v);
    void ToggleMultiplayerLabels() { ShowMultiplayerLabels = !ShowMultiplayerLabels; }

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override { PlaceLabels(); }

private:
    using RaceWindows::SetShown;
    static void SetShown(const Nodes& parts, bool shown);

    void ShowRoomTerms();
    void FadeNotification();
    void UpdateGauges(const CustomVP::CarController& car);
    void PointAtCheckpoint(const Node& car);
    void PlaceLabels();
    void ShowDronePanels(bool flying);
};
