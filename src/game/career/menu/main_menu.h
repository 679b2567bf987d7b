#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"

class AudioSource;
class CameraRotate;
class VehicleSelection;
namespace ui {
class Image;
class Text;
class Toggle;
}  // namespace ui

/// The career menu's controller. It leads from Play through the showroom to the choice of mode and level, prompts a
/// new player on the way, and opens the coin games.
class MainMenu : public Component {
public:
    static constexpr float kLoadingSeconds = 6;
    /// The vehicle type of each tab, from the left.
    static constexpr int kTabTypes[] = {0, 1, 3, 2};

    static inline Ref<MainMenu> Instance;

    // ---- Panels
    Ref<Node> mainPanel;
    Ref<Node> VehicleSelection;  ///< The showroom.
    Ref<Node> modePanel;
    Ref<Node> LevelSelectionMain;
    Ref<Node> settingsPanel;
    Ref<Node> quitPanel;
    Ref<Node> AvatarPanel;
    Ref<Node> SpinWheel;
    Ref<Node> LotteryPanel;
    Ref<Node> RewardStorePanel;
    Ref<Node> UnlockColorPanel;
    Ref<Node> NotEnoughCoinsForColors;
    Ref<Node> loadingWithBanner;
    Ref<Node> newLoading;
    Ref<Node> CoinsAttraction;

    // ---- A new player's prompts
    Ref<Node> MainMenuTut;
    Ref<Node> VehicleSelectionTut;
    Ref<Node> ModeSelectionTut;
    Ref<Node> LevelSelectTut;

    // ---- The showroom
    std::vector<Ref<::VehicleSelection>> vehicleSelections;  ///< By vehicle type.
    Ref<::VehicleSelection> vehicldSelectRef;                ///< That of the current type.
    std::vector<Ref<Node>> VehicleTypesButtons;              ///< Child 0 of each marks it as chosen.
    Ref<Node> CarObjMainMenu;
    Ref<CameraRotate> mainCamera;
    Color Color01, Color02, Color03, Color04;

    Ref<ui::Text> coinsText;
    Ref<AudioSource> bgAudioSource;
    Ref<ui::Toggle> ButtonsToggle;
    Ref<ui::Toggle> SteeringToggle;
    std::vector<TexturePtr> charctersImg;
    Ref<ui::Image> CharctImg;
    std::vector<Ref<Node>> Glows;

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

    // ---- The way to a level
    void PlayFromMainMenu();
    void trucktype(int type);
    void UpdateButtonsUI() const;
    static void VehicleTypeClickedEvent(const std::string& type);
    void ChangeCameraValues() const;
    void InstantiateCar();
    void sevenSec() const;
    void SelectMode(int mode);
    void BackFromModeSelection();
    void ModeBackWait() const;

    void ShowMainMenuTut();
    void CheckForMainmenuTutOnDailyRewardClose() { ShowMainMenuTut(); }
    void ShowVehicleSelectionTut() const;
    void ShowModeSelectionTut() const;
    void ShowLevelSelectionTut() const;

    // ---- Settings, links and leaving
    void OpenSettings() const;
    void CloseSettings() const;
    void ButtonsToggleClicked() const;
    void SteeringToggleClicked() const;
    void characterCheck() const;
    void currentglow(int glow) const;
    static void RateUs();
    static void MoreGame();
    static void OpenPrivacyPolicy();
    void Quit() const;
    static void QuitYes();
    void QuitNo() const;
    static void DeclinePolicy();

    // ---- Coin games and rewards
    void ShowSpinPanel() const;
    void CloseSpinPanel() const;
    void ShowLotteryPanel() const;
    void CloseLotteryPanel();
    static void DailyRewardButton();
    void CloseDailyRewardPanel() const;
    void ShowRewardStore() const;
    void UnlockColorsWithCoinsButton() const;
    static void ShowRewardedAdForColorsUnlocking();
    static void SetRewardConfirmationStatusTrue();
    static void RewardAdForVehiclesButtonClicked();
    static void GetLotteryThroghADButton();
    static void GotSpinThroghADButton();
    static void InterAD();
    /// For developers: more coins than the game has uses for.
    static void buyTempCoins();

    // ---- Sound
    void MuteMusic(bool mute) const;
    static void PlayButtonClickSound();
    static void PlayBackSound();
    static void PlayDailyRewardClaimSound();

private:
    void AfterPlayButtonClickDelay();
    Routine LoadMode();
};
